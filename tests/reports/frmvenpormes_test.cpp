/*
 * Checks the window that lists one month of movements for each tab, with a line of count and
 * totals. It opens at January of the current year, whether from the menu, the popup or
 * showMonthViewForThisYear. Changing the tab reads the month anew, so tests that alter the data
 * then move to another tab, or away and back. A year picked in the box applies only once the
 * button is pressed, which also returns to January. A month that fails leaves both the list and
 * the line empty.
 */
#include "app/reports/frmvenpormes.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

#include "app/core/database.h"
#include "app/mainwindow/frmmenuspop.h"
#include "tests/reports/analysisfixture.h"

namespace {

// An empty month has its own wording: zeros as "00,00" and one space on each side of the dash
// before SALDO, where a month with rows has two.
const QString kNoMovements =
    "0 cadastros  -  DÉBITO: R$ 00,00 - CRÉDITO: R$ 00,00 - SALDO: R$ 00,00";

// Movements of several accounts and years, not in date order; today is 2024/01/15.
class FrmVenPorMesTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    // A month lists its rows in this order, not by date. An empty credit counts as zero in the
    // row's balance, while "abc" leaves the balance cell empty.
    insert("pagar", "origem, data, descricao, debito, credito",
           {{"Caixa", "2024/01/20", "Aluguel", "50,00", "0,00"},
            {"Banco Itaú", "2024/01/05", "Venda", "0,00", "1.200,00"},
            {"Caixa", "2023/01/10", "Ano anterior", "10,00", "0,00"},
            {"Cofre", "2024/01/31", "Nada", "0,00", "0,00"},
            {"Caixa", "2024/02/29", "Bissexto", "20,00", ""},
            {"Caixa", "2024/02/10", "Estranho", "abc", "5,00"},
            {"Caixa", "2024/12/01", "Dezembro", "30,00", "0,00"}});
  }

  // The list without its hidden key, and the count and totals line.
  static QStringList shown(const frmvenpormes* w) {
    return rows(w, "lstlista", 1) << control<QLabel>(w, "lblest")->text();
  }
  // A balance is credit less debit, marked D when negative and C otherwise, so zero gets C. The
  // line sums the columns: 1.200,00 - 50,00 = 1.150,00.
  static const QStringList& januaryOf2024() {
    static const QStringList shownRows{
        "20/01/2024|Aluguel|50,00|0,00|-50,00 D", "05/01/2024|Venda|0,00|1.200,00|1.200,00 C",
        "31/01/2024|Nada|0,00|0,00|0,00 C",
        "3 cadastros  -  DÉBITO: R$ 50,00 - CRÉDITO: R$ 1.200,00  -  SALDO: R$ 1.150,00"};
    return shownRows;
  }
};

TEST_F(FrmVenPorMesTest, TheMenuAndThePopupShowJanuaryOfThisYear) {
  frmvenpormes* w = shownBy<frmvenpormes>("mnuviscontmespagar");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Visualizando tesmarin separadas por mês - ano de 2024");
  auto* year = control<QComboBox>(w, "cboano");
  EXPECT_EQ(year->currentText(), "2024");
  ASSERT_EQ(year->count(), 151);
  EXPECT_EQ(year->itemText(150), "2150");
  EXPECT_EQ(control<QLabel>(w, "lbltipo")->text(), "pagar");
  EXPECT_TRUE(control<QLabel>(w, "lbltipo")->isHidden());
  EXPECT_EQ(control<QTabWidget>(w, "meses")->currentIndex(), 0);
  EXPECT_EQ(control<QTabWidget>(w, "meses")->tabText(2), "Março");
  EXPECT_EQ(shown(w), januaryOf2024());

  // Elsewhere in another year, the popup item brings it back to January of this year.
  year->setFocus();
  QTest::keyClick(year, Qt::Key_Up);
  click(w, "cmdverificar");
  clickTab(w, "meses", 4);
  control<QAction>(&forms::shared<frmmenuspop>(), "popvenpormes")->trigger();
  EXPECT_EQ(forms::loadedInstance<frmvenpormes>(), w);
  EXPECT_EQ(w->windowTitle(), "Visualizando tesmarin separadas por mês - ano de 2024");
  EXPECT_EQ(year->currentText(), "2024");
  EXPECT_EQ(control<QTabWidget>(w, "meses")->currentIndex(), 0);
  EXPECT_EQ(shown(w), januaryOf2024());
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrmVenPorMesTest, EachTabListsItsMonthOfTheAppliedYear) {
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  clickTab(w, "meses", 1);
  // The row with "abc" still counts, and its credit of 5,00 enters the totals: 5,00 - 20,00 =
  // -15,00, with the sign before R$.
  EXPECT_EQ(
      shown(w),
      (QStringList{"29/02/2024|Bissexto|20,00||-20,00 D", "10/02/2024|Estranho|abc|5,00|",
                   "2 cadastros  -  DÉBITO: R$ 20,00 - CRÉDITO: R$ 5,00  -  SALDO: -R$ 15,00"}));
  clickTab(w, "meses", 2);
  EXPECT_EQ(shown(w), QStringList{kNoMovements});
  clickTab(w, "meses", 11);
  EXPECT_EQ(shown(w).first(), "01/12/2024|Dezembro|30,00|0,00|-30,00 D");

  // A year picked in the box changes nothing until the button applies it.
  auto* year = control<QComboBox>(w, "cboano");
  year->setFocus();
  QTest::keyClicks(year, "21");
  // One step up gives 2023 only if the typed "21" was ignored and the box still stood at 2024.
  QTest::keyClick(year, Qt::Key_Up);
  EXPECT_EQ(year->currentText(), "2023");
  clickTab(w, "meses", 0);
  EXPECT_EQ(shown(w), januaryOf2024());
  // Moves off January, so that finding tab 0 current afterwards shows that the button goes back to
  // it.
  clickTab(w, "meses", 1);
  click(w, "cmdverificar");
  EXPECT_EQ(w->windowTitle(), "Visualizando contas a pagar separadas por mês - ano de 2023");
  EXPECT_EQ(control<QTabWidget>(w, "meses")->currentIndex(), 0);
  EXPECT_EQ(
      shown(w),
      (QStringList{"10/01/2023|Ano anterior|10,00|0,00|-10,00 D",
                   "1 cadastros  -  DÉBITO: R$ 10,00 - CRÉDITO: R$ 0,00  -  SALDO: -R$ 10,00"}));
  clickTab(w, "meses", 1);
  EXPECT_EQ(shown(w), QStringList{kNoMovements});
  EXPECT_EQ(boxes.count(), 0);
}

