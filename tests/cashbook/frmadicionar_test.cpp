// The entry window: adding and editing an entry, what is stored, validation, the description
// completion, keys and focus, and the on-top state.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "tests/support/cashbookfixture.h"

namespace {

const QString kBlankData = "Os seguintes dados estão em branco: \n";
const QString kSaveErrorLeadIn = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";

class EntryWindowTest : public CashBookTest {
 protected:
  frmadicionar& openToAdd() {
    mainWindow().adicionarpagar();
    return activeEntryWindow();
  }
  // Selects row `i` of the entries list and opens it for editing.
  frmadicionar& openToEdit(int i) {
    selectRows(mainWindow().lstpagar, {i});
    modgeral::editarpagar();
    return activeEntryWindow();
  }
  frmadicionar& activeEntryWindow() {
    frmadicionar* janela = forms::loadedInstance<frmadicionar>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    QCoreApplication::processEvents();
    return *janela;
  }
  static bool isOnTop(const QWidget& janela) {
    return janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Types into a money box as the user does: focus, keys, focus leaves.
  static void typeValue(MoneyLineEdit* box, const QString& keys) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, keys);
  }
  static void confirm(frmadicionar& janela) {
    QTest::mouseClick(janela.cmdinserir, Qt::LeftButton);
  }
  QStringList storedEntry(qint64 codigo) {
    const ado::Recordset rs = data.rows(
        "SELECT origem, data, descricao, debito, credito FROM pagar "
        "WHERE \"código\" = ?",
        {codigo});
    if (rs.recordCount() == 0) return {};
    return {rs.text("origem"), rs.text("data"), rs.text("descricao"), rs.text("debito"),
            rs.text("credito")};
  }
};

TEST_F(EntryWindowTest, AddsAnEntryAndBothListsFollow) {
  addAccount("Banco X", "100,00");
  addAccount("Caixa", "0,00");
  addEntry("Caixa", "2024/05/01", "Venda", "", "50,00");
  frmprincipal& main = mainWindow();

  frmadicionar& janela = openToAdd();
  EXPECT_EQ(janela.windowTitle(), "Adicionar");
  EXPECT_EQ(janela.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco X");
  EXPECT_EQ(janela.cboorigem->count(), 2);
  EXPECT_EQ(janela.txtdata->value(), "2024/05/07");
  EXPECT_EQ(janela.txtdescricao->currentText(), "");
  EXPECT_TRUE(isOnTop(janela));
  EXPECT_EQ(janela.size(), QSize(467, 225));
  EXPECT_TRUE(janela.txtdata->editor()->font().bold());
  EXPECT_FALSE(janela.txtdescricao->font().bold());

  janela.cboorigem->setFocus(Qt::TabFocusReason);
  QTest::keyClick(janela.cboorigem, Qt::Key_Down);  // the account is picked from the list
  janela.txtdescricao->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(janela.txtdescricao->lineEdit(), "  Aluguel  ");
  typeValue(janela.txtdebito, "1234,5");
  typeValue(janela.txtcredito, "");  // passed by keyboard without typing
  confirm(janela);

  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  const qint64 nova = data.rows("SELECT max(\"código\") AS k FROM pagar").value("k").toLongLong();
  EXPECT_EQ(storedEntry(nova),
            QStringList({"Caixa", "2024/05/07", "  Aluguel  ", "1.234,50", "0,00"}));
  EXPECT_EQ(shownEntries(), QStringList({"01/05/2024|Venda||50,00|50,00 C",
                                         "07/05/2024|  Aluguel  |1.234,50|0,00|-1.184,50 D"}));
  EXPECT_EQ(main.lblpagarest->text(),
            "2 cadastros  -  DÉBITO: R$ 1.234,50 - CRÉDITO: R$ 50,00  -  SALDO: -R$ 1.184,50");
  EXPECT_EQ(rowsOf(main.lstcaixabanco),
            QStringList({"Banco X|R$ 100,00| |R$ 100,00", "Caixa|R$ -1.184,50| |R$ 0,00"}));
}

TEST_F(EntryWindowTest, ABoxNeverEnteredIsStoredEmptyAndNoAccountIsAllowed) {
  frmadicionar& janela = openToAdd();
  EXPECT_EQ(janela.cboorigem->currentText(), "");
  janela.txtdescricao->setEditText("Troco");
  confirm(janela);
  EXPECT_EQ(storedEntry(1), QStringList({"", "2024/05/07", "Troco", "", ""}));
}

TEST_F(EntryWindowTest, BlankOrImpossibleDataIsListedAndNothingIsStored) {
  struct Case {
    QString data;  // typed into the date box ("" clears it)
    QString descricao;
    QString faltam;
  };
  const Case casos[] = {
      {"", "   ", "\nData\nDescrição"},  {"", "Aluguel", "\nData"},
      {"07052024", "", "\nDescrição"},   {"0705", "Aluguel", "\nData"},  // typed only in part
      {"31022024", "Aluguel", "\nData"},                                 // no such day
  };
  frmadicionar& janela = openToAdd();
  for (const Case& caso : casos) {
    boxes.clear();
    janela.txtdata->editor()->setText(caso.data);
    janela.txtdescricao->setEditText(caso.descricao);
    bool noTopoDuranteAMensagem = true;
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      noTopoDuranteAMensagem = isOnTop(janela);
    };
    confirm(janela);
    ASSERT_EQ(boxes.count(), 1) << caso.data.toStdString();
    EXPECT_EQ(boxes.last().prompt, kBlankData + caso.faltam);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(noTopoDuranteAMensagem);
    EXPECT_TRUE(isOnTop(janela));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.txtdescricao->currentText(), caso.descricao);
  }
  EXPECT_EQ(countRows("pagar"), 0);
}

