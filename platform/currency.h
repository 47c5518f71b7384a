#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <limits>
#include <optional>
#include <stdexcept>

namespace currency {

// Thrown when a currency result leaves the range of the type (about ±922 trillion), when a
// floating-point number to convert is not a number or infinite, and on a division by zero.
class CurrencyRangeError : public std::range_error {
 public:
  CurrencyRangeError() : std::range_error("currency value out of range") {}
};

// An exact amount of money: a signed 64-bit count of ten-thousandths (four decimals), never
// floating point. Arithmetic is checked: a result that leaves the range throws
// CurrencyRangeError, so a computation either gives the exact answer or fails as a whole.
//
// Rounding rules:
// - to four decimals (conversion from double, more than four decimals in a text, the product
//   of two amounts, division): to the nearest ten-thousandth, halves to even;
// - to cents for display and for the sums of shown values: roundedToCents(), halves away from
//   zero. It is the only rounding to cents in the program.
class Currency {
 public:
  static constexpr qint64 kUnitsPerWhole = 10000;

  constexpr Currency() noexcept = default;

  // The amount with `units` ten-thousandths: fromUnits(12345) is 1,2345.
  static constexpr Currency fromUnits(qint64 units) noexcept { return Currency(units); }

  // The nearest amount to `value`. The double is taken as the shortest decimal that reads back
  // as it (0.00015 is 0,00015, not 0,000149999...), and a half ten-thousandth goes to the even
  // neighbour: 0.00015 -> 0,0002, 0.00025 -> 0,0002. Throws CurrencyRangeError for NaN,
  // infinities and values outside the range.
  static Currency fromDouble(double value);

  // Reads an amount written the Brazilian way. Rules:
  // - blanks around the text are ignored;
  // - an optional "+" or "-" sign, and an optional "R$" followed by any blanks; the sign may
  //   stand before or after "R$" ("-R$ 5,00" and "R$ -5,00" both read as -5);
  // - whole-part digits, among which dots are ignored wherever they stand ("1.234" and
  //   "1.2.3" read as 1234 and 123, ".5" as 5);
  // - at most one comma, followed by decimal digits only (",5" reads as 0,5; a dot after the
  //   comma makes the text unreadable); more than four decimals round half to even;
  // - at least one digit.
  // Anything else (letters, a second comma, blanks inside, an empty text) and an amount
  // outside the range give std::nullopt; readers of stored amounts count that as zero.
  static std::optional<Currency> parseBrazilian(QStringView text);
  // The same for a text in UTF-8, as the data file hands it over.
  static std::optional<Currency> parseBrazilian(QByteArrayView utf8);

  static constexpr Currency max() noexcept { return Currency(std::numeric_limits<qint64>::max()); }
  static constexpr Currency min() noexcept { return Currency(std::numeric_limits<qint64>::min()); }

  constexpr qint64 units() const noexcept { return units_; }
  double toDouble() const noexcept;
  constexpr bool isNegative() const noexcept { return units_ < 0; }

  // The amount rounded to whole cents, halves away from zero (0,005 -> 0,01; -0,005 -> -0,01).
  // Never fails: the extremes of the range round towards zero.
  Currency roundedToCents() const noexcept;

  friend constexpr bool operator==(Currency, Currency) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(Currency, Currency) noexcept = default;

  // All of these throw CurrencyRangeError when the result leaves the range.
  Currency operator-() const;
  friend Currency operator+(Currency a, Currency b);
  friend Currency operator-(Currency a, Currency b);
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  // Exact.
  friend Currency operator*(Currency a, qint64 factor);
  friend Currency operator*(qint64 factor, Currency a) { return a * factor; }
  // The exact product rounded to four decimals, halves to even (1,0001 x 0,5 = 0,50005 ->
  // 0,5000). The intermediate product is 128 bits wide, so only the result can overflow.
  friend Currency operator*(Currency a, Currency b);
  // The exact quotient rounded to four decimals, halves to even (1,0000 / 3 = 0,3333;
  // 0,0001 / 2 -> 0,0000; 0,0003 / 2 -> 0,0002). A zero divisor throws.
  friend Currency operator/(Currency a, qint64 divisor);

 private:
  constexpr explicit Currency(qint64 units) noexcept : units_(units) {}
  qint64 units_ = 0;
};

}  // namespace currency
