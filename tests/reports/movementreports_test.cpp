// The day, month and year movement reports in the movement window.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "app/core/config.h"
#include "app/core/frmcarregando.h"
#include "app/reports/frmmovimento.h"
#include "app/reports/movementreports.h"
#include "platform/controls/button.h"
#include "tests/reports/reportsfixture.h"

namespace {

using reportsource::MovementPeriod;

// Runs each movement report over six fixed movements and reads the result back from the window's
// list, caption and statistics label. The rows are placed so that each period selects a different
// set: three for the day 2026/12/14, four for December, five for 2026, with one row from 2025 that
// none of them may list. The run helper shows a report and returns the loaded window, which later
// runs reuse until it is closed. Tests that need another day move the fixed clock before running
// again.
class MovementReportsTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // Table order is not date order.
    movement("2026/12/14", "Aluguel", "100,00", "0,00");
    movement("2026/01/31", "Janeiro", "5,00", "0,00");
    movement("2026/12/14", "Venda", "0,00", "1.000,00", "Banco");
    movement("2025/12/14", "Ano passado", "7,00", "0,00");
    movement("2026/12/01", "Primeiro do mês", "0,00", "0,00");
    movement("2026/12/14", "Luz", "50,00", "0,00");
  }

  frmmovimento& run(MovementPeriod period) {
    reports::showMovementReport(period);
    // EXPECT is used because googletest's ASSERT macros only work in functions that return void,
    // and this one returns a reference.
    frmmovimento* window = forms::loadedInstance<frmmovimento>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The listed descriptions.
  static QStringList descriptions(frmmovimento& window) {
    QStringList texts;
    // Cells are joined with '|' and counted from 0, so "1|14/12/2026|Aluguel|100,00|..." gives
    // "Aluguel".
    for (const QString& row : rows(window, "lstpagar")) texts << row.section('|', 2, 2);
    return texts;
  }
};

TEST_F(MovementReportsTest, TheDayReportListsTodaysMovementsWithTheirBalancesAndTotals) {
  frmmovimento& window = run(MovementPeriod::Day);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Movimento do dia de contas a pagar");
  // The first cell is the movement's position in the table, not in the report: 1, 3 and 6. The
  // balance is credit minus debit, row by row and not running: 0,00 - 100,00 gives "-100,00 D",
  // and 1.000,00 - 0,00 gives "1.000,00 C".
  EXPECT_EQ(rows(window, "lstpagar"), (QStringList{"1|14/12/2026|Aluguel|100,00|0,00|-100,00 D",
                                                   "3|14/12/2026|Venda|0,00|1.000,00|1.000,00 C",
                                                   "6|14/12/2026|Luz|50,00|0,00|-50,00 D"}));
  // Debits are 100 + 50 = 150 and credits 1.000, so the balance is 850.
  EXPECT_EQ(labelText(window, "lblpagarest"),
            "Total de cadastros hoje (2026/12/14) 3 cadastros \r\n"
            "DÉBITO: R$ 150,00 - CRÉDITO: R$ 1.000,00  -  SALDO: R$ 850,00");
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
  EXPECT_EQ(boxes.count(), 0);
}

