/*
 * Drives the expenses and income window through its own controls and checks the lists, totals and
 * message boxes that result. The fixture fills the tables before every test, the two openers show
 * one shared window with a panel for each side, and the helpers pick items, click options and read
 * labels. A consultation goes by the option checked at the time, fills the panel's list and writes
 * its total. The sort order is kept outside the window and outlives it, so tests that compare
 * lists of several rows choose it first.
 */
#include "app/reports/frmgerenciamento.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>

#include "tests/reports/analysisfixture.h"

namespace {

// Suppliers, customers and accounts, and expenses and income whose names and statuses come in
// other letter cases, statuses holding "%" and "_", equal dates, amounts of ten and four
// thousandths, and an amount that is not one.
class FrmGerenciamentoTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    insert("fornecedor", "fornecedor", {{"Fornecedor A"}, {"Papelaria Ágil"}, {"Gráfica"}});
    insert("cliente", "cliente", {{"Ana"}, {"Bruno"}});
    insert("banco", "banco", {{"Caixa"}, {"Banco Itaú"}, {"Poupança"}});
    // The rows go in out of date order, so that sorting shows. Names match in any letter case,
    // accented letters included: "CONCLUÍDO em 10%" counts as Concluído, but "Concl_ído" does not.
    // The amount "abc" is listed and adds nothing to a total.
    insert("pagar", "data, descricao, Valor, fornecedor, estatus, origem",
           {{"2024/03/10", "Papel", "10,0040", "papelaria ágil", "Concluído", "Caixa"},
            {"2024/01/05", "Tinta", "10,0040", "Papelaria Ágil", "pendente", "CAIXA"},
            {"2024/02/20", "Cartões", "10,0040", "Gráfica", "CONCLUÍDO em 10%", "Banco Itaú"},
            {"2024/02/20", "Frete", "-5,00", "Gráfica", "Concl_ído", "Banco Itaú"},
            {"2023/12/31", "Estranho", "abc", "Outro", "Pendente", "Caixa"}});
    insert("receber", "data, descricao, Valor, cliente, estatus, origem",
           {{"2024/02/01", "Venda 1", "100,00", "ana", "Concluído", "Caixa"},
            {"2024/01/10", "Venda 2", "1.050,50", "Bruno", "PENDENTE %", "Banco Itaú"}});
  }

  frmgerenciamento* expenses() {
    abrirgerenciamentodespesas();
    return forms::loadedInstance<frmgerenciamento>();
  }
  frmgerenciamento* income() {
    abrirgerenciamentolucros();
    return forms::loadedInstance<frmgerenciamento>();
  }

  // Picks the item `text` from the box's list, as a user does.
  static void choose(const QWidget* w, const char* box, const QString& text) {
    // Return in the popup list makes the box emit activated, which setting its index from code
    // would not. The search is exact and case sensitive, so the text must be spelled as in the
    // list; otherwise the row is -1 and the index invalid.
    auto* combo = control<QComboBox>(w, box);
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(combo->findText(text), 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }
  // click() emits clicked even if the button is already checked, so a handler tied to the click
  // runs either way.
  static void check(const QWidget* w, const char* option) {
    control<QRadioButton>(w, option)->click();
  }
  static QString total(const QWidget* w, const char* label) {
    return control<QLabel>(w, label)->text();
  }
};

