// The entry window: adding and editing an entry, what is stored, validation, the description
// completion, keys and focus, and the on-top state.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/cashbook/edicao.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "tests/cashbook/cashbookfixture.h"

namespace {

const QString kEmBranco = "Os seguintes dados estão em branco: \n";
const QString kErroAoCadastrar = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";

class EntryWindowTest : public CashBookTest {
 protected:
  frmadicionar& adicionar() {
    principal().adicionarpagar();
    return ativa();
  }
  // Selects row `i` of the entries list and opens it for editing.
  frmadicionar& editar(int i) {
    selecionar(principal().lstpagar, {i});
    modgeral::editarpagar();
    return ativa();
  }
  frmadicionar& ativa() {
    frmadicionar* janela = forms::loadedInstance<frmadicionar>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    QCoreApplication::processEvents();
    return *janela;
  }
  static bool noTopo(const QWidget& janela) {
    return janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Types into a money box as the user does: focus, keys, focus leaves.
  static void digitarValor(MoneyLineEdit* box, const QString& keys) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, keys);
  }
  static void confirmar(frmadicionar& janela) {
    QTest::mouseClick(janela.cmdinserir, Qt::LeftButton);
  }
  QStringList armazenada(qint64 codigo) {
    const ado::Recordset rs =
        data.rows("SELECT origem, data, descricao, debito, credito FROM pagar "
                  "WHERE \"código\" = ?",
                  {codigo});
    if (rs.recordCount() == 0) return {};
    return {rs.text("origem"), rs.text("data"), rs.text("descricao"), rs.text("debito"),
            rs.text("credito")};
  }
};

TEST_F(EntryWindowTest, AddsAnEntryAndBothListsFollow) {
  conta("Banco X", "100,00");
  conta("Caixa", "0,00");
  entrada("Caixa", "2024/05/01", "Venda", "", "50,00");
  frmprincipal& main = principal();

  frmadicionar& janela = adicionar();
  EXPECT_EQ(janela.windowTitle(), "Adicionar");
  EXPECT_EQ(janela.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco X");
  EXPECT_EQ(janela.cboorigem->count(), 2);
  EXPECT_EQ(janela.txtdata->value(), "2024/05/07");
  EXPECT_EQ(janela.txtdescricao->currentText(), "");
  EXPECT_TRUE(noTopo(janela));
  EXPECT_EQ(janela.size(), QSize(467, 225));
  EXPECT_TRUE(janela.txtdata->editor()->font().bold());
  EXPECT_FALSE(janela.txtdescricao->font().bold());

  janela.cboorigem->setFocus(Qt::TabFocusReason);
  QTest::keyClick(janela.cboorigem, Qt::Key_Down);  // the account is picked from the list
  janela.txtdescricao->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(janela.txtdescricao->lineEdit(), "  Aluguel  ");
  digitarValor(janela.txtdebito, "1234,5");
  digitarValor(janela.txtcredito, "");  // passed by keyboard without typing
  confirmar(janela);

  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  const qint64 nova = data.rows("SELECT max(\"código\") AS k FROM pagar").value("k").toLongLong();
  EXPECT_EQ(armazenada(nova),
            QStringList({"Caixa", "2024/05/07", "  Aluguel  ", "1.234,50", "0,00"}));
  EXPECT_EQ(lancamentos(), QStringList({"01/05/2024|Venda||50,00|50,00 C",
                                        "07/05/2024|  Aluguel  |1.234,50|0,00|-1.184,50 D"}));
  EXPECT_EQ(main.lblpagarest->text(),
            "2 cadastros  -  DÉBITO: R$ 1.234,50 - CRÉDITO: R$ 50,00  -  SALDO: -R$ 1.184,50");
  EXPECT_EQ(linhas(main.lstcaixabanco),
            QStringList({"Banco X|R$ 100,00| |R$ 100,00", "Caixa|R$ -1.184,50| |R$ 0,00"}));
}

TEST_F(EntryWindowTest, ABoxNeverEnteredIsStoredEmptyAndNoAccountIsAllowed) {
  frmadicionar& janela = adicionar();
  EXPECT_EQ(janela.cboorigem->currentText(), "");
  janela.txtdescricao->setEditText("Troco");
  confirmar(janela);
  EXPECT_EQ(armazenada(1), QStringList({"", "2024/05/07", "Troco", "", ""}));
}

TEST_F(EntryWindowTest, BlankOrImpossibleDataIsListedAndNothingIsStored) {
  struct Caso {
    QString data;  // typed into the date box ("" clears it)
    QString descricao;
    QString faltam;
  };
  const Caso casos[] = {
      {"", "   ", "\nData\nDescrição"},
      {"", "Aluguel", "\nData"},
      {"07052024", "", "\nDescrição"},
      {"0705", "Aluguel", "\nData"},      // typed only in part
      {"31022024", "Aluguel", "\nData"},  // no such day
  };
  frmadicionar& janela = adicionar();
  for (const Caso& caso : casos) {
    boxes.clear();
    janela.txtdata->editor()->setText(caso.data);
    janela.txtdescricao->setEditText(caso.descricao);
    bool noTopoDuranteAMensagem = true;
    boxes.onShow = [&](const MessageBoxRequest&) { noTopoDuranteAMensagem = noTopo(janela); };
    confirmar(janela);
    ASSERT_EQ(boxes.count(), 1) << caso.data.toStdString();
    EXPECT_EQ(boxes.last().prompt, kEmBranco + caso.faltam);
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(noTopoDuranteAMensagem);
    EXPECT_TRUE(noTopo(janela));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.txtdescricao->currentText(), caso.descricao);
  }
  EXPECT_EQ(quantas("pagar"), 0);
}

