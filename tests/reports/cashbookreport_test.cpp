// The rows and totals of the cash-book report lists, read from the data file as the reports
// read them.
#include "app/reports/cashbookreport.h"
#include "tests/reports/reportsfixture.h"

namespace {

class CashBookReportTest : public ReportsTest {
 protected:
  // The report of every stored movement, in table order.
  static std::shared_ptr<reports::CashBookReport> report() {
    return std::make_shared<reports::CashBookReport>(cashbookdata::readEntryRows({}));
  }
  // The cells of every row of a list that shows `rows`, the hidden key left out.
  static QStringList shown(std::shared_ptr<const controls::RowSource> rows) {
    controls::ListView list;
    list.setColumns(
        {"ID|0", "DATA|1000", "DESCRIÇÃO|1000", "DÉBITO|1000", "CRÉDITO|1000", "SALDO|1000"});
    list.setRows(std::move(rows));
    return ReportsTest::rows(&list, 1);
  }
};

TEST_F(CashBookReportTest, ShowsDateAmountsAndTheRowsOwnBalance) {
  const struct {
    QVariant data;
    QVariant debito;
    QVariant credito;
    const char* cells;  // DATA, DÉBITO, CRÉDITO, SALDO
  } cases[] = {
      {"2026/12/14", "100,00", "50,00", "14/12/2026|100,00|50,00|-50,00 D"},
      {"2026/12/14", "0,00", "0,00", "14/12/2026|0,00|0,00|0,00 C"},
      {"2026/12/14", "1.234,50", "0,00", "14/12/2026|1.234,50|0,00|-1.234,50 D"},
      {"2026/12/14", "1234,5", "R$ 2.000", "14/12/2026|1.234,50|2.000,00|765,50 C"},
      {"14-12-2026", "abc", "10,00", "14-12-2026|abc|10,00|"},
      {"2026/02/30", "10,00", "1,2,3", "2026/02/30|10,00|1,2,3|"},
      // An empty amount counts as zero, as in the main window's list; its cell stays empty.
      {"2026/12/14", "", "250,50", "14/12/2026||250,50|250,50 C"},
      {"2026/12/14", "100,00", "", "14/12/2026|100,00||-100,00 D"},
      {"2026/12/14", "", "", "14/12/2026|||0,00 C"},
      {"2026/12/14", "  ", "5", "14/12/2026|  |5,00|5,00 C"},
      {"2026/12/14", "", "abc", "14/12/2026||abc|"},
      // NULLs read as empty texts; a value stored as bytes reads as its text.
      {QVariant(), QVariant(), "1,00", "||1,00|1,00 C"},
      {"2026/12/14", QByteArray("7,5"), QVariant(), "14/12/2026|7,50||-7,50 D"},
  };
  QStringList expected;
  for (const auto& c : cases) {
    data.exec("INSERT INTO pagar (data, descricao, debito, credito) VALUES (?, 'Luz', ?, ?)",
              {c.data, c.debito, c.credito});
    expected << QString::fromUtf8(c.cells).section('|', 0, 0) + "|Luz|" +
                    QString::fromUtf8(c.cells).section('|', 1);
  }
  EXPECT_EQ(shown(report()), expected);
}

// Each amount is added as its cell shows it; an empty or unreadable one adds nothing, while the
// other amount of its row still counts. A sum that would leave the currency range keeps its
// value, and a balance that would leave it shows no cell; the report tells that either happened.
TEST_F(CashBookReportTest, AddsTheShownAmountsAndTellsWhenASumLeavesTheRange) {
  movement("2026/12/14", "a", "100,004", "0,00");
  movement("2026/12/14", "b", "200,00", "abc");
  movement("2026/12/13", "c", "", "100,005");
  movement("2026/12/14", "d", "0,00", "0,00");
  std::shared_ptr<reports::CashBookReport> sums = report();
  int rowsDone = 0;
  sums->addUp([&](int row) { rowsDone = row; });
  EXPECT_EQ(rowsDone, 4);
  EXPECT_EQ(shown(sums)[2], "13/12/2026|c||100,01|100,01 C");
  EXPECT_EQ(reports::totalsText(sums->debits(), sums->credits()),
            "DÉBITO: R$ 300,00 - CRÉDITO: R$ 100,01  -  SALDO: -R$ 199,99");
  EXPECT_FALSE(sums->leftTheRange());

  const struct {
    const char* debito;
    const char* credito;
    const char* lastRow;
  } outOfRange[] = {
      // the credits' sum
      {"0,00", "900.000.000.000.000,00",
       "14/12/2026|e|0,00|900.000.000.000.000,00|"
       "900.000.000.000.000,00 C"},
      // the row's own balance
      {"-900.000.000.000.000,00", "900.000.000.000.000,00",
       "14/12/2026|e|-900.000.000.000.000,00|900.000.000.000.000,00|"},
  };
  for (const auto& c : outOfRange) {
    data.exec("DELETE FROM pagar");
    movement("2026/12/14", "a", "0,00", "900.000.000.000.000,00");
    movement("2026/12/14", "e", c.debito, c.credito);
    sums = report();
    sums->addUp();
    EXPECT_TRUE(sums->leftTheRange()) << c.debito;
    EXPECT_EQ(shown(sums).last(), c.lastRow);
    EXPECT_EQ(sums->credits(),
              currency::Currency::parseBrazilian(QStringView(u"900.000.000.000.000,00")));
  }
}

}  // namespace