TEST_F(FrmGerenciamentoTest, EachOpenerShowsItsPanelWithTheNamesOfItsTables) {
  frmgerenciamento* w = expenses();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Gerenciamento de despesas");
  EXPECT_FALSE(control(w, "picdespesas")->isHidden());
  EXPECT_TRUE(control(w, "piclucros")->isHidden());
  EXPECT_EQ(total(w, "lbltotaldesp"), "Valor Total: R$ 0,00");
  EXPECT_TRUE(control<QRadioButton>(w, "opttodasdesp")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(w, "optascr")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(w, "optconcluidodesp")->isChecked());

  const struct {
    const char* box;
    QStringList items;
  } boxes[] = {
      {"cbofornecedordesp", {"Fornecedor A", "Papelaria Ágil", "Gráfica"}},
      {"cboclienteslucros", {"Ana", "Bruno"}},
      {"cboorigemdesp", {"Caixa", "Banco Itaú", "Poupança"}},
      {"cboorigemlucros", {"Caixa", "Banco Itaú", "Poupança"}},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box);
    auto* box = control<QComboBox>(w, b.box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    EXPECT_EQ(items, b.items);
    EXPECT_EQ(box->currentText(), b.items.last());
    // The last name loaded is the current one, and typing or Backspace must leave it so: the boxes
    // take a choice from the list, not text.
    box->setFocus();
    QTest::keyClicks(box, "xy");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), b.items.last());
  }

  // The income opener shows the other panel over it, in the same window.
  EXPECT_EQ(income(), w);
  EXPECT_EQ(w->windowTitle(), "Gerenciamento de lucros");
  EXPECT_FALSE(control(w, "piclucros")->isHidden());
  EXPECT_FALSE(control(w, "picdespesas")->isHidden());
}