TEST_F(EntryWindowTest, EditingFillsTheWindowAndRewritesOnlyThatEntry) {
  addAccount("Banco X", "0,00");
  addAccount("Caixa", "0,00");
  const qint64 primeira = addEntry("Caixa", "2024/05/01", "Venda", "", "1234,5");
  const qint64 segunda = addEntry("Banco X", "2024/05/02", "Luz", "80", "");
  mainWindow();

  frmadicionar& janela = openToEdit(1);
  EXPECT_EQ(modgeral::codigoeditado, primeira);
  EXPECT_EQ(janela.windowTitle(), "Editando tesmarin");
  EXPECT_EQ(janela.cmdinserir->caption(), "Editar");
  EXPECT_EQ(janela.cboorigem->currentText(), "Caixa");
  EXPECT_EQ(janela.cboorigem->count(), 2);
  EXPECT_EQ(janela.txtdata->value(), "2024/05/01");
  EXPECT_EQ(janela.txtdescricao->currentText(), "Venda");
  EXPECT_EQ(janela.txtdebito->text(), "");
  EXPECT_EQ(janela.txtcredito->text(), "1.234,50");

  janela.txtdescricao->setEditText("Venda à vista");
  janela.txtdata->setValue("2024/05/03");
  confirm(janela);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(storedEntry(primeira),
            QStringList({"Caixa", "2024/05/03", "Venda à vista", "", "1.234,50"}));
  EXPECT_EQ(storedEntry(segunda), QStringList({"Banco X", "2024/05/02", "Luz", "80", ""}));
  EXPECT_EQ(countRows("pagar"), 2);
  EXPECT_EQ(shownEntries(), QStringList({"02/05/2024|Luz|80,00||-80,00 D",
                                         "03/05/2024|Venda à vista||1.234,50|1.154,50 C"}));
  EXPECT_EQ(rowsOf(mainWindow().lstcaixabanco, 0).at(1), "Caixa|R$ 1.234,50| |R$ 0,00");
}

TEST_F(EntryWindowTest, AnEntryOfARemovedAccountKeepsItsAccountName) {
  addAccount("Banco X", "0,00");
  const qint64 codigo = addEntry("Banco Antigo", "2024/05/01", "Tarifa", "10,00", "");
  mainWindow();
  frmadicionar& janela = openToEdit(1);
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco Antigo");
  EXPECT_EQ(janela.cboorigem->findText("Banco Antigo"), -1);
  confirm(janela);
  EXPECT_EQ(storedEntry(codigo)[0], "Banco Antigo");
}

