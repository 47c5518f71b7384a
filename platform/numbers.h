#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace numbers {

// Reading numbers out of texts that are not amounts.

// The conversion of a stored setting to a number. Accepted, with blanks around ignored:
// - decimal text: an optional sign, digits, and an optional "." followed by decimals
//   ("16777215", "-5", "+7", "12.5");
// - "&H" or "&h" followed by one to eight hexadecimal digits ("&HFFFFFF" = 16777215). Eight
//   digits with the top bit set wrap to a negative 32-bit number, so "&H80000005" is the
//   system colour -2147483643.
// Anything else fails (std::nullopt): an empty text, letters, a comma, an exponent, blanks
// inside. A colour key holding letters must not read as 0.
std::optional<double> textToNumber(QStringView text);

// textToNumber converted to a 32-bit whole number, halves to even ("12.5" -> 12, "13.5" -> 14);
// fails when the conversion fails or the number is outside the 32-bit range.
std::optional<qint32> textToLong(QStringView text);

// The number at the start of a text, as the calculators read their boxes: blanks anywhere are
// skipped; an optional sign; digits with at most one "." as the decimal point; an optional
// exponent ("e" or "E", an optional sign, digits); reading stops at the first character that
// does not fit. A text without a leading number reads as 0: "12.5abc" -> 12.5, "1,5" -> 1,
// "1.234,56" -> 1.234, "abc" -> 0. A number too large for a double reads as an infinity, which
// the conversion to Currency then refuses.
double numberPrefix(QStringView text);

}  // namespace numbers