// The cases run in turn on one window and build on what is checked already. Concluído is the
// status checked at opening, and the Pendente case clicks only the status, so it needs the status
// option left checked by the case before it.
TEST_F(FrmGerenciamentoTest, EachExpenseFilterListsItsRowsInEitherOrder) {
  frmgerenciamento* w = expenses();
  const struct {
    const char* what;
    std::function<void()> choose;
    QStringList ascending;  // the descending order is the reverse but where dates tie
    QStringList descending;
    // Totals agree with the two decimals shown in the rows: two amounts of 10,0040 give 20,00,
    // while adding first and rounding 20,0080 would give 20,01. Over everything the total is 3 *
    // 10,00 - 5,00 = 25,00.
    const char* total;
  } cases[] = {
      {"everything",
       [&] { check(w, "opttodasdesp"); },
       {"31/12/2023|Estranho|R$ abc", "05/01/2024|Tinta|R$ 10,00", "20/02/2024|Cartões|R$ 10,00",
        "20/02/2024|Frete|R$ -5,00", "10/03/2024|Papel|R$ 10,00"},
       {"10/03/2024|Papel|R$ 10,00", "20/02/2024|Cartões|R$ 10,00", "20/02/2024|Frete|R$ -5,00",
        "05/01/2024|Tinta|R$ 10,00", "31/12/2023|Estranho|R$ abc"},
       "Valor total R$ 25,00"},
      {"a supplier in another case",
       [&] {
         check(w, "optfornecedordesp");
         choose(w, "cbofornecedordesp", "Papelaria Ágil");
       },
       {"05/01/2024|Tinta|R$ 10,00", "10/03/2024|Papel|R$ 10,00"},
       {"10/03/2024|Papel|R$ 10,00", "05/01/2024|Tinta|R$ 10,00"},
       "Valor total R$ 20,00"},
      {"the status Concluído, contained in any case",
       [&] { check(w, "optestatusdesp"); },
       {"20/02/2024|Cartões|R$ 10,00", "10/03/2024|Papel|R$ 10,00"},
       {"10/03/2024|Papel|R$ 10,00", "20/02/2024|Cartões|R$ 10,00"},
       "Valor total R$ 20,00"},
      {"the status Pendente",
       [&] { check(w, "optpendentedesp"); },
       {"31/12/2023|Estranho|R$ abc", "05/01/2024|Tinta|R$ 10,00"},
       {"05/01/2024|Tinta|R$ 10,00", "31/12/2023|Estranho|R$ abc"},
       "Valor total R$ 10,00"},
      {"an account in another case",
       [&] {
         check(w, "optorigemdesp");
         choose(w, "cboorigemdesp", "Caixa");
       },
       {"31/12/2023|Estranho|R$ abc", "05/01/2024|Tinta|R$ 10,00", "10/03/2024|Papel|R$ 10,00"},
       {"10/03/2024|Papel|R$ 10,00", "05/01/2024|Tinta|R$ 10,00", "31/12/2023|Estranho|R$ abc"},
       "Valor total R$ 20,00"},
      {"dates given backwards, in table order either way",
       [&] {
         // The later day goes into the first box, so the bounds must be swapped. Both are
         // included, as 05/01 and 20/02 are dates of rows themselves, and 10,00 + 10,00 - 5,00
         // makes 15,00.
         check(w, "optdatadesp");
         typeDate(w, "cbodata1p", "20022024");
         typeDate(w, "cbodata2p", "05012024");
       },
       {"05/01/2024|Tinta|R$ 10,00", "20/02/2024|Cartões|R$ 10,00", "20/02/2024|Frete|R$ -5,00"},
       {"05/01/2024|Tinta|R$ 10,00", "20/02/2024|Cartões|R$ 10,00", "20/02/2024|Frete|R$ -5,00"},
       "Valor total R$ 15,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.choose();
    // Each pass clicks its own order, because the one in force may be left from an earlier window.
    check(w, "optascr");
    click(w, "cmdconsultardesp");
    EXPECT_EQ(rows(w, "lstdespesas"), c.ascending);
    EXPECT_EQ(total(w, "lbltotaldesp"), c.total);
    check(w, "optdescr");
    click(w, "cmdconsultardesp");
    // Rows of one date keep their table order here too: Cartões stays ahead of Frete, so this list
    // is not simply the ascending one reversed.
    EXPECT_EQ(rows(w, "lstdespesas"), c.descending);
    EXPECT_EQ(total(w, "lbltotaldesp"), c.total);
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrmGerenciamentoTest, AnEmptyConsultationSaysWhatFoundNothing) {
  // Venda 2 loses its "PENDENTE %" here, which leaves the search for Pendente nothing to find.
  data.exec("UPDATE receber SET estatus = 'Concluído'");
  frmgerenciamento* w = income();
  const struct {
    std::function<void()> choose;
    const char* button;
    const char* list;
    const char* label;
    QString message;
  } cases[] = {
      {[&] {
         check(w, "optfornecedordesp");
         choose(w, "cbofornecedordesp", "Fornecedor A");
       },
       "cmdconsultardesp", "lstdespesas", "lbltotaldesp",
       "Não há nenhum despesa cadastrada com o fornecedor Fornecedor A"},
      {[&] {
         check(w, "optorigemdesp");
         choose(w, "cboorigemdesp", "Poupança");
       },
       "cmdconsultardesp", "lstdespesas", "lbltotaldesp",
       "Não há nenhum despesa cadastrada na conta Poupança"},
      {[&] { check(w, "optestatuslucros"), check(w, "optpendenteslucros"); }, "cmdconsultarlucros",
       "lstlucros", "lbltotallucro", "Não há nenhuma receita cadastrada com o estatus Pendente"},
      {[&] {
         check(w, "optorigemlucros");
         choose(w, "cboorigemlucros", "Poupança");
       },
       "cmdconsultarlucros", "lstlucros", "lbltotallucro",
       "Não há nenhuma receita cadastrada na conta Poupança"},
      {[&] {
         check(w, "optdatalucros");
         // The message quotes the dates year first, as the table stores them, and not in the order
         // typed.
         typeDate(w, "cbodata1r", "01012020");
         typeDate(w, "cbodata2r", "31012020");
       },
       "cmdconsultarlucros", "lstlucros", "lbltotallucro",
       "Não há nenhuma receita cadastrada entre a data 2020/01/01 e 2020/01/31"},
  };
  // The cases click controls of both panels, so the expenses are opened besides the income.
  expenses();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // A full consultation comes first, so that the empty one has rows and a total to take away.
    // Comparing with a QString compares the text; two char pointers would compare addresses.
    check(w, c.button == QString("cmdconsultardesp") ? "opttodasdesp" : "opttodoslucros");
    click(w, c.button);
    ASSERT_GT(rows(w, c.list).size(), 0);
    boxes.clear();
    c.choose();
    click(w, c.button);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, c.message);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Gerenciamento");
    EXPECT_TRUE(rows(w, c.list).isEmpty());
    EXPECT_EQ(total(w, c.label), "Valor total R$ 0,00");
  }
}

