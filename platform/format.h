#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include "platform/currency.h"

// The text forms in which the program writes amounts and dates. The long date and time, and
// the names of months and weekdays, are in platform/locale.h.
namespace format {

// Amount pictures. "#,##0.00" and "##,##0.00" write the same text: dots between groups of three
// digits, a comma and exactly two decimals, at least one digit before the comma, a leading
// minus when negative (1.234,56; 0,00; -5,00). The "R$ " pictures put the currency sign in
// front and the minus in front of the whole text (R$ 1.234,56; -R$ 5,00).
inline constexpr QStringView kAmount = u"#,##0.00";
inline constexpr QStringView kListAmount = u"##,##0.00";
inline constexpr QStringView kCurrencyAmount = u"R$ #,##0.00";
inline constexpr QStringView kTotalAmount = u"R$ ##,##0.00";

// `value` written with one of the four pictures above, rounded to cents by
// Currency::roundedToCents (never "-0,00"). Any other picture throws std::invalid_argument.
QString formatAmount(currency::Currency value, QStringView picture);

// A text rewritten with a picture: a text that reads as an amount (Currency::parseBrazilian)
// becomes that amount in the picture; any other text, the empty one included, is returned
// unchanged.
QString formatAmountText(const QString& text, QStringView picture);

// Whether the text is exactly what formatAmount writes with "#,##0.00" (or "##,##0.00") for
// some amount: "0,00", "1.234,56", "-5,00".
bool isFormattedAmount(QStringView text);

// The plain number form of an amount, as the calculators show it: a minus when negative, the
// whole digits without separators, and a comma followed by up to four decimals with trailing
// zeros dropped (20; 0,1234; 366,6667; -3,25).
QString currencyText(currency::Currency value);

// Stored date form "yyyy/mm/dd" (2024/05/07): fixed width, so text order is date order.
QString storedDate(const QDate& date);      // empty for an invalid date
QDate readStoredDate(const QString& text);  // invalid unless `text` is exactly that form

// Shown date form "dd/mm/yyyy" (07/05/2024).
QString shownDate(const QDate& date);  // empty for an invalid date

// A stored date as it is shown: "2024/05/07" -> "07/05/2024"; a text that does not read as a
// stored date is returned unchanged.
QString showStoredDate(const QString& text);

}  // namespace format
