// The cash-book report between two dates: its window and the report it puts in the viewer.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/registerreports.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "tests/reports/reportsfixture.h"

namespace {

// Fills in the period window as a user would, clicks its view button, and checks either the report
// viewer or the message that came instead. The five movements straddle the period 2026/12/01 to
// 2026/12/14: one lies the day before it, one the day after, and two exactly on its bounds. A
// successful report closes the period window, so a test must open it again before the next view
// call, while a refused one leaves it open for another try.
class PeriodReportTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    account("Caixa");
    account("Banco Itaú");
    movement("2026/12/10", "Aluguel", "150,00", "100,00");
    movement("2026/11/30", "Antes", "1,00", "0,00");
    // The account is stored in capitals while the register has "Banco Itaú", so finding this row
    // takes a match that ignores case for the accented letter too. Movements given no account here
    // belong to "Caixa", as the narrowing test shows.
    movement("2026/12/01", "Venda", "0,00", "1.000,00", "BANCO ITAÚ");
    movement("2026/12/14", "Luz", "300,00", "0,00");
    movement("2026/12/15", "Depois", "2,00", "0,00");
  }

  frmconfrelatorio& window() {
    frmconfrelatorio* found = forms::loadedInstance<frmconfrelatorio>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  QComboBox* accounts() { return child<QComboBox>(window(), "cbobanco"); }
  // Chooses the account and the dates and clicks "Visualizar na tela".
  void view(const QString& account, const QString& start, const QString& end) {
    // Sets the text directly instead of picking an item, so a test can give a name in other letter
    // case or one that is not listed.
    accounts()->setEditText(account);
    child<controls::DateField>(window(), "cbodatainicialp")->setValue(start);
    child<controls::DateField>(window(), "cbodatafinalp")->setValue(end);
    // After a successful report this click has closed the window, so window() and pointers to its
    // controls are no longer usable.
    QTest::mouseClick(child<controls::Button>(window(), "cmdnatelap"), Qt::LeftButton);
  }
  static QStringList items(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }
};

TEST_F(PeriodReportTest, OpeningFromTheMenuRefillsTheAccountsAndThePopupDoesNot) {
  openCashBookReportWindow(false);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "Configuração do relatório");
  EXPECT_EQ(accounts()->currentText(), "Todos");
  EXPECT_EQ(accounts()->count(), 0);

  openCashBookReportWindow(true);
  EXPECT_EQ(items(accounts()), (QStringList{"Caixa", "Banco Itaú", "Todos"}));
  EXPECT_EQ(accounts()->currentText(), "Todos");

  // An unreadable account table leaves "Todos" alone.
  data.exec("DROP TABLE banco");
  openCashBookReportWindow(true);
  // The three items from the earlier fill are gone, so the list is emptied before the table is
  // read.
  EXPECT_EQ(items(accounts()), QStringList{"Todos"});
  EXPECT_EQ(boxes.count(), 0);
}

// Every account's movements between the dates, both included, in table order, each with its
// own balance; the window closes itself once the viewer shows them.
TEST_F(PeriodReportTest, TheReportListsThePeriodWithItsLengthAndTotals) {
  openCashBookReportWindow(true);
  view("Todos", "2026/12/01", "2026/12/14");

  EXPECT_EQ(forms::loadedInstance<frmconfrelatorio>(), nullptr);
  frmrelatorio* viewer = forms::loadedInstance<frmrelatorio>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), "Relatório");
  EXPECT_EQ(labelText(*viewer, "lbltipo"), "CONTAS A PAGAR");
  // The first cell is the movement's key, so the numbers skip 2, which lies before the period.
  EXPECT_EQ(rows(*viewer, "lstpagar"), (QStringList{"1|10/12/2026|Aluguel|150,00|100,00|-50,00 D",
                                                    "3|01/12/2026|Venda|0,00|1.000,00|1.000,00 C",
                                                    "4|14/12/2026|Luz|300,00|0,00|-300,00 D"}));
  // The length is the difference between the dates, 14 - 1 = 13, although fourteen days are
  // covered.
  EXPECT_EQ(labelText(*viewer, "lblsubtitulo"),
            "Relatório gerado entre as datas de 2026/12/01 e 2026/12/14 - Período de 13 dias.");
  // Debits are 150 + 0 + 300 = 450 and credits 100 + 1.000 + 0 = 1.100, which leaves 650.
  EXPECT_EQ(labelText(*viewer, "lblgeral"),
            "Total de cadastros no período: 3 (entre 2026/12/01 e 2026/12/14)\r\n"
            "DÉBITO: R$ 450,00 - CRÉDITO: R$ 1.100,00  -  SALDO: R$ 650,00");
  EXPECT_EQ(boxes.count(), 0);
}

// An account other than "Todos" narrows the report to its movements, its name matched
// ignoring letter case, accents counting.
TEST_F(PeriodReportTest, AChosenAccountNarrowsTheReport) {
  const struct {
    const char* account;
    QStringList keys;
  } cases[] = {
      {"banco itaú", {"3"}},
      {"CAIXA", {"1", "4"}},
      {"TODOS", {"1", "3", "4"}},
  };
  for (const auto& c : cases) {
    // Each successful view closes the window, so every case opens it again.
    openCashBookReportWindow(true);
    view(c.account, "2026/12/01", "2026/12/14");
    QStringList keys;
    for (const QString& row : rows(forms::shared<frmrelatorio>(), "lstpagar"))
      keys << row.section('|', 0, 0);
    EXPECT_EQ(keys, c.keys) << c.account;
  }
  openCashBookReportWindow(true);
  // Without the accent the name matches no account's movements, which gives the same "Info"
  // message as an empty period.
  view("banco itau", "2026/12/01", "2026/12/14");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().title, "Info");
}

