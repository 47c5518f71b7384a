// Exact amounts, their text forms, stored and shown dates, Portuguese names, setting numbers,
// the calculators' number reading and colour numbers.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/colors.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/locale.h"
#include "platform/numbers.h"
#include "tests/support/amounttexts.h"

namespace {

// Runs tables of inputs through the value helpers and compares the results with literal
// expectations. An amount is a whole count of ten-thousandths, so 12345600 stands for 1234.56, and
// the two limits below are the ends of its 64-bit count. The tests go from reading and arithmetic
// to writing amounts and reading them back, then on to dates, names, numbers and colours; a few
// chain helpers, such as a number prefix turned into an amount. The table loops trace their input,
// so a failure names its row. Two tests replace an application-wide default and put it back before
// they end.
constexpr qint64 kMaxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 kMinUnits = std::numeric_limits<qint64>::min();

// Takes ten-thousandths, not whole units of money: units(10000) is 1 and units(1) is 0.0001.
currency::Currency units(qint64 n) { return currency::Currency::fromUnits(n); }

}  // namespace

// Both overloads run over one shared table, so a text accepted as UTF-16 but refused as bytes, or
// the other way round, fails here.
TEST(CurrencyParse, TextAndUtf8BytesReadEveryTextAlike) {
  for (const AmountText& c : kAmountTexts) {
    SCOPED_TRACE(c.text);
    // A row without units stands for a text that must be refused, which the parser reports as an
    // empty optional and not as zero.
    const std::optional<currency::Currency> expected =
        c.units ? std::optional(units(*c.units)) : std::nullopt;
    EXPECT_EQ(currency::Currency::parseBrazilian(QString::fromUtf8(c.text)), expected);
    EXPECT_EQ(currency::Currency::parseBrazilian(QByteArrayView(c.text)), expected);
  }
}

TEST(CurrencyFromDouble, RoundsTheShownDecimalHalfToEven) {
  const struct {
    double value;
    qint64 units;
  } cases[] = {
      {1234.56, 12345600},   {0.00005, 0},          {0.00015, 2},
      {0.00025, 2},          {-0.00015, -2},        {1.00005, 10000},
      {1.00015, 10002},      {1.23456, 12346},      {-1.23454, -12345},
      {1100.0 / 3, 3666667}, {0.00004, 0},          {-0.0, 0},
      {922337203685477.0, 9223372036854770000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(currency::Currency::fromDouble(c.value).units(), c.units);
  }
}

// The largest amount is 922337203685477.5807, so 922337203685477.0 still fits in the test above
// while 922337203685478.0 is refused. NaN and the infinities raise the same error, so a caller has
// one exception to catch.
TEST(CurrencyFromDouble, RefusesWhatIsOutsideTheRange) {
  for (double value : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 922337203685478.0,
                       -922337203685478.0, 1e15, 1e300}) {
    SCOPED_TRACE(value);
    EXPECT_THROW(currency::Currency::fromDouble(value), currency::CurrencyRangeError);
  }
}

