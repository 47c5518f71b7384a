/*
 * Reads numbers from text in two ways: strictly, where one misfit character fails the whole text,
 * and leniently, where reading stops at the first misfit. Both first copy the accepted characters
 * into a plain ASCII string, then share one conversion that ignores the process locale. The
 * whole-number reading builds on the strict one, so it takes the same texts, hexadecimal included.
 */
#include "platform/numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

namespace numbers {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// strtod in the "C" locale, whatever LC_NUMERIC the process runs with. `text` has been checked
// to hold a plain decimal number.
double decimalToDouble(const std::string& text) {
  // Made once and kept for the life of the process. In a locale with a decimal comma, plain strtod
  // would stop at the point and read "12.5" as 12.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtod_l(text.c_str(), nullptr, cLocale);
}

int hexDigit(QChar c) {
  if (isAsciiDigit(c)) return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

std::optional<double> hexToNumber(QStringView digits) {
  // The limit of eight digits also keeps the sum below from overflowing 32 bits. "FF" runs 15,
  // then 15 * 16 + 15 = 255.
  if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
  quint32 value = 0;
  for (QChar c : digits) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<quint32>(digit);
  }
  // Eight digits fill 32 bits; the top bit is the sign.
  return static_cast<double>(static_cast<qint32>(value));
}

}  // namespace

std::optional<double> textToNumber(QStringView text) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.startsWith(u"&H", Qt::CaseInsensitive)) return hexToNumber(trimmed.mid(2));

  std::string plain;
  qsizetype i = 0;
  if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
    if (trimmed[i] == u'-') plain += '-';
    ++i;
  }
  bool digitSeen = false;
  bool pointSeen = false;
  for (; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (isAsciiDigit(c)) {
      digitSeen = true;
    } else if (c == u'.' && !pointSeen) {
      pointSeen = true;
    } else {
      return std::nullopt;
    }
    plain += c.toLatin1();
  }
  // A sign or a point alone fails here, while "5." and ".5" pass.
  if (!digitSeen) return std::nullopt;
  const double value = decimalToDouble(plain);
  // A long enough row of digits overflows to infinity and fails here; numberPrefix() lets the
  // infinity through.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<qint32> textToLong(QStringView text) {
  const std::optional<double> number = textToNumber(text);
  if (!number) return std::nullopt;
  const double whole = std::nearbyint(*number);
  // The range is checked after rounding and before the cast, which is undefined for a value that
  // does not fit. 2147483647.4 rounds down and passes; 2147483647.5 rounds to 2147483648 and
  // fails.
  if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
  return static_cast<qint32>(whole);
}

double numberPrefix(QStringView text) {
  // Blanks are dropped before reading, so "1 234" reads as 1234. A character outside ASCII becomes
  // '?', which fits nowhere in a number and so ends it.
  std::string characters;
  for (QChar c : text)
    if (!c.isSpace()) characters += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';

  std::string number;
  std::size_t i = 0;
  // Past the end this yields '\0', which is no digit, sign or point, so the loops below stop there
  // without bounds checks of their own.
  auto at = [&](std::size_t k) { return k < characters.size() ? characters[k] : '\0'; };
  auto digit = [&](std::size_t k) { return at(k) >= '0' && at(k) <= '9'; };

  if (at(i) == '-' || at(i) == '+') number += characters[i++];
  const std::size_t mantissaStart = number.size();
  while (digit(i)) number += characters[i++];
  if (at(i) == '.') {
    number += characters[i++];
    while (digit(i)) number += characters[i++];
  }
  if (number.find_first_of("0123456789", mantissaStart) == std::string::npos) return 0.0;

  // An exponent counts only when digits follow it: "12e" and "12e+" read as 12.
  if (at(i) == 'e' || at(i) == 'E') {
    // Looks ahead with k, so that nothing of the exponent is copied until a digit is found after
    // it.
    std::size_t k = i + 1;
    if (at(k) == '-' || at(k) == '+') ++k;
    if (digit(k)) {
      number.append(characters, i, k - i);
      while (digit(k)) number += characters[k++];
    }
  }
  return decimalToDouble(number);
}

}  // namespace numbers