TEST_F(PeriodReportTest, OneDayAndANegativeBalance) {
  openCashBookReportWindow(true);
  view("Todos", "2026/12/14", "2026/12/14");
  // The viewer is already loaded by the report, so shared() hands back that window.
  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  EXPECT_EQ(labelText(viewer, "lblsubtitulo"),
            "Relatório gerado entre as datas de 2026/12/14 e 2026/12/14 - Período de 0 dias.");
  // The minus sign stands before the currency: 0 - 300 is written "-R$ 300,00".
  EXPECT_EQ(labelText(viewer, "lblgeral"),
            "Total de cadastros no período: 1 (entre 2026/12/14 e 2026/12/14)\r\n"
            "DÉBITO: R$ 300,00 - CRÉDITO: R$ 0,00  -  SALDO: -R$ 300,00");
}

// Each message leaves the window open with what was chosen; the viewer keeps its report, except
// that a missing date zeroes its totals line.
TEST_F(PeriodReportTest, MissingDatesAnEmptyPeriodAndAFailingQueryEachTellWhy) {
  customer({"Ana", " ", "", " ", " ", " ", " ", " ", " ", " ", " "});
  // Puts a customers report in the viewer first, so that a refused cash-book report which touched
  // its caption or rows would show.
  reports::retcliente();
  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  const QStringList customers = rows(viewer, "lstclientes");

  // Dates in reverse order are neither swapped nor refused; they simply find nothing. The case
  // that closes the connection has to stay last, because nothing in the loop opens it again.
  const struct {
    const char* start;
    const char* end;
    bool closeConnection;
    const char* prompt;
    int icon;
    const char* title;
  } cases[] = {
      {"", "2026/12/14", false, "A data inicial e a data final devem ser definidas!",
       msgbox::vbExclamation, "Erro"},
      {"2026/12/01", "", false, "A data inicial e a data final devem ser definidas!",
       msgbox::vbExclamation, "Erro"},
      {"2026/12/14", "2026/12/01", false,
       "A pesquisa não retornou resultados, verifique se existem realmente cadastros entre as "
       "datas definidas",
       msgbox::vbInformation, "Info"},
      {"2026/12/01", "2026/12/14", true,
       "Ocorreu o seguinte erro: A operação não é permitida quando o objeto está fechado.",
       msgbox::vbCritical, "Erro"},
  };
  // Opened once for all cases, since none of them closes it.
  openCashBookReportWindow(true);
  for (const auto& c : cases) {
    boxes.clear();
    if (c.closeConnection) ModfuncBasicas::conexao()->close();
    view("Caixa", c.start, c.end);
    ASSERT_EQ(boxes.count(), 1) << c.prompt;
    EXPECT_EQ(boxes.last().prompt, c.prompt);
    EXPECT_EQ(boxes.last().icon(), c.icon);
    EXPECT_EQ(boxes.last().title, c.title);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(accounts()->currentText(), "Caixa");
    EXPECT_EQ(viewer.windowTitle(), "Relatório de clientes");
    EXPECT_EQ(rows(viewer, "lstclientes"), customers);
  }
  // The two missing-date cases wrote this line and the two later ones left it alone. Its zeros are
  // written "00,00", unlike the "0,00" of computed totals.
  EXPECT_EQ(labelText(viewer, "lblgeral"),
            "0 cadastros  -  DÉBITO: R$ 00,00  -  CRÉDITO: R$ 00,00  -  SALDO: R$ 00,00");
}

// A day typed only in part is no date: it is told as missing rather than queried.
TEST_F(PeriodReportTest, ADateTypedInPartCountsAsMissing) {
  openCashBookReportWindow(true);
  auto* start = child<controls::DateField>(window(), "cbodatainicialp");
  start->editor()->setFocus();
  // Types the day and month only, leaving the year open.
  QTest::keyClicks(start->editor(), "0112");
  // The field's value is not empty at this point, so a check for an empty string alone would let
  // the partial date through.
  ASSERT_FALSE(start->value().isEmpty());
  child<controls::DateField>(window(), "cbodatafinalp")->setValue("2026/12/14");
  QTest::mouseClick(child<controls::Button>(window(), "cmdnatelap"), Qt::LeftButton);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "A data inicial e a data final devem ser definidas!");
}

// Without a viewer, a missing date loads it hidden to zero its totals line.
TEST_F(PeriodReportTest, AMissingDateLoadsTheViewerHidden) {
  openCashBookReportWindow(true);
  view("Todos", "2026/12/01", "");
  frmrelatorio* viewer = forms::loadedInstance<frmrelatorio>();
  ASSERT_NE(viewer, nullptr);
  // Loaded but not shown: loadedInstance finds the window although the user sees only the message.
  EXPECT_FALSE(viewer->isVisible());
  EXPECT_TRUE(labelText(*viewer, "lblgeral").startsWith("0 cadastros  -  DÉBITO: R$ 00,00"));
}

}  // namespace
