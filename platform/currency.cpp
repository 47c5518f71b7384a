#include "platform/currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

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

// A decimal number built up digit by digit, as ten-thousandths: the whole part's digits, then
// the decimals; decimals past the fourth round half to even. Every reading of a number in
// digits (a typed or stored amount, a double's shortest text) goes through it, so that the
// range and the rounding are decided once.
class DecimalUnits {
 public:
  // False once the whole part alone leaves the range; the number is then no amount.
  bool addWholeDigit(int digit) {
    whole_ = whole_ * 10 + static_cast<quint64>(digit);
    return whole_ <= kWholeLimit;
  }
  void addDecimal(int digit) {
    if (decimals_ < 4)
      fraction_ = fraction_ * 10 + static_cast<quint64>(digit);
    else if (decimals_ == 4)
      firstDropped_ = digit;
    else if (digit != 0)
      droppedAfterFirst_ = true;
    ++decimals_;
  }

  // The signed count of ten-thousandths; none when it leaves the range.
  std::optional<qint64> units(bool negative) const {
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    quint64 fraction = fraction_;
    for (qsizetype k = decimals_; k < 4; ++k) fraction *= 10;
    quint64 magnitude = whole_ * Currency::kUnitsPerWhole + fraction;
    if (decimals_ > 4 &&
        (firstDropped_ > 5 || (firstDropped_ == 5 && (droppedAfterFirst_ || (magnitude & 1) != 0))))
      ++magnitude;
    if (magnitude > limit) return std::nullopt;
    return static_cast<qint64>(negative ? 0 - magnitude : magnitude);
  }

 private:
  // The largest whole part that, with no decimals, stays inside the range of either sign.
  static constexpr quint64 kWholeLimit = (quint64(1) << 63) / Currency::kUnitsPerWhole;

  quint64 whole_ = 0;
  quint64 fraction_ = 0;  // the first four decimals
  qsizetype decimals_ = 0;
  int firstDropped_ = 0;  // the fifth decimal
  bool droppedAfterFirst_ = false;
};

template <typename Unit>
bool isDigit(Unit c) {
  return c >= '0' && c <= '9';
}

// A blank as QStringView::trimmed() sees one. In UTF-8 only the ASCII blanks are known: a byte
// above ASCII is part of a character that the decoded text shows.
template <typename Unit>
bool isBlank(Unit c) {
  const auto code = static_cast<std::make_unsigned_t<Unit>>(c);
  if constexpr (sizeof(Unit) == 1)
    return code < 0x80 && QChar::isSpace(code);
  else
    return QChar::isSpace(code);
}

// The grammar of an amount written the Brazilian way (the rules are in currency.h), read in one
// pass over UTF-16 text or UTF-8 bytes alike. Everything it accepts is ASCII apart from the
// blanks; none for a text that is no amount or lies outside the range.
template <typename Unit>
std::optional<qint64> readAmount(const Unit* p, qsizetype size) {
  const Unit* end = p + size;
  while (p < end && isBlank(*p)) ++p;
  while (end > p && isBlank(end[-1])) --end;

  bool negative = false;
  bool signSeen = false;
  auto takeSign = [&] {
    if (p < end && (*p == '-' || *p == '+')) {
      negative = *p == '-';
      signSeen = true;
      ++p;
    }
  };
  takeSign();
  if (end - p >= 2 && p[0] == 'R' && p[1] == '$') {
    p += 2;
    while (p < end && isBlank(*p)) ++p;
    if (!signSeen) takeSign();
  }

  DecimalUnits number;
  bool digitSeen = false;
  for (; p < end && *p != ','; ++p) {
    if (isDigit(*p)) {
      if (!number.addWholeDigit(*p - '0')) return std::nullopt;
      digitSeen = true;
    } else if (*p != '.') {  // thousands separators, ignored wherever they stand
      return std::nullopt;
    }
  }
  if (p < end) {  // the comma: only decimals follow
    for (++p; p < end; ++p) {
      if (!isDigit(*p)) return std::nullopt;
      number.addDecimal(*p - '0');
      digitSeen = true;
    }
  }
  if (!digitSeen) return std::nullopt;
  return number.units(negative);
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
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  DecimalUnits number;
  for (; p < end && *p != '.'; ++p)
    if (!number.addWholeDigit(*p - '0')) throw CurrencyRangeError();
  if (p < end)
    for (++p; p < end; ++p) number.addDecimal(*p - '0');

  const std::optional<qint64> units = number.units(negative);
  if (!units) throw CurrencyRangeError();
  return Currency(*units);
}

std::optional<Currency> Currency::parseBrazilian(QStringView text) {
  const std::optional<qint64> units = readAmount(text.utf16(), text.size());
  return units ? std::optional(Currency(*units)) : std::nullopt;
}

std::optional<Currency> Currency::parseBrazilian(QByteArrayView utf8) {
  if (const std::optional<qint64> units = readAmount(utf8.data(), utf8.size()))
    return Currency(*units);
  // A blank beyond ASCII (a no-break space around the amount) shows only in the decoded text.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  if (ascii) return std::nullopt;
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
