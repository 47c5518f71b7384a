#include "platform/format.h"

#include <iterator>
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

}  // namespace

QString formatAmount(currency::Currency value, QStringView picture) {
  const bool currencySign = hasCurrencySign(picture);
  const qint64 cents = value.roundedToCents().units() / 100;
  quint64 absolute = magnitude(cents);

  // Written backwards into a buffer that holds the longest text, then copied once: a list of a
  // hundred thousand amounts makes one string each.
  char16_t buffer[40];
  char16_t* end = buffer + std::size(buffer);
  char16_t* p = end;
  *--p = u'0' + absolute % 10;
  absolute /= 10;
  *--p = u'0' + absolute % 10;
  absolute /= 10;
  *--p = u',';
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) *--p = u'.';
    *--p = u'0' + absolute % 10;
    absolute /= 10;
    ++digits;
  } while (absolute != 0);
  if (currencySign) {
    *--p = u' ';
    *--p = u'$';
    *--p = u'R';
  }
  if (cents < 0) *--p = u'-';
  return QString(reinterpret_cast<const QChar*>(p), end - p);
}

bool isFormattedAmount(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto digit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
  if (i < n && text[i] == u'-') ++i;
  // The whole part: one group of one to three digits with no leading zero (or a lone 0),
  // then groups of three after dots.
  const qsizetype first = i;
  while (digit(i) && i - first < 3) ++i;
  const qsizetype lead = i - first;
  if (lead == 0 || (lead > 1 && text[first] == u'0')) return false;
  if (text[first] == u'0' && i < n && text[i] == u'.') return false;
  while (i < n && text[i] == u'.') {
    if (!digit(i + 1) || !digit(i + 2) || !digit(i + 3)) return false;
    i += 4;
  }
  if (!(i + 3 == n && text[i] == u',' && digit(i + 1) && digit(i + 2))) return false;
  // "-0,00" is never written: a zero carries no sign.
  return !(text[0] == u'-' && lead == 1 && text[first] == u'0' && i == first + 1 &&
           text[i + 1] == u'0' && text[i + 2] == u'0');
}

QString formatAmountText(const QString& text, QStringView picture) {
  (void)hasCurrencySign(picture);  // an unknown picture fails whatever the text
  const std::optional<currency::Currency> amount = currency::Currency::parseBrazilian(text);
  return amount ? formatAmount(*amount, picture) : text;
}

QString currencyText(currency::Currency value) {
  const quint64 absolute = magnitude(value.units());
  QString text;
  if (value.isNegative()) text += u'-';
  text += QString::number(absolute / currency::Currency::kUnitsPerWhole);
  if (const quint64 decimals = absolute % currency::Currency::kUnitsPerWhole; decimals != 0) {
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
  // The stored form itself, digits and slashes in place, is turned around without a parser;
  // a list of a hundred thousand rows holds thousands of dates.
  if (text.size() == 10 && text[4] == u'/' && text[7] == u'/') {
    int number[3] = {0, 0, 0};
    const qsizetype starts[3] = {0, 5, 8}, sizes[3] = {4, 2, 2};
    bool digits = true;
    for (int part = 0; part < 3 && digits; ++part)
      for (qsizetype i = starts[part]; i < starts[part] + sizes[part] && digits; ++i) {
        digits = text[i] >= u'0' && text[i] <= u'9';
        number[part] = number[part] * 10 + (text[i].unicode() - u'0');
      }
    if (digits) {
      if (!QDate::isValid(number[0], number[1], number[2])) return text;
      return text.mid(8, 2) + u'/' + text.mid(5, 2) + u'/' + text.left(4);
    }
  }
  const QDate date = readStoredDate(text);
  return date.isValid() ? shownDate(date) : text;
}

}  // namespace format
