/*
 * Checks the window that compares debits with credits for each account over all dates, a range, a
 * day, a month or a year. The tests choose a tab and a period, press the tab's button and read its
 * list and totals label. Each account gets a row made of the movements that bear its name in any
 * letter case, and the totals count a movement once even when two accounts share it. A refused or
 * failed consultation leaves the earlier list in place.
 */
#include "app/reports/frmrelacaodesluc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>

#include "app/core/frmcarregando.h"
#include "platform/hosting/controlsite.h"
#include "tests/reports/analysisfixture.h"

namespace {

// Two accounts whose names differ only in letter case, one without movements, movements under
// other letter cases of their account's name, one of an account that is gone, amounts empty and
// unreadable; today is 2024/01/15.
class FrmRelacaoDeslucTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    insert("banco", "banco", {{"Caixa"}, {"Banco Itaú"}, {"CAIXA"}, {"Poupança"}});
    // A movement under "caixa" counts for both Caixa and CAIXA. The 999,00 of the account that is
    // gone must appear nowhere, not even in the totals. The empty debit and the credit "abc" count
    // as zero.
    insert("pagar", "origem, data, debito, credito",
           {{"Caixa", "2024/01/10", "100,00", "0,00"},
            {"caixa", "2024/01/15", "0,00", "30,00"},
            {"Banco Itaú", "2024/01/10", "0,00", "1.000,50"},
            {"BANCO ITAÚ", "2024/02/29", "70,00", "0,00"},
            {"Banco Itaú", "2023/12/31", "5,00", "abc"},
            {"Conta removida", "2024/01/10", "999,00", "0,00"},
            {"Caixa", "2025/03/01", "", "10,00"}});
  }

  frmrelacaodesluc& window() { return open<frmrelacaodesluc>(); }

  // Clicks the day cell showing `day` in the calendar of the day tab.
  static void clickDay(const QWidget* w, const QString& day) {
    // The first cell with the right text is clicked and ends the search. If none has it, the
    // failure is recorded but the test goes on, since ADD_FAILURE is not fatal.
    for (QLabel* cell : control(w, "caldia")->findChildren<QLabel*>())
      if (cell->objectName().startsWith("Casa(") && cell->text() == day)
        return QTest::mouseClick(cell, Qt::LeftButton);
    ADD_FAILURE() << "no day " << day.toStdString();
  }
};

TEST_F(FrmRelacaoDeslucTest, TheMenuOpensItOnTheYearTabAndAgainOnlyRaisesIt) {
  frmrelacaodesluc* w = shownBy<frmrelacaodesluc>("mnugastoslucros");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Relação de lucros x despesas");
  auto* tabs = control<QTabWidget>(w, "XTab1");
  EXPECT_EQ(tabs->currentIndex(), 3);
  QStringList titles;
  for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
  EXPECT_EQ(titles, (QStringList{"Relação Geral", "Por dia", "Por mês", "Por ano"}));
  EXPECT_TRUE(control<QRadioButton>(w, "optgeral")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(w, "optmes_0")->isChecked());
  EXPECT_EQ(control<QRadioButton>(w, "optmes_11")->text(), "Dezembro");
  EXPECT_EQ(
      control<controls::ListView>(w, "lstmes")->columns(),
      (QStringList{"Banco|3422|left", "Débito|3422|left", "Crédito|3422|left", "Saldo|3422|left"}));

  // Fills a list and moves to another tab and month, so the second opening would have something to
  // lose if it set the window up anew.
  click(w, "cmdveranual");
  clickTab(w, "XTab1", 2);
  control<QRadioButton>(w, "optmes_5")->click();
  EXPECT_EQ(shownBy<frmrelacaodesluc>("mnugastoslucros"), w);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_TRUE(control<QRadioButton>(w, "optmes_5")->isChecked());
  EXPECT_EQ(rows(w, "lstano").size(), 4);
}

