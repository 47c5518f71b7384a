/*
 * Converts loosely typed values into the few types that control members declare. Integers and
 * booleans go through toNumber, whose double toInteger then rounds and checks against the range,
 * while texts and dates branch on the stored type. A date is not taken as a number, nor a number
 * as a date.
 */
#include "platform/hosting/conversions.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace hosting {
namespace {

// Bool is left out because its number is -1 here, where QVariant's own conversion gives 1.
bool isNumberType(int type) {
  switch (type) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Float:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

// The value as a number: empty is 0, True is -1, numeric text in either locale.
Status toNumber(const QVariant& value, double* out) {
  const int type = value.metaType().id();
  if (!value.isValid()) {
    *out = 0;
  } else if (type == QMetaType::Bool) {
    *out = value.toBool() ? -1 : 0;
  } else if (isNumberType(type)) {
    *out = value.toDouble();
  } else if (type == QMetaType::QString) {
    // Where the dot groups thousands, "1.500" is 1500, since the program's locale is tried first.
    // Empty text fails both readings and is refused, unlike an empty value.
    const QString text = value.toString().trimmed();
    bool ok = false;
    *out = QLocale().toDouble(text, &ok);
    if (!ok) *out = QLocale::c().toDouble(text, &ok);
    if (!ok) return DISP_E_TYPEMISMATCH;
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  return S_OK;
}

template <class Integer>
Status toInteger(const QVariant& value, Integer* out) {
  // toNumber may write to its target before it refuses a text, so it gets a local.
  double number = 0;
  if (const Status status = toNumber(value, &number); status != S_OK) return status;
  // Text such as "nan" can be read as a double; it would pass both comparisons below and has no
  // integer to be cast to.
  if (!std::isfinite(number)) return DISP_E_OVERFLOW;
  const double rounded = std::nearbyint(number);  // the default rounding is half to even
  // The range is checked after rounding: for 16 bits 32767.4 becomes 32767 and fits, while 32767.5
  // becomes 32768 and overflows.
  if (rounded < std::numeric_limits<Integer>::min() ||
      rounded > std::numeric_limits<Integer>::max())
    return DISP_E_OVERFLOW;
  *out = static_cast<Integer>(rounded);
  return S_OK;
}

}  // namespace

QDateTime zeroDate() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

Status toI2(const QVariant& value, qint16* out) { return toInteger(value, out); }

Status toI4(const QVariant& value, qint32* out) { return toInteger(value, out); }

Status toBool(const QVariant& value, bool* out) {
  if (value.metaType().id() == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
      *out = true;
      return S_OK;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
      *out = false;
      return S_OK;
    }
  }
  // Other text has to be numeric, and the number is not rounded, so 0.4 is True.
  double number = 0;
  if (const Status status = toNumber(value, &number); status != S_OK) return status;
  *out = number != 0;
  return S_OK;
}

Status toText(const QVariant& value, QString* out) {
  // Float and Double are tested before isNumberType, which accepts them as well.
  const int type = value.metaType().id();
  if (!value.isValid()) {
    *out = QString();
  } else if (type == QMetaType::QString) {
    *out = value.toString();
  } else if (type == QMetaType::Bool) {
    *out = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  } else if (type == QMetaType::Float || type == QMetaType::Double) {
    *out = QLocale().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  } else if (isNumberType(type)) {
    *out = value.toString();
  } else if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
    *out = QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  return S_OK;
}

Status toDate(const QVariant& value, QDateTime* out) {
  const int type = value.metaType().id();
  QDateTime date;
  if (!value.isValid()) {
    date = zeroDate();
  } else if (type == QMetaType::QDateTime) {
    date = value.toDateTime().toLocalTime();
  } else if (type == QMetaType::QDate) {
    date = value.toDate().startOfDay();
  } else if (type == QMetaType::QString) {
    date = QDateTime::fromString(value.toString().trimmed(), Qt::ISODate);
    if (!date.isValid()) return DISP_E_TYPEMISMATCH;
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  // A value that holds an invalid date ends here as an overflow; unreadable text was already
  // refused as a mismatch.
  if (!date.isValid() || date.date().year() < 100 || date.date().year() > 9999)
    return DISP_E_OVERFLOW;
  *out = date;
  return S_OK;
}

}  // namespace hosting
