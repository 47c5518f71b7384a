/*
 * Checks how the cash book turns stored texts into amounts, balance cells, totals lines, periods,
 * account selections and row colours. The first tests call the conversion functions directly. The
 * later ones insert rows in the table of entries and read them back through the entry list or the
 * totals by account, so that selection, ordering and summing run on stored data. Amounts are
 * compared as exact fixed-point values, and the day is passed in, which keeps the expected dates
 * independent of the clock.
 */
#include <QDate>

#include "app/cashbook/entrylist.h"
#include "app/cashbook/modgeral.h"
#include "app/core/config.h"
#include "tests/support/windowtest.h"

namespace {

using cashbookdata::Period;

// Takes cents, not whole reais. A currency unit is a ten-thousandth, so a cent is 100 units:
// reais(8000) is 800000 units, or R$ 80,00.
currency::Currency reais(qint64 cents) { return currency::Currency::fromUnits(cents * 100); }

// One stored text has two readings: sums take its exact value, while cells show it rounded to
// cents. Text that is not wholly an amount counts zero but is shown unchanged, so the user still
// sees what was stored.
TEST(StoredValues, AmountsReadAsSumsCountThemAndShowAsCells) {
  struct Case {
    const char* stored;
    qint64 units;
    const char* cell;
  };
  // "12,34x" must give 0 and not 12,34: a readable beginning does not count. In " 1000,5 " the
  // outer blanks are ignored, and the cell gains the thousands dot and the second decimal.
  for (const Case& c : {
           Case{"1.234,56", 12345600, "1.234,56"},
           Case{"0,00", 0, "0,00"},
           Case{"", 0, ""},
           Case{"abc", 0, "abc"},
           Case{"12,34x", 0, "12,34x"},
           Case{"-5,00", -50000, "-5,00"},
           Case{" 1000,5 ", 10005000, "1.000,50"},
           Case{"2,345", 23450, "2,35"},     // shown rounded, counted in full
           Case{"-2,345", -23450, "-2,35"},  // halves away from zero
           Case{"1.000.000,00", 10000000000, "1.000.000,00"},
       }) {
    EXPECT_EQ(modgeral::storedAmount(c.stored), currency::Currency::fromUnits(c.units)) << c.stored;
    EXPECT_EQ(modgeral::amountCell(c.stored), QString::fromUtf8(c.cell)) << c.stored;
  }
}

// A balance cell puts the minus after "R$ ", the totals line before it. An opening balance is
// passed as stored text, so an unreadable or empty one still gets the prefix.
TEST(StoredValues, BalanceCellsAndTotalsPlaceTheMinusDifferently) {
  EXPECT_EQ(modgeral::balanceCell(reais(-500)), "R$ -5,00");
  EXPECT_EQ(modgeral::balanceCell(reais(123456)), "R$ 1.234,56");
  EXPECT_EQ(modgeral::openingBalanceCell("100,00"), "R$ 100,00");
  EXPECT_EQ(modgeral::openingBalanceCell("cem"), "R$ cem");
  EXPECT_EQ(modgeral::openingBalanceCell(""), "R$ ");

  // Running balances carry no currency sign; the suffix is D below zero and C from zero upwards.
  EXPECT_EQ(modgeral::runningBalanceCell(reais(-8000)), "-80,00 D");
  EXPECT_EQ(modgeral::runningBalanceCell(currency::Currency()), "0,00 C");
  EXPECT_EQ(modgeral::runningBalanceCell(reais(123456)), "1.234,56 C");
  // Below zero by less than half a cent: the figure rounds to zero, the suffix keeps the sign.
  EXPECT_EQ(modgeral::runningBalanceCell(currency::Currency::fromUnits(-40)), "0,00 D");

  // The debits come before the credits in the arguments, and the balance is credits less debits:
  // 30,00 - 100,00 = -70,00. Swapping them would turn the sign.
  EXPECT_EQ(modgeral::totalsLine(2, reais(10000), reais(3000)),
            "2 cadastros  -  DÉBITO: R$ 100,00 - CRÉDITO: R$ 30,00  -  SALDO: -R$ 70,00");
  EXPECT_EQ(modgeral::totalsLine(1, currency::Currency(), currency::Currency()),
            "1 cadastros  -  DÉBITO: R$ 0,00 - CRÉDITO: R$ 0,00  -  SALDO: R$ 0,00");
  // The line for no rows is a text of its own, with "00,00" and wider spacing around the dashes,
  // so it differs from a totals line with zero amounts.
  EXPECT_EQ(modgeral::noRowsTotalsLine(),
            "0 cadastros  -  DÉBITO: R$ 00,00  -  CRÉDITO: R$ 00,00  -  SALDO: R$ 00,00");
}

TEST(StoredValues, CurrentBalanceAddsCreditsTakesDebitsAndRoundsToCents) {
  // 100,00 - 80,00 + 50,00 = 70,00. An opening balance that is empty or unreadable, as in the next
  // two checks, starts from zero.
  EXPECT_EQ(modgeral::currentBalance("100,00", reais(8000), reais(5000)), reais(7000));
  EXPECT_EQ(modgeral::currentBalance("", reais(500), currency::Currency()), reais(-500));
  EXPECT_EQ(
      modgeral::currentBalance("xyz", currency::Currency(), currency::Currency::fromUnits(12345)),
      reais(123));  // 1,2345 -> 1,23
  // Taking away the lowest amount means adding its opposite, which lies beyond the highest one.
  // The result must be an exception, not a wrapped balance.
  EXPECT_THROW(modgeral::currentBalance("1,00", currency::Currency::min(), currency::Currency()),
               currency::CurrencyRangeError);
}

// Case folding has to cover accented letters, since "MÊS" matches. A missing accent or a trailing
// blank gives no period at all, not a default one.
TEST(EntrySelection, PeriodTextsAreMatchedIgnoringLetterCaseOnly) {
  EXPECT_EQ(modgeral::periodFromText("Todos os dados"), Period::AllData);
  EXPECT_EQ(modgeral::periodFromText("APENAS DESTE MÊS"), Period::ThisMonth);
  EXPECT_EQ(modgeral::periodFromText("ultimos 15 DIAS"), Period::Last15Days);
  EXPECT_EQ(modgeral::periodFromText("Apenas deste mes"), std::nullopt);
  EXPECT_EQ(modgeral::periodFromText("Todos os dados "), std::nullopt);
  EXPECT_EQ(modgeral::periodFromText(""), std::nullopt);
}

TEST(EntrySelection, TodosInAnyCaseMeansEveryAccount) {
  const QDate day(2024, 5, 17);
  for (const char* text : {"Todos", "TODOS", "todos", "ToDoS"})
    EXPECT_TRUE(modgeral::selectionFor(Period::AllData, text, day).allAccounts) << text;
  for (const char* text : {"Todos ", "Todo", "", "Caixa"})
    EXPECT_FALSE(modgeral::selectionFor(Period::AllData, text, day).allAccounts) << text;
}

class EntrySelectionData : public WindowTest {
 protected:
  // The parameters are variants so that a test can store a null account as well as an empty one.
  // The amounts are fixed because only the account and the date decide the selection here.
  void entry(const QVariant& origem, const QVariant& data_) {
    data.exec("INSERT INTO pagar (origem, data, descricao, debito, credito) "
              "VALUES (?, ?, 'x', '0,00', '0,00')",
              {origem, data_});
  }
  QStringList dates(Period period, const QDate& today, const QString& account = "Todos") {
    return listed(modgeral::selectionFor(period, account, today), "data");
  }
  // A field of the selected entries as stored, in the entries list's order.
  QStringList listed(const cashbookdata::EntrySelection& selection, const QString& field) {
    const std::shared_ptr<modgeral::EntryList> list = modgeral::EntryList::read(selection);
    QStringList found;
    // Column 0 of the list holds the key of the entry. The field is fetched from the table by that
    // key, because the list's own cells may be formatted for display, while the row order still
    // comes from the list.
    for (int row = 0; row < list->rowCount(); ++row)
      found << data.rows("SELECT " + field + " FROM pagar WHERE \"código\" = ?",
                         {list->cell(row, 0)})
                   .text(field);
    return found;
  }
};

// The stored dates lie on both sides of each period's limits, so a limit that is off by one day
// adds or loses a row. The malformed ones show that dates are handled as text: "2024/5/17" counts
// for the year 2024 but not for May or for the day.
TEST_F(EntrySelectionData, EachPeriodSelectsItsDatesOnAFixedDay) {
  for (const char* date :
       {"2022/12/31", "2023/01/01", "2023/05/17", "2023/12/27", "2023/12/31", "2024/01/01",
        "2024/01/03", "2024/01/04", "2024/02/22", "2024/02/23", "2024/02/29", "2024/03/01",
        "2024/05/01", "2024/05/02", "2024/05/09", "2024/05/10", "2024/05/17", "2024/05/18",
        "2024/05/31", "2024/12/31", "2025/01/01", "2024/5/17", "17/05/2024", "data?"})
    entry("Caixa", date);

  struct Case {
    Period period;
    QDate today;
    QStringList expected;
  };
  const QDate may17(2024, 5, 17), jan3(2024, 1, 3), mar1(2024, 3, 1);
  // The periods of some days end today, so 2024/05/18 is left out, while the month and the year
  // also take later dates. Fifteen days back from 17 May is 2 May, which is included; 1 May is
  // not. Seven days back from 1 March 2024 is 23 February, because that February has 29 days.
  const Case cases[] = {
      {Period::Today, may17, {"2024/05/17"}},
      // seven days back and today: eight calendar days
      {Period::Last7Days, may17, {"2024/05/10", "2024/05/17"}},
      {Period::Last15Days, may17, {"2024/05/02", "2024/05/09", "2024/05/10", "2024/05/17"}},
      {Period::ThisMonth, may17, {"2024/05/01", "2024/05/02", "2024/05/09", "2024/05/10",
                                  "2024/05/17", "2024/05/18", "2024/05/31"}},
      {Period::ThisYear, may17, {"2024/01/01", "2024/01/03", "2024/01/04", "2024/02/22",
                                 "2024/02/23", "2024/02/29", "2024/03/01", "2024/05/01",
                                 "2024/05/02", "2024/05/09", "2024/05/10", "2024/05/17",
                                 "2024/05/18", "2024/05/31", "2024/12/31", "2024/5/17"}},
      // across the turn of the year
      {Period::Last7Days, jan3, {"2023/12/27", "2023/12/31", "2024/01/01", "2024/01/03"}},
      {Period::ThisMonth, jan3, {"2024/01/01", "2024/01/03", "2024/01/04"}},
      {Period::Today, jan3, {"2024/01/03"}},
      // across the end of a leap February
      {Period::Last7Days, mar1, {"2024/02/23", "2024/02/29", "2024/03/01"}},
      {Period::ThisMonth, mar1, {"2024/03/01"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dates(c.period, c.today), c.expected)
        << static_cast<int>(c.period) << " on " << c.today.toString().toStdString();

  // Every row, malformed dates included, oldest text first.
  const QStringList all = dates(Period::AllData, may17);
  EXPECT_EQ(all.size(), 24);
  // As text, "17/05/2024" comes before the years beginning with 2, and letters come after digits.
  EXPECT_EQ(all.first(), "17/05/2024");
  EXPECT_EQ(all.last(), "data?");
}

// The names "B_nco" and "B%" guard against pattern matching: as patterns they would also select
// "Banco".
TEST_F(EntrySelectionData, AnAccountIsMatchedByEqualityIgnoringCaseWithAccentsCounting) {
  entry("Poupança", "2024/01/01");
  entry("POUPANÇA", "2024/01/02");
  entry("poupança", "2024/01/03");
  entry("Poupanca", "2024/01/04");
  entry("Banco", "2024/01/05");
  entry("B_nco", "2024/01/06");
  entry("", "2024/01/07");
  entry(QVariant(), "2024/01/08");
  const QDate day(2024, 1, 31);
  EXPECT_EQ(dates(Period::AllData, day, "poupANÇA"),
            QStringList({"2024/01/01", "2024/01/02", "2024/01/03"}));
  EXPECT_EQ(dates(Period::AllData, day, "B_nco"), QStringList({"2024/01/06"}));
  EXPECT_EQ(dates(Period::AllData, day, "B%"), QStringList());
  // An empty account name selects the entries stored without one.
  EXPECT_EQ(dates(Period::AllData, day, ""), QStringList({"2024/01/07", "2024/01/08"}));
  EXPECT_EQ(dates(Period::ThisMonth, day, "banco"), QStringList({"2024/01/05"}));
  EXPECT_EQ(dates(Period::AllData, day, "TODOS").size(), 8);
}

// The date decides first, so "third" comes before "later" although it was inserted after it.
// Deleting "first" checks that the gap it leaves does not put "third" ahead of "second".
TEST_F(EntrySelectionData, EntriesOfOneDateKeepTheirInsertionOrder) {
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2024/05/07', 'first')");
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2023/12/31', 'older')");
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2024/05/07', 'second')");
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2024/05/17', 'later')");
  data.exec("DELETE FROM pagar WHERE descricao = 'first'");
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2024/05/07', 'third')");
  // A default selection has no condition, so the four remaining rows are all listed.
  EXPECT_EQ(listed({}, "descricao"), QStringList({"older", "second", "third", "later"}));
}

class CurrentBalances : public WindowTest {
 protected:
  // The amounts are texts, debit before credit, so that a test can store unreadable ones. The date
  // has a default because most of these tests do not depend on it.
  void entry(const QString& origem, const QString& debito, const QString& credito,
             const QString& date = "2024/05/07") {
    data.exec("INSERT INTO pagar (origem, data, descricao, debito, credito) "
              "VALUES (?, ?, 'x', ?, ?)",
              {origem, date, debito, credito});
  }
};

// Entries from 2001 and 2031 both count, as balances have no period. "1,5x" adds nothing, not
// 1,50, which leaves 100,00 - 80,00 + 50,00 = 70,00.
TEST_F(CurrentBalances, EntriesOfEveryDateCountAndUnreadableAmountsCountZero) {
  entry("Caixa", "0,00", "50,00", "2001/01/01");
  entry("Caixa", "80,00", "", "2031/12/31");
  entry("Caixa", "abc", "1,5x");
  entry("Outra", "1.000,00", "0,00");
  const modgeral::TotalsByAccount totals = modgeral::TotalsByAccount::read();
  const modgeral::EntryTotals caixa = totals.of("Caixa");
  EXPECT_EQ(caixa.debits, reais(8000));
  EXPECT_EQ(caixa.credits, reais(5000));
  EXPECT_EQ(modgeral::balanceCell(modgeral::currentBalance("100,00", caixa.debits,
                                                           caixa.credits)),
            "R$ 70,00");
  // An account without entries gives zero totals rather than an error.
  EXPECT_EQ(totals.of("Nenhuma").debits, currency::Currency());
}

// Case is ignored both when entries are grouped and when a name is looked up, so each spelling
// finds the same sums: debits 10,00 + 1,00 and credits 100,00.
TEST_F(CurrentBalances, NamesDifferingInCaseShareTheirEntriesButAccentsCount) {
  entry("Poupança", "10,00", "0,00");
  entry("POUPANÇA", "1,00", "0,00");
  entry("poupanÇa", "0,00", "100,00");
  entry("Poupanca", "1.000,00", "0,00");
  const modgeral::TotalsByAccount totals = modgeral::TotalsByAccount::read();
  for (const char* name : {"Poupança", "POUPANÇA", "poupança"}) {
    EXPECT_EQ(totals.of(name).debits, reais(1100)) << name;
    EXPECT_EQ(totals.of(name).credits, reais(10000)) << name;
  }
  EXPECT_EQ(totals.of("poupanca").debits, reais(100000));
}

// This is the reverse of the current balance: credits are taken off and debits added back. Both
// must group names alike, or an opening balance worked out here would not lead back to the balance
// it was asked for.
TEST_F(CurrentBalances, TheOpeningBalanceForACurrentBalanceTakesEveryEntryOfTheName) {
  entry("Poupança", "10,00", "0,00");
  entry("POUPANÇA", "", "100,00");
  entry("Poupanca", "1.000,00", "0,00");  // another name: accents count
  entry("Poupança", "abc", "");           // unreadable: zero
  // 50,00 now: the opening balance is 50 - 100 + 10.
  EXPECT_EQ(modgeral::openingBalanceFor("poupança", reais(5000)), reais(-4000));
  EXPECT_EQ(modgeral::openingBalanceFor("Nenhuma", reais(5000)), reais(5000));

  // Each amount fits by itself, at 9 x 10^18 units against a 64-bit limit of about 9.22 x 10^18,
  // but their sum does not.
  entry("Grande", "", "900.000.000.000.000,00");
  entry("Grande", "", "900.000.000.000.000,00");
  EXPECT_THROW(modgeral::openingBalanceFor("Grande", currency::Currency()),
               currency::CurrencyRangeError);
}

// Reading the totals of all accounts does not throw when one sum overflows; it marks that account,
// and the others keep usable figures. Code that uses the totals has to look at the mark first.
TEST_F(CurrentBalances, ASumOutOfRangeMarksOnlyItsOwnAccount) {
  entry("Grande", "0,00", "900.000.000.000.000,00");
  entry("GRANDE", "0,00", "900.000.000.000.000,00");
  entry("Pequena", "1,00", "0,00");
  const modgeral::TotalsByAccount totals = modgeral::TotalsByAccount::read();
  EXPECT_TRUE(totals.of("grande").overflowed);
  EXPECT_FALSE(totals.of("pequena").overflowed);
  EXPECT_EQ(totals.of("pequena").debits, reais(100));
}

class RowColours : public WindowTest {};

TEST_F(RowColours, ColourSettingsReadAsHexOrDecimalNumbers) {
  // These two checks read the settings before anything is saved, so they must stay ahead of the
  // loop, which overwrites the second one.
  EXPECT_EQ(modgeral::settingColour(config::CorFundo1), QColor(255, 255, 255));
  EXPECT_EQ(modgeral::settingColour(config::CorFundo2), QColor(255, 192, 192));
  struct Case {
    const char* stored;
    QColor expected;
  };
  // The lowest byte is red and the highest blue, the reverse of the usual web order: &hff0000 is
  // blue and 255 is red. 12632319 is C0C0FF in hex, so red is 255 and the other two are 192. Text
  // that is no number gives an invalid colour, not black.
  for (const Case& c : {Case{"&HC0FFC0", QColor(192, 255, 192)},
                        Case{"&hff0000", QColor(0, 0, 255)},
                        Case{"255", QColor(255, 0, 0)},
                        Case{"12632319", QColor(255, 192, 192)},
                        Case{"verde", QColor()},
                        Case{"", QColor()},
                        Case{"&HZZ", QColor()}}) {
    config::save(config::CorFundo2, c.stored);
    EXPECT_EQ(modgeral::settingColour(config::CorFundo2), c.expected) << c.stored;
  }
}

}  // namespace
