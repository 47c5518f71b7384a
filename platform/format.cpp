#include "platform/format.h"

#include <stdexcept>

namespace format {
namespace {

// Whether a picture carries the currency sign; throws for a picture the program does not use.
bool hasCurrencySign(QStringView picture) {
  if (picture == kAmount || picture == kListAmount) return false;
  if (picture == kCurrencyAmount || picture == kTotalAmount) return true;
  throw std::invalid_argument("unknown amount picture");
}

quint64 magnitude(qint64 value) {
  return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

QString groupedDigits(quint64 whole) {
  const QString digits = QString::number(whole);
  QString grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += u'.';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

QString formatAmount(Currency value, QStringView picture) {
  const bool currencySign = hasCurrencySign(picture);
  const qint64 cents = value.roundedToCents().units() / 100;
  const quint64 absolute = magnitude(cents);

  QString text;
  if (cents < 0) text += u'-';
  if (currencySign) text += u"R$ ";
  text += groupedDigits(absolute / 100);
  text += u',';
  text += QString::number(absolute % 100).rightJustified(2, u'0');
  return text;
}

QString formatAmountText(const QString& text, QStringView picture) {
  (void)hasCurrencySign(picture);  // an unknown picture fails whatever the text
  const std::optional<Currency> amount = Currency::parseBrazilian(text);
  return amount ? formatAmount(*amount, picture) : text;
}

QString currencyText(Currency value) {
  const quint64 absolute = magnitude(value.units());
  QString text;
  if (value.isNegative()) text += u'-';
  text += QString::number(absolute / Currency::kUnitsPerWhole);
  if (const quint64 decimals = absolute % Currency::kUnitsPerWhole; decimals != 0) {
    QString fraction = QString::number(decimals).rightJustified(4, u'0');
    while (fraction.endsWith(u'0')) fraction.chop(1);
    text += u',' + fraction;
  }
  return text;
}

QString storedDate(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QDate readStoredDate(const QString& text) {
  return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
}

QString shownDate(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString showStoredDate(const QString& text) {
  const QDate date = readStoredDate(text);
  return date.isValid() ? shownDate(date) : text;
}

}  // namespace format