TEST_F(EntryWindowTest, TheAddCommandOnAnOpenEditorAddsANewRowWithItsValues) {
  addAccount("Banco X", "0,00");
  const qint64 codigo = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  mainWindow();
  frmadicionar& janela = openToEdit(1);
  mainWindow().adicionarpagar();
  EXPECT_EQ(&activeEntryWindow(), &janela);
  EXPECT_EQ(janela.windowTitle(), "Adicionar");
  EXPECT_EQ(janela.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(janela.txtdescricao->currentText(), "Luz");
  confirm(janela);
  EXPECT_EQ(countRows("pagar"), 2);
  EXPECT_EQ(storedEntry(codigo + 1), QStringList({"Banco X", "2024/05/01", "Luz", "80,00", ""}));
}

TEST_F(EntryWindowTest, SavingAnEditOfAVanishedEntryFailsAndWritesNothing) {
  addAccount("Banco X", "0,00");
  const qint64 codigo = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  mainWindow();
  frmadicionar& janela = openToEdit(1);
  data.exec("DELETE FROM pagar WHERE \"código\" = ?", {codigo});
  janela.txtdescricao->setEditText("Luz de maio");
  confirm(janela);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(boxes.last().prompt.startsWith(kSaveErrorLeadIn));
  EXPECT_GT(boxes.last().prompt.size(), kSaveErrorLeadIn.size());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(countRows("pagar"), 0);
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(janela.txtdescricao->currentText(), "Luz de maio");
}

TEST_F(EntryWindowTest, EditOpensNothingWithoutASelectedRow) {
  mainWindow();
  modgeral::editarpagar();  // empty list
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);

  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  addEntry("Banco X", "2024/05/02", "Agua", "30,00", "");
  modgeral::carregarpagar();
  modgeral::codigoeditado = 1;
  selectRows(mainWindow().lstpagar, {});
  modgeral::editarpagar();
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
}

TEST_F(EntryWindowTest, DescriptionCompletesFromEarlierDescriptions) {
  addEntry("", "2024/05/01", "Abacate", "", "");
  addEntry("", "2024/05/01", "abóbora", "", "");
  addEntry("", "2024/05/01", "ABACATE", "", "");
  frmadicionar& janela = openToAdd();
  QComboBox* descricao = janela.txtdescricao;
  EXPECT_EQ(descricao->completer(), nullptr);
  EXPECT_EQ(descricao->count(), 2);  // letter-case variants are one description

  descricao->setFocus(Qt::MouseFocusReason);
  QLineEdit* texto = descricao->lineEdit();
  // Keys go where a user's typing goes: to the box, which has the focus.
  ASSERT_EQ(QApplication::focusWidget(), descricao);
  QTest::keyClicks(descricao, "ab");
  EXPECT_EQ(texto->text().toLower(), "abacate");
  EXPECT_EQ(texto->selectedText().toLower(), "acate");
  QTest::sendKeyEvent(QTest::Click, descricao, Qt::Key_Oacute, QStringLiteral("ó"),
                      Qt::NoModifier);
  EXPECT_EQ(texto->text(), "abóbora");
  EXPECT_EQ(texto->selectedText(), "bora");
  QTest::keyClick(descricao, Qt::Key_Backspace);
  EXPECT_EQ(texto->text(), "abó");
  QTest::keyClicks(descricao, "x");
  EXPECT_EQ(texto->text(), "abóx");
}

TEST_F(EntryWindowTest, EnterWalksTheTabOrderAndTheAccountCannotBeTyped) {
  addAccount("Banco X", "0,00");
  addAccount("Caixa", "0,00");
  frmadicionar& janela = openToAdd();
  EXPECT_TRUE(janela.cboorigem->hasFocus());

  QTest::keyClicks(janela.cboorigem, "zz");
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco X");
  const QList<QWidget*> ordem = {janela.txtdata->editor(), janela.txtdebito, janela.txtcredito,
                                 janela.cmdinserir};
  for (QWidget* proximo : ordem) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), proximo) << proximo->objectName().toStdString();
  }
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco X");
  EXPECT_EQ(janela.txtdebito->text(), "0,00");
  EXPECT_EQ(boxes.count(), 0);

  janela.cmdcancelar->setFocus(Qt::TabFocusReason);
  QTest::keyClick(janela.cmdcancelar, Qt::Key_Tab);
  EXPECT_TRUE(janela.txtdescricao->hasFocus());
}

TEST_F(EntryWindowTest, TheWindowIsNotOnTopWhileTheDateHasTheFocus) {
  frmadicionar& janela = openToAdd();
  janela.txtdata->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(isOnTop(janela));
  EXPECT_EQ(janela.txtdata->backColor(), forms::focusYellow());
  janela.txtdebito->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(isOnTop(janela));
}

TEST_F(EntryWindowTest, CancelStoresNothingAndTheNextOpeningStartsAfresh) {
  frmadicionar& janela = openToAdd();
  janela.txtdescricao->setEditText("Luz");
  QTest::mouseClick(janela.cmdcancelar, Qt::LeftButton);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(countRows("pagar"), 0);
  EXPECT_EQ(openToAdd().txtdescricao->currentText(), "");
}

}  // namespace
