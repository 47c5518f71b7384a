#pragma once

// Texts as a user types or pastes them and as the data file holds them, with the amount each
// reads as. Every place that reads an amount (text, UTF-8 bytes from the data file, the money
// box) is tried on this one table, so that none of them can read a text differently.
#include <QtGlobal>

#include <limits>
#include <optional>

struct AmountText {
  const char* text;             // UTF-8
  std::optional<qint64> units;  // ten-thousandths; none: the text is no amount
};

inline constexpr AmountText kAmountTexts[] = {
    {"1.234,56", 12345600},
    {"0,00", 0},
    {"-5,00", -50000},
    {"  12,50  ", 125000},
    {"\t12,50\n", 125000},
    {"1.000.000,00", 10000000000},
    {"1234,5", 12345000},
    {"1.2.3", 1230000},
    {",5", 5000},
    {"-,5", -5000},
    {".5", 50000},
    {"5,", 50000},
    {"+7", 70000},
    {"-0,00", 0},
    {"R$ 1.234,56", 12345600},
    {"R$1.234,56", 12345600},
    {"-R$ 5,00", -50000},
    {"R$ -5,00", -50000},
    {"+R$ 5", 50000},
    {"R$ +5", 50000},
    {"R$   7", 70000},
    {"\u00a05,00\u00a0", 50000},  // no-break spaces around it
    {"R$\u00a05,00", 50000},      // and behind the currency sign
    // More than four decimals: to the nearest ten-thousandth, halves to even.
    {"1,23456", 12346},
    {"1,23454", 12345},
    {"0,00005", 0},
    {"0,00015", 2},
    {"0,00025", 2},
    {"-0,00015", -2},
    {"0,000050001", 1},
    {"0,00004999", 0},
    // The ends of the range, and long runs of digits that stay inside it.
    {"922.337.203.685.477,5807", std::numeric_limits<qint64>::max()},
    {"-922.337.203.685.477,5808", std::numeric_limits<qint64>::min()},
    {"922337203685477,58069", std::numeric_limits<qint64>::max()},
    {"0000000000000000000000000001,00", 10000},
    {"1,00000000000000000000000000000", 10000},
    {"12.345.678.901.234,5678", 123456789012345678},
    {"123456789012345", 1234567890123450000},
    // No amount.
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"\u00a0", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {"1,2,3", std::nullopt},
    {"1 234,56", std::nullopt},
    {"1\u00a0234,56", std::nullopt},
    {"12,3.", std::nullopt},
    {"12,3 4", std::nullopt},
    {"R$", std::nullopt},
    {"R$ ", std::nullopt},
    {"r$ 5", std::nullopt},
    {"-", std::nullopt},
    {"-R$", std::nullopt},
    {",", std::nullopt},
    {".", std::nullopt},
    {".,", std::nullopt},
    {"R$ R$ 5", std::nullopt},
    {"-R$ -5", std::nullopt},
    {"--5", std::nullopt},
    {"+-5", std::nullopt},
    {"- 5", std::nullopt},
    {"5-", std::nullopt},
    {"5 R$", std::nullopt},
    {"1e3", std::nullopt},
    {"US$ 5", std::nullopt},
    {"5,00 €", std::nullopt},
    {"١٢", std::nullopt},  // digits, but not ASCII ones
    {"１２", std::nullopt},
    {"\xc2", std::nullopt},       // a broken UTF-8 sequence
    {"5\xc0\xa0", std::nullopt},  // an overlong blank is no blank
    // Out of the range.
    {"922.337.203.685.477,5808", std::nullopt},
    {"-922.337.203.685.477,5809", std::nullopt},
    {"922337203685478", std::nullopt},
    {"99999999999999999999999999999", std::nullopt},
    // rounding the fifth decimal pushes it out of the range
    {"922.337.203.685.477,58075", std::nullopt},
};