// The month and year reports sort by date in the direction of `Ordem`, read at every run;
// rows of one date keep table order.
TEST_F(MovementReportsTest, MonthAndYearSelectTheirPeriodInTheDirectionOfOrdem) {
  const QStringList monthAscending{"Primeiro do mês", "Aluguel", "Venda", "Luz"};
  // Not the ascending list reversed: the three rows of the 14th stay in table order and only
  // "Primeiro do mês" moves to the end.
  const QStringList monthDescending{"Aluguel", "Venda", "Luz", "Primeiro do mês"};
  // This run comes before the test saves any Ordem, and it lists ascending.
  EXPECT_EQ(descriptions(run(MovementPeriod::Month)), monthAscending);
  const struct {
    const char* ordem;
    MovementPeriod period;
    QStringList listed;
  } cases[] = {
      {"desc", MovementPeriod::Month, monthDescending},
      {"DeSc", MovementPeriod::Year, monthDescending + QStringList{"Janeiro"}},
      {"ASC", MovementPeriod::Year, QStringList{"Janeiro"} + monthAscending},
      {"DESC; DROP TABLE pagar", MovementPeriod::Month, monthAscending},
  };
  for (const auto& c : cases) {
    // Letter case does not matter, as "DeSc" shows. A value that merely begins with DESC counts as
    // ascending, and its text must not reach the query; the day report after the loop still finds
    // the table.
    config::save(config::Ordem, c.ordem);
    EXPECT_EQ(descriptions(run(c.period)), c.listed) << c.ordem;
  }
  // The day report asks for no order.
  EXPECT_EQ(descriptions(run(MovementPeriod::Day)), (QStringList{"Aluguel", "Venda", "Luz"}));
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MovementReportsTest, EachPeriodHasItsCaptionAndStatisticsLead) {
  const struct {
    MovementPeriod period;
    const char* caption;
    const char* firstLine;
  } cases[] = {
      {MovementPeriod::Month, "Movimento do mês de contas a pagar",
       "Total de cadastros neste mês (dezembro) 4 cadastros "},
      {MovementPeriod::Year, "Movimento do ano de contas a pagar",
       "Total de cadastros neste ano (2026) 5 cadastros "},
  };
  for (const auto& c : cases) {
    frmmovimento& window = run(c.period);
    EXPECT_EQ(window.windowTitle(), c.caption);
    // Only the text before the first line break is compared; the totals after it are left to the
    // day report's test.
    EXPECT_EQ(labelText(window, "lblpagarest").section("\r\n", 0, 0), c.firstLine);
  }
}

TEST_F(MovementReportsTest, ADayWithoutMovementsShowsTheEmptyStatistics) {
  frmmovimento& window = run(MovementPeriod::Day);
  // The clock moves on one day after a run that listed three rows, so the empty list below also
  // shows that the old rows were cleared.
  Clock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
  reports::showMovementReport(MovementPeriod::Day);
  EXPECT_EQ(window.windowTitle(), "Movimento do dia de contas a pagar");
  EXPECT_TRUE(rows(window, "lstpagar").isEmpty());
  EXPECT_EQ(labelText(window, "lblpagarest"),
            "0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0");
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MovementReportsTest, AFailingQueryIsShownAsAnErrorOverAnEmptyReport) {
  // Fills the window first; without these rows an empty list after the failure would prove
  // nothing.
  run(MovementPeriod::Month);
  ModfuncBasicas::conexao()->close();
  frmmovimento& window = run(MovementPeriod::Year);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Ocorreu o seguinte erro: A operação não é permitida quando o objeto está fechado.");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // The caption changes from month to year although the query failed, so it does not depend on the
  // result.
  EXPECT_EQ(window.windowTitle(), "Movimento do ano de contas a pagar");
  EXPECT_TRUE(rows(window, "lstpagar").isEmpty());
  EXPECT_TRUE(labelText(window, "lblpagarest").startsWith("0 cadastros  -  Total de despesas"));
}

// A run refills the open window in place; once closed, the next run opens it anew, centred,
// with only its own rows.
TEST_F(MovementReportsTest, RunsRefillTheWindowAndSairClosesIt) {
  frmmovimento& first = run(MovementPeriod::Month);
  // Moves the window off centre, so that a refill which centred it again would be noticed.
  first.move(first.pos() + QPoint(40, 30));
  const QPoint moved = first.pos();
  frmmovimento& again = run(MovementPeriod::Month);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.pos(), moved);
  EXPECT_EQ(rows(again, "lstpagar").size(), 4);

  QTest::mouseClick(child<controls::Button>(again, "cmdsair"), Qt::LeftButton);
  EXPECT_EQ(forms::loadedInstance<frmmovimento>(), nullptr);
  // Deferred deletions otherwise wait for an event loop, which the test does not run. From here on
  // the references first and again must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmmovimento& fresh = run(MovementPeriod::Day);
  EXPECT_EQ(rows(fresh, "lstpagar").size(), 3);
  const QRect screen = fresh.screen()->availableGeometry();
  // The distance is the horizontal plus the vertical offset in pixels, and 4 leaves room for
  // rounding. A window still at the moved place, 40 + 30 from the centre, would fail.
  EXPECT_LE((fresh.frameGeometry().center() - screen.center()).manhattanLength(), 4);
}

}  // namespace