TEST_F(FrmGerenciamentoTest, TheOrderIsSharedByBothPanelsForTheWholeRun) {
  frmgerenciamento* w = expenses();
  check(w, "optdescr");
  income();
  // The income button says ascending, yet the list comes out descending: the query goes by the
  // order last clicked on either panel, not by the button that looks checked.
  EXPECT_TRUE(control<QRadioButton>(w, "optasclucros")->isChecked());
  click(w, "cmdconsultarlucros");
  EXPECT_EQ(rows(w, "lstlucros"),
            (QStringList{"01/02/2024|Venda 1|R$ 100,00", "10/01/2024|Venda 2|R$ 1.050,50"}));
  EXPECT_EQ(total(w, "lbltotallucro"), "Valor total R$ 1.150,50");

  // Closed and opened again, the window keeps the order last chosen.
  forms::unload(w);
  // Deferred deletions wait for the event loop, which does not run here, so they are delivered by
  // hand. Otherwise the old window could still exist when the opener is called again. The pointer
  // held in w must not be used until it is set anew.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = income();
  click(w, "cmdconsultarlucros");
  EXPECT_EQ(rows(w, "lstlucros").first(), "01/02/2024|Venda 1|R$ 100,00");
  check(w, "optasclucros");
  click(w, "cmdconsultarlucros");
  EXPECT_EQ(rows(w, "lstlucros").first(), "10/01/2024|Venda 2|R$ 1.050,50");

  // Customer and status in another case.
  check(w, "optclienteslucros");
  choose(w, "cboclienteslucros", "Ana");
  click(w, "cmdconsultarlucros");
  EXPECT_EQ(rows(w, "lstlucros"), QStringList{"01/02/2024|Venda 1|R$ 100,00"});
  check(w, "optestatuslucros");
  check(w, "optpendenteslucros");
  click(w, "cmdconsultarlucros");
  EXPECT_EQ(rows(w, "lstlucros"), QStringList{"10/01/2024|Venda 2|R$ 1.050,50"});
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrmGerenciamentoTest, MissingDatesOrAFailingQueryAreToldAndTheWindowStaysUsable) {
  frmgerenciamento* w = income();
  click(w, "cmdconsultarlucros");
  check(w, "optdatalucros");
  typeDate(w, "cbodata1r", "01012024");
  click(w, "cmdconsultarlucros");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "As datas devem ser preenchidas!");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "info");
  // The refused consultation has already emptied the list, but the label keeps the total of the
  // one before it.
  EXPECT_TRUE(rows(w, "lstlucros").isEmpty());
  EXPECT_EQ(total(w, "lbltotallucro"), "Valor total R$ 1.150,50");

  data.exec("ALTER TABLE receber RENAME TO receber_fora");
  check(w, "opttodoslucros");
  click(w, "cmdconsultarlucros");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: no such table: receber");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_TRUE(forms::isLoaded(w));

  // Expenses come from another table, so all five are still listed and no third box appears.
  expenses();
  click(w, "cmdconsultardesp");
  EXPECT_EQ(rows(w, "lstdespesas").size(), 5);
  EXPECT_EQ(boxes.count(), 2);
}

// A supplier table that cannot be read leaves its own box empty and does not stop the customers
// from loading. No message is shown, unlike after a failed consultation.
TEST_F(FrmGerenciamentoTest, TheLoadCarriesOnPastATableItCannotRead) {
  data.exec("ALTER TABLE fornecedor RENAME TO fornecedor_fora");
  frmgerenciamento* w = expenses();
  EXPECT_EQ(control<QComboBox>(w, "cbofornecedordesp")->count(), 0);
  EXPECT_EQ(control<QComboBox>(w, "cboclienteslucros")->currentText(), "Bruno");
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
