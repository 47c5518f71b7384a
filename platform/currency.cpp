#include "platform/currency.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace currency {

namespace {

using Wide = __int128;

constexpr Wide kLowest = std::numeric_limits<qint64>::min();
constexpr Wide kHighest = std::numeric_limits<qint64>::max();

Currency checked(Wide units) {
  if (units < kLowest || units > kHighest) throw CurrencyRangeError();
  return Currency::fromUnits(static_cast<qint64>(units));
}

// n / d rounded to the nearest whole number, halves to even.
Wide divideHalfEven(Wide n, Wide d) {
  Wide quotient = n / d;
  const Wide remainder = n % d;
  if (remainder == 0) return quotient;
  const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
  const Wide divisor = d < 0 ? -d : d;
  if (twice > divisor || (twice == divisor && (quotient & 1) != 0))
    quotient += ((n < 0) != (d < 0)) ? -1 : 1;
  return quotient;
}

// The decimal number  [-]whole,fraction  (ASCII digits) in ten-thousandths; decimals past the
// fourth round half to even. std::nullopt when it leaves the range.
std::optional<qint64> unitsFromDigits(bool negative, std::string_view whole,
                                      std::string_view fraction) {
  const Wide limit = negative ? -kLowest : kHighest;
  Wide magnitude = 0;
  auto push = [&](char digit) {
    magnitude = magnitude * 10 + (digit - '0');
    return magnitude <= limit;
  };
  for (char digit : whole)
    if (!push(digit)) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i)
    if (!push(i < fraction.size() ? fraction[i] : '0')) return std::nullopt;

  if (fraction.size() > 4) {
    const std::string_view rest = fraction.substr(4);
    bool up = rest.front() > '5';
    if (rest.front() == '5') {
      const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string_view::npos;
      up = beyondHalf || (magnitude & 1) != 0;
    }
    if (up && ++magnitude > limit) return std::nullopt;
  }
  return static_cast<qint64>(negative ? -magnitude : magnitude);
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The plain forms, as the program writes amounts ("1.234,56", "-5,00", "70"): an optional minus,
// digits among which dots are ignored, and an optional comma with up to four decimals. Read at
// once, as parseBrazilian reads them; none for anything else (parseBrazilian then decides).
std::optional<qint64> plainUnits(QByteArrayView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  const bool negative = i < n && text[i] == '-';
  if (negative) ++i;
  qint64 whole = 0;
  int wholeDigits = 0;
  for (; i < n && text[i] != ','; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Fourteen digits keep every result inside the range.
      if (++wholeDigits > 14) return std::nullopt;
      whole = whole * 10 + (c - '0');
    } else if (c != '.') {
      return std::nullopt;
    }
  }
  qint64 fraction = 0;
  int fractionDigits = 0;
  if (i < n) {
    for (++i; i < n; ++i) {
      const char c = text[i];
      if (c < '0' || c > '9' || ++fractionDigits > 4) return std::nullopt;
      fraction = fraction * 10 + (c - '0');
    }
  }
  if (wholeDigits + fractionDigits == 0) return std::nullopt;
  for (int k = fractionDigits; k < 4; ++k) fraction *= 10;
  const qint64 units = whole * Currency::kUnitsPerWhole + fraction;
  return negative ? -units : units;
}

}  // namespace

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) throw CurrencyRangeError();
  // Anything under half a ten-thousandth is zero; this also keeps the text below short.
  if (std::fabs(value) < 1e-5) return Currency();

  // The shortest decimal that reads back as `value`, in plain positional form.
  char text[64];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (error != std::errc()) throw CurrencyRangeError();
  std::string_view digits(text, static_cast<std::size_t>(end - text));
  const bool negative = digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);

  const std::optional<qint64> units = unitsFromDigits(negative, whole, fraction);
  if (!units) throw CurrencyRangeError();
  return Currency(*units);
}

std::optional<Currency> Currency::parseBrazilian(QStringView text) {
  QStringView rest = text.trimmed();
  bool negative = false;
  bool signSeen = false;
  auto takeSign = [&] {
    if (!rest.isEmpty() && (rest.front() == u'-' || rest.front() == u'+')) {
      negative = rest.front() == u'-';
      signSeen = true;
      rest = rest.mid(1);
    }
  };

  takeSign();
  if (rest.startsWith(u"R$")) {
    rest = rest.mid(2);
    while (!rest.isEmpty() && rest.front().isSpace()) rest = rest.mid(1);
    if (!signSeen) takeSign();
  }

  std::string whole;
  std::string fraction;
  bool commaSeen = false;
  for (QChar c : rest) {
    if (isAsciiDigit(c)) {
      (commaSeen ? fraction : whole).push_back(c.toLatin1());
    } else if (c == u'.' && !commaSeen) {
      // Thousands separators: ignored in the whole part.
    } else if (c == u',' && !commaSeen) {
      commaSeen = true;
    } else {
      return std::nullopt;
    }
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;

  const std::optional<qint64> units = unitsFromDigits(negative, whole, fraction);
  if (!units) return std::nullopt;
  return Currency(*units);
}

std::optional<Currency> Currency::parseBrazilian(QByteArrayView utf8) {
  if (const std::optional<qint64> units = plainUnits(utf8)) return Currency(*units);
  // A short text of ASCII characters (every amount the program writes) is widened in place.
  constexpr qsizetype kShort = 64;
  if (utf8.size() <= kShort) {
    char16_t wide[kShort];
    bool ascii = true;
    for (qsizetype i = 0; i < utf8.size() && ascii; ++i) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      ascii = byte < 0x80;
      wide[i] = byte;
    }
    if (ascii) return parseBrazilian(QStringView(wide, utf8.size()));
  }
  return parseBrazilian(QString::fromUtf8(utf8));
}

double Currency::toDouble() const noexcept {
  return static_cast<double>(units_) / static_cast<double>(kUnitsPerWhole);
}

Currency Currency::roundedToCents() const noexcept {
  qint64 cents = units_ / 100;
  const qint64 remainder = units_ % 100;
  if (remainder >= 50) ++cents;
  if (remainder <= -50) --cents;
  return Currency(cents * 100);
}

Currency Currency::operator-() const { return checked(-Wide(units_)); }

Currency operator+(Currency a, Currency b) { return checked(Wide(a.units_) + b.units_); }

Currency operator-(Currency a, Currency b) { return checked(Wide(a.units_) - b.units_); }

Currency operator*(Currency a, qint64 factor) { return checked(Wide(a.units_) * factor); }

Currency operator*(Currency a, Currency b) {
  return checked(divideHalfEven(Wide(a.units_) * b.units_, Currency::kUnitsPerWhole));
}

Currency operator/(Currency a, qint64 divisor) {
  if (divisor == 0) throw CurrencyRangeError();
  return checked(divideHalfEven(a.units_, divisor));
}

}  // namespace currency
