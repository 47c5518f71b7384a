// The rows and totals of the cash-book report lists.
#include <gtest/gtest.h>

#include "app/reports/cashbookreport.h"
#include "tests/support/printers.h"

namespace {

TEST(CashBookReportRow, ShowsDateAmountsAndTheRowsOwnBalance) {
  const struct {
    const char* data;
    const char* debito;
    const char* credito;
    QStringList cells;  // DATA, DÉBITO, CRÉDITO, SALDO
  } cases[] = {
      {"2026/12/14", "100,00", "50,00", {"14/12/2026", "100,00", "50,00", "-50,00 D"}},
      {"2026/12/14", "0,00", "0,00", {"14/12/2026", "0,00", "0,00", "0,00 C"}},
      {"2026/12/14", "1.234,50", "0,00", {"14/12/2026", "1.234,50", "0,00", "-1.234,50 D"}},
      {"2026/12/14", "1234,5", "R$ 2.000", {"14/12/2026", "1.234,50", "2.000,00", "765,50 C"}},
      {"14-12-2026", "abc", "10,00", {"14-12-2026", "abc", "10,00", ""}},
      {"2026/02/30", "10,00", "1,2,3", {"2026/02/30", "10,00", "1,2,3", ""}},
      // An empty amount counts as zero, as in the main window's list; its cell stays empty.
      {"2026/12/14", "", "250,50", {"14/12/2026", "", "250,50", "250,50 C"}},
      {"2026/12/14", "100,00", "", {"14/12/2026", "100,00", "", "-100,00 D"}},
      {"2026/12/14", "", "", {"14/12/2026", "", "", "0,00 C"}},
      {"2026/12/14", "  ", "5", {"14/12/2026", "  ", "5,00", "5,00 C"}},
      {"2026/12/14", "", "abc", {"14/12/2026", "", "abc", ""}},
  };
  for (const auto& c : cases) {
    const controls::ListRow row = reports::cashBookRow("7", c.data, "Luz", c.debito, c.credito);
    EXPECT_EQ(row.cells, (QStringList{"7", c.cells[0], "Luz"} + c.cells.mid(1))) << c.debito;
  }
}

// Each amount is added as its cell shows it; an empty or unreadable one adds nothing, while the
// other amount of its row still counts.
TEST(CashBookReportTotals, AddTheShownAmountsAndSkipTheUnreadable) {
  const ado::Recordset movements({"código", "data", "descricao", "debito", "credito"},
                                 {1, "2026/12/14", "a", "100,004", "0,00",     //
                                  2, "2026/12/14", "b", "200,00",  "abc",      //
                                  3, "2026/12/13", "c", "",        "100,005",  //
                                  4, "2026/12/14", "d", "0,00",    "0,00"});
  int rowsDone = 0;
  const reports::CashBookReport report =
      reports::cashBookReport(movements, [&](int row) { rowsDone = row; });
  ASSERT_EQ(report.rows.size(), 4u);
  EXPECT_EQ(rowsDone, 4);
  EXPECT_EQ(report.rows[1].cells, (QStringList{"2", "14/12/2026", "b", "200,00", "abc", ""}));
  EXPECT_EQ(report.rows[2].cells,
            (QStringList{"3", "13/12/2026", "c", "", "100,01", "100,01 C"}));
  EXPECT_EQ(report.debits, currency::Currency::fromUnits(3000000));
  EXPECT_EQ(report.credits, currency::Currency::fromUnits(1000100));
  EXPECT_EQ(reports::totalsText(report.debits, report.credits),
            "DÉBITO: R$ 300,00 - CRÉDITO: R$ 100,01  -  SALDO: -R$ 199,99");
}

}  // namespace