TEST(CurrencyArithmetic, IsExactAndRoundsProductsAndQuotientsHalfToEven) {
  EXPECT_EQ((units(12345600) + units(-50000)).units(), 12295600);
  EXPECT_EQ((units(10000) - units(30000)).units(), -20000);
  EXPECT_EQ((units(25000) * 3).units(), 75000);
  EXPECT_EQ((-units(25000)).units(), -25000);

  // Both factors carry four decimals, so the raw product has eight and is divided by 10000: 10003
  // x 5000 = 50015000, which is 5001.5 units and rounds to the even 5002.
  const struct {
    qint64 a, b, product;
  } products[] = {
      {2000000, 100000, 20000000},  // 200 x 10 = 2000
      {10001, 5000, 5000},          // 1,0001 x 0,5 = 0,50005 -> 0,5000
      {10003, 5000, 5002},          // 1,0003 x 0,5 = 0,50015 -> 0,5002
      {-10003, 5000, -5002},
      {12340, 100000, 123400},      // 1,234 x 10
      {kMaxUnits, 10000, kMaxUnits},  // the wide intermediate does not overflow
  };
  for (const auto& p : products) {
    SCOPED_TRACE(p.a);
    EXPECT_EQ((units(p.a) * units(p.b)).units(), p.product);
  }

  // The divisor is a plain integer, not an amount. 1 / 2 is half a unit and goes to the even 0, 3
  // / 2 is 1.5 and goes to 2, and a negative sign on either side gives the mirrored result.
  const struct {
    qint64 a, divisor, quotient;
  } quotients[] = {
      {10000, 3, 3333}, {20000, 3, 6667}, {1, 2, 0}, {3, 2, 2}, {-3, 2, -2}, {3, -2, -2},
      {-20000, 3, -6667},
  };
  for (const auto& q : quotients) {
    SCOPED_TRACE(q.a);
    EXPECT_EQ((units(q.a) / q.divisor).units(), q.quotient);
  }

  EXPECT_LT(units(-1), units(0));
  EXPECT_EQ(currency::Currency::parseBrazilian(u"R$ 70,00"),
            currency::Currency::parseBrazilian(u"70"));
}

TEST(CurrencyArithmetic, LeavingTheRangeThrows) {
  EXPECT_THROW(currency::Currency::max() + units(1), currency::CurrencyRangeError);
  EXPECT_THROW(currency::Currency::min() - units(1), currency::CurrencyRangeError);
  // The negative end reaches one unit further than the positive one, so the lowest amount has no
  // opposite. Negating it and dividing it by -1 must both be caught.
  EXPECT_THROW(-currency::Currency::min(), currency::CurrencyRangeError);
  EXPECT_THROW(currency::Currency::max() * 2, currency::CurrencyRangeError);
  // units(20000) is the amount 2, so this doubles the maximum through the product of two amounts,
  // where the line above does it with a plain integer.
  EXPECT_THROW(currency::Currency::max() * units(20000), currency::CurrencyRangeError);
  EXPECT_THROW(currency::Currency::min() / -1, currency::CurrencyRangeError);
  EXPECT_THROW(units(10000) / 0, currency::CurrencyRangeError);

  currency::Currency sum = currency::Currency::max();
  EXPECT_THROW(sum += units(1), currency::CurrencyRangeError);
  EXPECT_EQ(sum, currency::Currency::max());  // a failed step leaves the value as it was
}