TEST_F(FrmRelacaoDeslucTest, TheYearBoxesOfferTheYearsAndRefuseTyping) {
  frmrelacaodesluc& w = window();
  for (const char* name : {"cboano3", "cboano4"}) {
    SCOPED_TRACE(name);
    auto* box = control<QComboBox>(&w, name);
    EXPECT_EQ(box->currentText(), "2024");
    // From 2000 to 2500 with both ends counted: 2500 - 2000 + 1 = 501.
    ASSERT_EQ(box->count(), 501);
    EXPECT_EQ(box->itemText(0), "2000");
    EXPECT_EQ(box->itemText(500), "2500");
    box->setFocus();
    // In a plain combo box typed characters search the list, and "21" would jump to 2100. Here
    // only the arrow keys and the popup list may change the year.
    QTest::keyClicks(box, "21");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->currentText(), "2024");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "2025");
    box->showPopup();
    QTest::keyClick(box->view(), Qt::Key_End);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "2500");
  }
}

TEST_F(FrmRelacaoDeslucTest, EachTabComparesEveryAccountOverItsPeriod) {
  frmrelacaodesluc& w = window();
  const QStringList zero{"Poupança|R$ 0,00|R$ 0,00|R$ 0,00"};
  // The order matters, as all cases share one window: today's case needs a calendar not yet
  // clicked, so it comes before the one that clicks day 10. The February case finds its 70,00 on
  // the 29th, and the one for this year must leave out the 10,00 of 2025.
  const struct {
    const char* what;
    int tab;
    std::function<void()> choose;
    const char* button;
    const char* list;
    const char* label;
    QStringList rows;
    // The totals add movements, not rows. Over all dates the rows' debits come to 100,00 + 75,00 +
    // 100,00 = 275,00, but Caixa and CAIXA show the same 100,00, so the total is 175,00. The
    // balance is 1.040,50 - 175,00 = 865,50. A negative balance has its sign before R$ here and
    // after it in the rows.
    QString totals;
  } cases[] = {
      {"all dates", 0, [] {}, "cmdvergeral", "lstgeral", "lblgeral",
       QStringList{"Caixa|R$ 100,00|R$ 40,00|R$ -60,00",
                   "Banco Itaú|R$ 75,00|R$ 1.000,50|R$ 925,50",
                   "CAIXA|R$ 100,00|R$ 40,00|R$ -60,00"} +
           zero,
       "DÉBITO: R$ 175,00 - CRÉDITO: R$ 1.040,50\r\nSALDO: R$ 865,50"},
      {"a range given backwards", 0,
       [&] {
         // The bounds must be swapped. The 30,00 of 15/01/2024 then falls outside and the 5,00 of
         // 31/12/2023 inside, so the debits are 100,00 + 5,00 = 105,00.
         control<QRadioButton>(&w, "optentredatas")->click();
         typeDate(&w, "cbodata1", "12012024");
         typeDate(&w, "cbodata2", "01122023");
       },
       "cmdvergeral", "lstgeral", "lblgeral",
       QStringList{"Caixa|R$ 100,00|R$ 0,00|R$ -100,00", "Banco Itaú|R$ 5,00|R$ 1.000,50|R$ 995,50",
                   "CAIXA|R$ 100,00|R$ 0,00|R$ -100,00"} +
           zero,
       "DÉBITO: R$ 105,00 - CRÉDITO: R$ 1.000,50\r\nSALDO: R$ 895,50"},
      {"today before any click", 1, [] {}, "cmdverdiario", "lstdia", "lbldia",
       QStringList{"Caixa|R$ 0,00|R$ 30,00|R$ 30,00", "Banco Itaú|R$ 0,00|R$ 0,00|R$ 0,00",
                   "CAIXA|R$ 0,00|R$ 30,00|R$ 30,00"} +
           zero,
       "DÉBITO: R$ 0,00 - CRÉDITO: R$ 30,00\r\nSALDO: R$ 30,00"},
      {"a day clicked", 1, [&] { clickDay(&w, "10"); }, "cmdverdiario", "lstdia", "lbldia",
       QStringList{"Caixa|R$ 100,00|R$ 0,00|R$ -100,00",
                   "Banco Itaú|R$ 0,00|R$ 1.000,50|R$ 1.000,50",
                   "CAIXA|R$ 100,00|R$ 0,00|R$ -100,00"} +
           zero,
       "DÉBITO: R$ 100,00 - CRÉDITO: R$ 1.000,50\r\nSALDO: R$ 900,50"},
      {"February of a leap year", 2, [&] { control<QRadioButton>(&w, "optmes_1")->click(); },
       "cmdvermensal", "lstmes", "lblmes",
       QStringList{"Caixa|R$ 0,00|R$ 0,00|R$ 0,00", "Banco Itaú|R$ 70,00|R$ 0,00|R$ -70,00",
                   "CAIXA|R$ 0,00|R$ 0,00|R$ 0,00"} +
           zero,
       "DÉBITO: R$ 70,00 - CRÉDITO: R$ 0,00\r\nSALDO: -R$ 70,00"},
      {"this year", 3, [] {}, "cmdveranual", "lstano", "lblano",
       QStringList{"Caixa|R$ 100,00|R$ 30,00|R$ -70,00",
                   "Banco Itaú|R$ 70,00|R$ 1.000,50|R$ 930,50",
                   "CAIXA|R$ 100,00|R$ 30,00|R$ -70,00"} +
           zero,
       "DÉBITO: R$ 170,00 - CRÉDITO: R$ 1.030,50\r\nSALDO: R$ 860,50"},
      {"the year before", 3,
       [&] {
         // One step up from 2024 is 2023, whose only movement is the debit of 5,00.
         auto* box = control<QComboBox>(&w, "cboano4");
         box->setFocus();
         QTest::keyClick(box, Qt::Key_Up);
       },
       "cmdveranual", "lstano", "lblano",
       QStringList{"Caixa|R$ 0,00|R$ 0,00|R$ 0,00", "Banco Itaú|R$ 5,00|R$ 0,00|R$ -5,00",
                   "CAIXA|R$ 0,00|R$ 0,00|R$ 0,00"} +
           zero,
       "DÉBITO: R$ 5,00 - CRÉDITO: R$ 0,00\r\nSALDO: -R$ 5,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clickTab(&w, "XTab1", c.tab);
    c.choose();
    // Twice: the list is filled anew, never added to.
    click(&w, c.button);
    click(&w, c.button);
    EXPECT_EQ(rows(&w, c.list), c.rows);
    EXPECT_EQ(control<QLabel>(&w, c.label)->text(), c.totals);
  }
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
}

TEST_F(FrmRelacaoDeslucTest, AMissingDateOrNoAccountIsToldAndTheListKept) {
  frmrelacaodesluc& w = window();
  clickTab(&w, "XTab1", 0);
  click(&w, "cmdvergeral");
  // Kept from before the two refusals, to show at the end that neither touched the list or the
  // totals.
  const QStringList before = rows(&w, "lstgeral");
  const QString totals = control<QLabel>(&w, "lblgeral")->text();

  control<QRadioButton>(&w, "optentredatas")->click();
  typeDate(&w, "cbodata1", "01012024");
  // Without its year the date counts as not filled in, and the consultation is refused.
  typeDate(&w, "cbodata2", "3101");  // a day typed only in part
  click(&w, "cmdvergeral");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "As data inicial e a data final devem ser preenchidas!");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");

  data.exec("DELETE FROM banco");
  // Back to all dates, so that the half-typed one plays no part in the next refusal.
  control<QRadioButton>(&w, "optgeral")->click();
  click(&w, "cmdvergeral");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, "Não há nenhum banco cadastrado!");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(rows(&w, "lstgeral"), before);
  EXPECT_EQ(control<QLabel>(&w, "lblgeral")->text(), totals);
}

TEST_F(FrmRelacaoDeslucTest, AFailingQueryIsToldAndTheWindowStaysUsable) {
  frmrelacaodesluc& w = window();
  click(&w, "cmdveranual");
  const QStringList before = rows(&w, "lstano");
  data.exec("ALTER TABLE pagar RENAME TO pagar_fora");
  click(&w, "cmdveranual");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: no such table: pagar");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // The form must be unloaded on the failing path as well as on the normal one.
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
  EXPECT_EQ(rows(&w, "lstano"), before);

  data.exec("ALTER TABLE pagar_fora RENAME TO pagar");
  data.exec("UPDATE pagar SET debito = '1,00' WHERE data = '2024/01/10'");
  // The same button reads the table afresh: Caixa's debit is now 1,00, and 30,00 - 1,00 = 29,00.
  click(&w, "cmdveranual");
  EXPECT_EQ(rows(&w, "lstano").first(), "Caixa|R$ 1,00|R$ 30,00|R$ 29,00");
  EXPECT_EQ(boxes.count(), 1);
}

}  // namespace
