#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/hosting/status.h"

// The conversion a value goes through before it reaches a control member of a declared type.
// A refused value leaves `out` alone: DISP_E_OVERFLOW when a number does not fit,
// DISP_E_TYPEMISMATCH when the value is no number, text or date of the kind asked for.
// Empty converts to 0, False, "" and the zero date. Fractions round half to even; numeric
// text is read in the program's locale, then in the C locale; True is -1.
namespace hosting {

Status toI2(const QVariant& value, qint16* out);
Status toI4(const QVariant& value, qint32* out);
Status toBool(const QVariant& value, bool* out);
Status toText(const QVariant& value, QString* out);
// Dates, date-and-time values and ISO text, in years 100 to 9999 (local time).
Status toDate(const QVariant& value, QDateTime* out);

// 30 December 1899, midnight: the date of an empty value.
QDateTime zeroDate();

// A 16-bit integer as a value, the type that members and stored values of that kind hold.
inline QVariant int16(qint16 value) { return QVariant::fromValue(value); }

}  // namespace hosting