// A screen reader choosing a tab lists that tab's month, as a click does.
TEST_F(FrmVenPorMesTest, ATabChosenThroughAScreenReaderListsItsMonth) {
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  pressTabForScreenReader(w, "meses", 1);
  EXPECT_EQ(control<QTabWidget>(w, "meses")->currentIndex(), 1);
  EXPECT_EQ(shown(w).first(), "29/02/2024|Bissexto|20,00||-20,00 D");
  pressTabForScreenReader(w, "meses", 0);
  EXPECT_EQ(shown(w), januaryOf2024());
}

TEST_F(FrmVenPorMesTest, WhatIsWrittenMeanwhileShowsAtTheNextMonth) {
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  insert("pagar", "origem, data, descricao, debito, credito",
         {{"Caixa", "2024/02/15", "Nova", "1,00", "0,00"}});
  // The row was written after the window opened and shows because the month is read when its tab
  // is chosen. It comes last as the newest in the table, though the 15th precedes the 29th.
  clickTab(w, "meses", 1);
  EXPECT_EQ(rows(w, "lstlista", 1).last(), "15/02/2024|Nova|1,00|0,00|-1,00 D");

  // An edit saved by another window, which opens the data file afresh first.
  database::reopen();
  data.exec("UPDATE pagar SET descricao = 'Aluguel pago' WHERE descricao = 'Aluguel'");
  clickTab(w, "meses", 0);
  EXPECT_EQ(rows(w, "lstlista", 1).first(), "20/01/2024|Aluguel pago|50,00|0,00|-50,00 D");
}

// Another copy of the program restored a backup: the next month shown is read from it.
TEST_F(FrmVenPorMesTest, AMonthShownAfterAnotherCopyRestoredABackupIsTheBackups) {
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  QTemporaryDir elsewhere;
  const QString backup = elsewhere.filePath("backup.tesmobd");
  TestDataFile::makeOther(
      backup, {"INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES "
               "('Caixa', '2024/01/03', 'Restaurada', '0,00', '77,00')"});
  data.replaceElsewhere(backup);
  // January is already the current tab, so the test goes to February and back to have it read
  // again.
  clickTab(w, "meses", 1);
  clickTab(w, "meses", 0);
  EXPECT_EQ(shown(w), (QStringList{"03/01/2024|Restaurada|0,00|77,00|77,00 C",
                                   "1 cadastros  -  DÉBITO: R$ 0,00 - CRÉDITO: R$ 77,00  -  "
                                   "SALDO: R$ 77,00"}));
  EXPECT_EQ(boxes.count(), 0);
}

// Sums out of the currency's range are a failure of the month, not cells left empty.
TEST_F(FrmVenPorMesTest, AMonthWhoseSumsLeaveTheRangeIsToldAsAFailure) {
  const char* huge = "900.000.000.000.000,00";
  // A 64-bit currency with four decimals ends near 922 trillion, so 900 trillion fits and 1.800
  // trillion does not. The first case reaches that by adding two credits, 900 + 900, the second
  // within one row, 900 - (-900).
  const struct {
    const char* debito;
    const char* credito;
  } cases[] = {
      {"0,00", huge},                     // the credits' total
      {"-900.000.000.000.000,00", huge},  // a row's own balance
  };
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  for (const auto& c : cases) {
    data.exec("DELETE FROM pagar WHERE data LIKE '2024/03/%'");
    insert("pagar", "origem, data, descricao, debito, credito",
           {{"Caixa", "2024/03/01", "Grande", "0,00", huge},
            {"Caixa", "2024/03/02", "Maior", c.debito, c.credito}});
    boxes.clear();
    clickTab(w, "meses", 2);
    ASSERT_EQ(boxes.count(), 1) << c.debito;
    EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: Estouro");
    // Grande is in range by itself, but it must not stay listed once the month has failed.
    EXPECT_EQ(shown(w), QStringList{""});
    // Leaves March, so that the next case's click is again a change of tab.
    clickTab(w, "meses", 0);
  }
}

TEST_F(FrmVenPorMesTest, AFailingQueryIsToldAndTheWindowStaysUsable) {
  showMonthViewForThisYear();
  frmvenpormes* w = forms::loadedInstance<frmvenpormes>();
  data.exec("ALTER TABLE pagar RENAME TO pagar_fora");
  // January is on show when this query fails, and its rows must not remain under February's tab.
  clickTab(w, "meses", 1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: no such table: pagar");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(shown(w), QStringList{""});  // neither rows nor an empty month's line

  data.exec("ALTER TABLE pagar_fora RENAME TO pagar");
  clickTab(w, "meses", 0);
  EXPECT_EQ(shown(w), januaryOf2024());
  EXPECT_EQ(boxes.count(), 1);
}

}  // namespace