TEST_F(EntryWindowTest, EditingFillsTheWindowAndRewritesOnlyThatEntry) {
  conta("Banco X", "0,00");
  conta("Caixa", "0,00");
  const qint64 primeira = entrada("Caixa", "2024/05/01", "Venda", "", "1234,5");
  const qint64 segunda = entrada("Banco X", "2024/05/02", "Luz", "80", "");
  principal();

  frmadicionar& janela = editar(1);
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
  confirmar(janela);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(armazenada(primeira),
            QStringList({"Caixa", "2024/05/03", "Venda à vista", "", "1.234,50"}));
  EXPECT_EQ(armazenada(segunda), QStringList({"Banco X", "2024/05/02", "Luz", "80", ""}));
  EXPECT_EQ(quantas("pagar"), 2);
  EXPECT_EQ(lancamentos(), QStringList({"02/05/2024|Luz|80,00||-80,00 D",
                                        "03/05/2024|Venda à vista||1.234,50|1.154,50 C"}));
  EXPECT_EQ(linhas(principal().lstcaixabanco, 0).at(1), "Caixa|R$ 1.234,50| |R$ 0,00");
}

TEST_F(EntryWindowTest, AnEntryOfARemovedAccountKeepsItsAccountName) {
  conta("Banco X", "0,00");
  const qint64 codigo = entrada("Banco Antigo", "2024/05/01", "Tarifa", "10,00", "");
  principal();
  frmadicionar& janela = editar(1);
  EXPECT_EQ(janela.cboorigem->currentText(), "Banco Antigo");
  EXPECT_EQ(janela.cboorigem->findText("Banco Antigo"), -1);
  confirmar(janela);
  EXPECT_EQ(armazenada(codigo)[0], "Banco Antigo");
}

TEST_F(EntryWindowTest, TheAddCommandOnAnOpenEditorAddsANewRowWithItsValues) {
  conta("Banco X", "0,00");
  const qint64 codigo = entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  principal();
  frmadicionar& janela = editar(1);
  principal().adicionarpagar();
  EXPECT_EQ(&ativa(), &janela);
  EXPECT_EQ(janela.windowTitle(), "Adicionar");
  EXPECT_EQ(janela.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(janela.txtdescricao->currentText(), "Luz");
  confirmar(janela);
  EXPECT_EQ(quantas("pagar"), 2);
  EXPECT_EQ(armazenada(codigo + 1),
            QStringList({"Banco X", "2024/05/01", "Luz", "80,00", ""}));
}

TEST_F(EntryWindowTest, SavingAnEditOfAVanishedEntryFailsAndWritesNothing) {
  conta("Banco X", "0,00");
  const qint64 codigo = entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  principal();
  frmadicionar& janela = editar(1);
  data.exec("DELETE FROM pagar WHERE \"código\" = ?", {codigo});
  janela.txtdescricao->setEditText("Luz de maio");
  confirmar(janela);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(boxes.last().prompt.startsWith(kErroAoCadastrar));
  EXPECT_GT(boxes.last().prompt.size(), kErroAoCadastrar.size());
  EXPECT_EQ(boxes.last().icon(), vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(quantas("pagar"), 0);
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(janela.txtdescricao->currentText(), "Luz de maio");
}

TEST_F(EntryWindowTest, EditOpensNothingWithoutASelectedRow) {
  principal();
  modgeral::editarpagar();  // empty list
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);

  entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  entrada("Banco X", "2024/05/02", "Agua", "30,00", "");
  modgeral::carregarpagar();
  modgeral::codigoeditado = 1;
  selecionar(principal().lstpagar, {});
  modgeral::editarpagar();
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
}

TEST_F(EntryWindowTest, DescriptionCompletesFromEarlierDescriptions) {
  entrada("", "2024/05/01", "Abacate", "", "");
  entrada("", "2024/05/01", "abóbora", "", "");
  entrada("", "2024/05/01", "ABACATE", "", "");
  frmadicionar& janela = adicionar();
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
  conta("Banco X", "0,00");
  conta("Caixa", "0,00");
  frmadicionar& janela = adicionar();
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
  frmadicionar& janela = adicionar();
  janela.txtdata->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(noTopo(janela));
  EXPECT_EQ(janela.txtdata->backColor(), forms::focusYellow());
  janela.txtdebito->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(noTopo(janela));
}

TEST_F(EntryWindowTest, CancelStoresNothingAndTheNextOpeningStartsAfresh) {
  frmadicionar& janela = adicionar();
  janela.txtdescricao->setEditText("Luz");
  QTest::mouseClick(janela.cmdcancelar, Qt::LeftButton);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(quantas("pagar"), 0);
  EXPECT_EQ(adicionar().txtdescricao->currentText(), "");
}

}  // namespace