// This rule differs from the half-to-even of the arithmetic. 12450 is 1.2450 and becomes 1.25,
// where half to even would give 1.24. At the ends of the range the last two digits, 07 and 08,
// round towards zero, so the result still fits.
TEST(CurrencyRounding, ToCentsHalvesAwayFromZero) {
  const struct {
    qint64 units, rounded;
  } cases[] = {
      {50, 100},        {-50, -100},      {49, 0},          {-49, 0},
      {12350, 12400},   {12450, 12500},   {-12450, -12500}, {12349, 12300},
      {12345600, 12345600},
      {kMaxUnits, 9223372036854775800}, {kMinUnits, -9223372036854775800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(units(c.units).roundedToCents().units(), c.rounded);
  }
}

// A picture writes two decimals, rounded as roundedToCents does: 50 units are 0.0050 and show as
// 0,01, while 49 show as 0,00. The sign goes in front of the currency symbol. The lowest amount is
// in the table because its digits cannot be had by negating it within 64 bits.
TEST(AmountFormat, WritesThePicturesOfTheProgram) {
  const struct {
    qint64 units;
    QStringView picture;
    const char* text;
  } cases[] = {
      {12345600, format::kAmount, "1.234,56"},
      {12345600, format::kListAmount, "1.234,56"},
      {0, format::kAmount, "0,00"},
      {-50000, format::kListAmount, "-5,00"},
      {5000, format::kAmount, "0,50"},
      {1000000, format::kAmount, "100,00"},
      {10000000, format::kAmount, "1.000,00"},
      {10000000000, format::kAmount, "1.000.000,00"},
      {1234, format::kAmount, "0,12"},
      {50, format::kAmount, "0,01"},
      {-50, format::kAmount, "-0,01"},
      {-49, format::kAmount, "0,00"},  // never "-0,00"
      {kMinUnits, format::kAmount, "-922.337.203.685.477,58"},
      {12345600, format::kCurrencyAmount, "R$ 1.234,56"},
      {12345600, format::kTotalAmount, "R$ 1.234,56"},
      {-50000, format::kCurrencyAmount, "-R$ 5,00"},
      {-700000, format::kTotalAmount, "-R$ 70,00"},
      {0, format::kTotalAmount, "R$ 0,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format::formatAmount(units(c.units), c.picture), QString::fromUtf8(c.text));
  }
  // The picture must be one the formatter knows; another text throws even when the amount is zero.
  EXPECT_THROW(format::formatAmount(units(0), u"0.00"), std::invalid_argument);
}

// Only cents survive the trip, so the text is compared with the rounded amount: 12345678 is
// written as 1.234,57 and reads back as 12345700.
TEST(AmountFormat, WrittenAmountsReadBackAsTheirCents) {
  for (qint64 n : {qint64(0), qint64(12345678), qint64(-12345678), qint64(50), qint64(-50),
                   qint64(99999999999), kMaxUnits, kMinUnits}) {
    SCOPED_TRACE(n);
    for (QStringView picture : {format::kAmount, format::kTotalAmount}) {
      const QString text = format::formatAmount(units(n), picture);
      EXPECT_EQ(currency::Currency::parseBrazilian(text), units(n).roundedToCents())
          << text.toStdString();
    }
  }
}

// The check is stricter than the parser: grouping dots must be in place, exactly two decimals
// present, and no blanks, symbol or spare leading zeros allowed. "1234,56" and "-0,00" are refused
// because the formatter does not write them.
TEST(AmountFormat, RecognisesExactlyTheTextsItWrites) {
  for (const char* text : {"0,00", "0,05", "-0,05", "5,00", "123,45", "1.234,56", "-1.000.000,00",
                           "-922.337.203.685.477,58"})
    EXPECT_TRUE(format::isFormattedAmount(QString::fromUtf8(text))) << text;
  for (const char* text : {"", "-0,00", "00,00", "01,00", "1234,56", "1.23,45", "1.234,5",
                           "1.234,567", ",50", "1,", "0.123,00", "R$ 1,00", " 1,00", "1,00 ",
                           "--1,00", "1.234.56", "abc"})
    EXPECT_FALSE(format::isFormattedAmount(QString::fromUtf8(text))) << text;
  for (qint64 n : {qint64(0), qint64(500), qint64(-12345678), kMaxUnits, kMinUnits})
    EXPECT_TRUE(format::isFormattedAmount(format::formatAmount(units(n), format::kAmount)));
}

// Dots are dropped as grouping wherever they stand, so "1.2.3" reads as 123, and the comma starts
// the decimals, so "1,234" becomes 1,23. A text that does not read as an amount comes back
// unchanged, and an empty one stays empty instead of turning into zero.
TEST(AmountFormat, RewritesTextsThatReadAndKeepsTheOthers) {
  const struct {
    const char* text;
    QStringView picture;
    const char* result;
  } cases[] = {
      {"1234,5", format::kAmount, "1.234,50"},
      {"1.2.3", format::kAmount, "123,00"},
      {",5", format::kAmount, "0,50"},
      {"1,234", format::kAmount, "1,23"},
      {"R$ 1.234,56", format::kAmount, "1.234,56"},
      {"1.234,56", format::kCurrencyAmount, "R$ 1.234,56"},
      {"00,00", format::kCurrencyAmount, "R$ 0,00"},
      {"", format::kAmount, ""},
      {"abc", format::kCurrencyAmount, "abc"},
      {".", format::kAmount, "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format::formatAmountText(QString::fromUtf8(c.text), c.picture),
              QString::fromUtf8(c.result));
  }
}

// Shows up to four decimals without grouping dots: 1234 units give 0,1234 and 200000 give 20, with
// the comma dropped along with the zeros.
TEST(AmountFormat, CurrencyTextDropsTrailingZeros) {
  const struct {
    qint64 units;
    const char* text;
  } cases[] = {
      {200000, "20"}, {1234, "0,1234"}, {3666667, "366,6667"}, {-32500, "-3,25"},
      {0, "0"},       {-5000, "-0,5"},  {12345600, "1234,56"}, {kMinUnits, "-922337203685477,5808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format::currencyText(units(c.units)), QString::fromUtf8(c.text));
  }
}

// The interest calculator's worked example: the box texts "1.234,56" and "10,5" are read by
// the number prefix (1.234 and 10), the interest is the product divided by 100.
TEST(AmountFormat, InterestExampleOfTheCalculator) {
  // The dot is the decimal point here, so the total is 12340 units and not 1234.56. Times 10 that
  // is 12.34, a hundredth of it is 0.1234, and adding the total gives 1.3574.
  const currency::Currency total =
      currency::Currency::fromDouble(numbers::numberPrefix(u"1.234,56"));
  const currency::Currency rate = currency::Currency::fromDouble(numbers::numberPrefix(u"10,5"));
  const currency::Currency part = currency::Currency::fromDouble((total * rate).toDouble() / 100);
  EXPECT_EQ(format::currencyText(part), QStringLiteral("0,1234"));
  EXPECT_EQ(format::currencyText(part + total), QStringLiteral("1,3574"));
}

TEST(DateForms, StoredDatesSortAsDatesAndShowAsDayMonthYear) {
  EXPECT_EQ(format::storedDate(QDate(2024, 5, 7)), QStringLiteral("2024/05/07"));
  EXPECT_EQ(format::storedDate(QDate()), QString());
  EXPECT_EQ(format::readStoredDate(QStringLiteral("2024/05/07")), QDate(2024, 5, 7));

  // Zero padding makes text order equal date order. The year 999 is stored as 0999 and so sorts
  // before 2023; without the padding its 9 would sort after every 2. Comparing neighbours is
  // enough for the whole row.
  const QDate ordered[] = {QDate(999, 12, 31), QDate(2023, 12, 31), QDate(2024, 1, 9),
                           QDate(2024, 5, 7), QDate(2024, 5, 17), QDate(2024, 10, 1)};
  for (std::size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LT(format::storedDate(ordered[i - 1]), format::storedDate(ordered[i]));

  // Only the exact form of four, two and two digits with slashes that names a real day is turned
  // round. Everything else, down to a single extra blank or the letter O in place of a zero, is
  // shown as stored, so no data is hidden from the user.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"2024/05/07", "07/05/2024"},
      {"2024/02/29", "29/02/2024"},
      {"2023/02/29", "2023/02/29"},  // no such day: shown as stored
      {"2024/5/7", "2024/5/7"},
      {"07/05/2024", "07/05/2024"},
      {" 2024/05/07", " 2024/05/07"},
      {"abc", "abc"},
      {"", ""},
      {"0001/01/01", "01/01/0001"},
      {"0999/12/31", "31/12/0999"},
      {"9999/12/31", "31/12/9999"},
      {"0000/01/01", "0000/01/01"},  // there is no year 0
      {"2024/13/01", "2024/13/01"},
      {"2024/00/10", "2024/00/10"},
      {"2024/01/00", "2024/01/00"},
      {"2024/04/31", "2024/04/31"},
      {"2024-05-07", "2024-05-07"},
      {"2024/05/07 ", "2024/05/07 "},
      {"2O24/05/07", "2O24/05/07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(format::showStoredDate(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
  }
}

TEST(PortugueseNames, AreBrazilianWhateverTheDefaultLocale) {
  // A default-constructed QLocale takes the current default, so it has to be made before
  // setDefault. The checks below do not stop the test, so the last line puts it back even after a
  // failure.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  EXPECT_EQ(Locale::longDate(QDate(2024, 5, 7)), QStringLiteral("terça-feira, 7 de maio de 2024"));
  EXPECT_EQ(Locale::longTime(QTime(14, 5, 9)), QStringLiteral("14:05:09"));
  EXPECT_EQ(Locale::monthName(1), QStringLiteral("janeiro"));
  EXPECT_EQ(Locale::monthName(3), QStringLiteral("março"));
  EXPECT_EQ(Locale::monthName(12), QStringLiteral("dezembro"));
  EXPECT_EQ(Locale::monthName(13), QString());
  EXPECT_EQ(Locale::weekdayAbbreviation(Qt::Tuesday), QStringLiteral("ter"));
  EXPECT_EQ(Locale::weekdayAbbreviation(Qt::Saturday), QStringLiteral("sáb"));
  EXPECT_EQ(Locale::weekdayAbbreviation(Qt::Sunday), QStringLiteral("dom"));
  EXPECT_EQ(Locale::longDate(QDate()), QString());

  QLocale::setDefault(previous);
}

// Hexadecimal text is read as a signed 32-bit number: &H80000005 is 2147483653, less 4294967296
// gives -2147483643. &H0000FFFF stays 65535, so four digits are not taken for a signed 16-bit
// value.
TEST(SettingNumbers, ReadDecimalAndHexadecimalText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"16777215", 16777215},  {"&HFFFFFF", 16777215},    {"&hffffff", 16777215},
      {"&HC0C0FF", 12632319},  {"&H80000005", -2147483643}, {"&HFFFFFFFF", -1},
      {"&H7FFFFFFF", 2147483647}, {"&H0", 0},   {"&H0000FFFF", 65535},            {"-5", -5},
      {"+7", 7},               {" 9 ", 9},               {"12.5", 12.5},
      {"0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::textToNumber(QString::fromUtf8(c.text)), c.value);
  }
}

// The whole text must be a number. At most eight hexadecimal digits are taken, even when the extra
// ones are zeros, as in &H0000000FF. The decimal comma and the exponent are refused too, although
// the number prefix below reads "1e3" as 1000.
TEST(SettingNumbers, FailOnAnythingElse) {
  for (const char* text :
       {"", " ", "abc", "&H", "&HFFFFFFFFF", "&H100000000", "&H0000000FF", "&HG1", "&H FF", "-&H10",
        "12,5", "1e3", "1 2", "0x10", ".", "-", "12a", "&O17"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(numbers::textToNumber(QString::fromUtf8(text)), std::nullopt);
  }
}

// 12.5 goes to 12 and 13.5 to 14. One past the largest 32-bit value gives an empty result instead
// of wrapping round to a negative number.
TEST(SettingNumbers, LongConversionRoundsHalfToEvenAndChecksTheRange) {
  const struct {
    const char* text;
    std::optional<qint32> value;
  } cases[] = {
      {"12.5", 12},          {"13.5", 14},        {"-12.5", -12},
      {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<qint32>::min()},
      {"2147483648", std::nullopt}, {"&H80000005", -2147483643}, {"abc", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::textToLong(QString::fromUtf8(c.text)), c.value);
  }
}

// Blanks are skipped even between digits, so "1 2 3" is 123 and "- 5" is -5. The comma ends the
// number. An exponent without digits is left out, so "12e+" is 12, and a text with no leading
// number gives 0, not a failure.
TEST(NumberPrefix, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.5abc", 12.5}, {"1,5", 1},        {"abc", 0},      {"", 0},
      {"  -12.5", -12.5}, {"+5", 5},        {"1 2 3", 123},  {"- 5", -5},
      {"1.234,56", 1.234}, {"1.2.3", 1.2},  {".5", 0.5},     {"-.5", -0.5},
      {"1e3", 1000},     {"1E-2", 0.01},    {"2.5e+1x", 25}, {"12e", 12},
      {"12e+", 12},      {"--5", 0},        {".", 0},        {"R$ 5", 0},
      {"10,5", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(numbers::numberPrefix(QString::fromUtf8(c.text)), c.value);
  }
  // The prefix reader lets an overflow through as infinity; the conversion to an amount is the
  // step that refuses it.
  EXPECT_TRUE(std::isinf(numbers::numberPrefix(u"1e400")));
  EXPECT_THROW(currency::Currency::fromDouble(numbers::numberPrefix(u"1e400")),
               currency::CurrencyRangeError);
}

// 12632319 is 0xC0C0FF: the lowest byte FF is red 255 and the two C0 bytes are green and blue 192.
// Both directions are checked, so neither can swap red and blue unnoticed.
TEST(ColourNumbers, AreBlueGreenRedWithRedInTheLowestByte) {
  const struct {
    qint64 number;
    QColor colour;
  } cases[] = {
      {12632319, QColor(255, 192, 192)}, {16777215, QColor(255, 255, 255)},
      {0, QColor(0, 0, 0)},              {0xFF, QColor(255, 0, 0)},
      {0xFF00, QColor(0, 255, 0)},       {0xFF0000, QColor(0, 0, 255)},
      {0xC0FFFF, QColor(255, 255, 192)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(colors::colorFromNumber(c.number), c.colour);
    EXPECT_EQ(colors::numberFromColor(c.colour), c.number);
  }
  // A colour setting in either form gives the same colour.
  EXPECT_EQ(colors::colorFromNumber(*numbers::textToLong(u"&HFFFFFF")),
            colors::colorFromNumber(*numbers::textToLong(u"16777215")));
}

TEST(ColourNumbers, SystemColoursComeFromTheApplicationPalette) {
  const QPalette previous = QGuiApplication::palette();
  QPalette palette = previous;
  const QPalette::ColorRole roles[] = {QPalette::Base, QPalette::Text, QPalette::Button,
                                       QPalette::ButtonText, QPalette::Highlight,
                                       QPalette::HighlightedText, QPalette::Window,
                                       QPalette::WindowText};
  int shade = 10;
  // Each role gets a red value of its own, from 10 to 17, so a number mapped to the wrong role
  // gives a different colour.
  for (QPalette::ColorRole role : roles) palette.setColor(role, QColor(shade++, 20, 30));
  QGuiApplication::setPalette(palette);

  // The first two rows are the same 32 bits, once unsigned and once as the negative number that a
  // setting text is read into; both must name the same system colour.
  const struct {
    qint64 number;
    QPalette::ColorRole role;
  } cases[] = {
      {0x80000005, QPalette::Base},       {-2147483643, QPalette::Base},
      {0x80000008, QPalette::Text},       {0x8000000F, QPalette::Button},
      {0x80000012, QPalette::ButtonText}, {0x8000000D, QPalette::Highlight},
      {0x8000000E, QPalette::HighlightedText}, {0x80000004, QPalette::Window},
      {0x80000007, QPalette::WindowText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(colors::colorFromNumber(c.number), palette.color(QPalette::Active, c.role));
  }
  QGuiApplication::setPalette(previous);

  // Outside the plain 24-bit colours and the known system ones, the result is an invalid QColor,
  // not black. 0x01000000 is one past the largest plain colour, and 0x100000000 no longer fits in
  // 32 bits.
  for (qint64 number : {qint64(0x01000000), qint64(0x80000019), qint64(0x800000FF),
                        qint64(0x80000100), qint64(0x100000000), qint64(-1)}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(colors::colorFromNumber(number).isValid());
  }
}
