// The appointment reports: which appointments each one lists, its caption and count, a query
// that fails, and the main window's commands that run them.
#include "app/core/controlregistration.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/reports/appointmentreports.h"
#include "app/reports/frmretcompromisso.h"
#include "tests/registers/agendafixture.h"

namespace {

// The tests run the reports against a fixed day and read caption and rows back from the one shared
// view.
class AppointmentReportsTest : public AgendaTest {
 protected:
  // This replaces the base SetUp, so the day is fixed here. 29 February puts tomorrow, 2024/03/01,
  // in another month.
  void SetUp() override { fixToday(QDate(2024, 2, 29)); }
  // Null while no view is loaded, so ask again after a report or a close.
  frmretcompromisso* vista() { return forms::loadedInstance<frmretcompromisso>(); }
};

// The month report goes by the month and not the year: it lists February of 2023, 2024 and 2025
// but not 2024/03/01. The undated row matches no day or month, so it shows only under showAll,
// with an empty status.
TEST_F(AppointmentReportsTest, EachReportListsItsAppointmentsUnderItsCaptionAndCount) {
  compromisso("2024/02/29", "Hoje", "10:00", "Sala");
  compromisso("2023/02/10", "Fevereiro passado");
  compromisso("2024/03/01", "Amanhã");
  compromisso("2025/02/28", "Fevereiro que vem");
  compromisso("", "Sem data");

  // The status is the date minus today in days: 2023/02/10 lies 365 + 19 = 384 days back, hence
  // -384.
  const struct {
    void (*run)();
    QString caption;
    QStringList rows;
  } reports[] = {
      {appointmentreports::showToday,
       "Mostrando todos os compromissos de hoje - quinta-feira, 29 de fevereiro de 2024\r\n"
       "Total de compromissos: 1",
       {"29/02/2024|10:00|Hoje|Sala|0 dias"}},
      {appointmentreports::showThisMonth,
       "Mostrando todos os compromissos do mês - fevereiro\r\nTotal de compromissos: 3",
       {"29/02/2024|10:00|Hoje|Sala|0 dias", "10/02/2023||Fevereiro passado||-384 dias",
        "28/02/2025||Fevereiro que vem||365 dias"}},
      {appointmentreports::showAll,
       "Mostrando todos os compromissos \r\nTotal de compromissos: 5",
       {"29/02/2024|10:00|Hoje|Sala|0 dias", "10/02/2023||Fevereiro passado||-384 dias",
        "01/03/2024||Amanhã||1 dias", "28/02/2025||Fevereiro que vem||365 dias", "||Sem data||"}},
  };
  // One view, run after run: each report replaces what the one before it showed.
  for (const auto& report : reports) {
    SCOPED_TRACE(report.caption.toStdString());
    report.run();
    ASSERT_NE(vista(), nullptr);
    EXPECT_TRUE(vista()->isVisible());
    EXPECT_EQ(vista()->windowTitle(), "Relatórios de compromissos");
    EXPECT_EQ(topo(*vista()), report.caption);
    EXPECT_EQ(rowsOf(*vista()), report.rows);
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AppointmentReportsTest, NothingToListCountsZeroWithoutAMessage) {
  // 29 March shares today's day number but not its month, so both reports must leave it out.
  compromisso("2024/03/29", "Março");
  appointmentreports::showToday();
  EXPECT_EQ(topo(*vista()),
            "Mostrando todos os compromissos de hoje - quinta-feira, 29 de fevereiro de 2024\r\n"
            "Total de compromissos: 0");
  appointmentreports::showThisMonth();
  EXPECT_TRUE(rowsOf(*vista()).isEmpty());
  EXPECT_EQ(boxes.count(), 0);
}

// An unreadable table is told, and the caption counts what the list shows: nothing.
TEST_F(AppointmentReportsTest, AFailingQueryIsToldAndCountsZero) {
  compromisso("2024/02/29", "Hoje");
  appointmentreports::showAll();
  // A row listed first proves that the failing run clears the list, and that it was not empty all
  // along.
  ASSERT_EQ(rowsOf(*vista()).size(), 1);
  data.exec("ALTER TABLE compromisso RENAME TO compromisso_antigo");

  appointmentreports::showAll();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: no such table: compromisso");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_TRUE(rowsOf(*vista()).isEmpty());
  EXPECT_EQ(topo(*vista()), "Mostrando todos os compromissos \r\nTotal de compromissos: 0");
}

TEST_F(AppointmentReportsTest, TheToolbarClosesTheViewAndTheNextReportOpensItAgain) {
  appointmentreports::showAll();
  frmretcompromisso* first = vista();
  auto* bar = control<controls::Toolbar>(*first, "tbrbarra");
  // The signal is emitted directly to try keys that must not close the view: other case, a
  // trailing blank, an unknown key and an empty one.
  for (const char* key : {"Fechar", "FECHAR", "fechar ", "novo", ""}) emit bar->buttonClicked(key);
  EXPECT_EQ(vista(), first);

  // Closing unloads the view, so first must not be used from here on.
  clicarBotao(*first, "fechar");
  EXPECT_EQ(vista(), nullptr);
  appointmentreports::showThisMonth();
  ASSERT_NE(vista(), nullptr);
  EXPECT_TRUE(vista()->isVisible());
}

TEST_F(AppointmentReportsTest, TheMainWindowsMenuAndReportButtonRunTheReports) {
  // This fixture's SetUp does not register the controls, so it is done before the main window is
  // requested.
  ensureControlsRegistered();
  compromisso("2024/02/29", "Hoje");
  compromisso("2024/02/01", "Fevereiro");
  compromisso("2024/01/29", "Janeiro");
  frmprincipal& main = forms::shared<frmprincipal>();
  forms::showModeless(&main);

  // One row is dated today, two fall in February and three exist in all. The day report runs again
  // after the general one to show that its single row replaces the three.
  const struct {
    std::function<void()> command;
    int rows;
  } commands[] = {
      {[&] { control<QAction>(main, "mnucompdia")->trigger(); }, 1},
      {[&] { control<QAction>(main, "mnucompmes")->trigger(); }, 2},
      {[&] { control<QAction>(main, "mnuretcompgeral")->trigger(); }, 3},
      {[&] { control<QAction>(main, "mnucompdia")->trigger(); }, 1},
      {[&] {
         emit control<controls::Toolbar>(main, "tbrbarra")->buttonMenuClicked("retcompromissos");
       },
       3},
  };
  for (const auto& command : commands) {
    command.command();
    ASSERT_NE(vista(), nullptr);
    EXPECT_EQ(rowsOf(*vista()).size(), command.rows);
  }
}

}  // namespace
