// The account windows: a new account with its opening balance and notes, the account editor
// with its opening-balance rule, validation, and the new account offered in an open entry
// window.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/cashbook/edicao.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "platform/controls/button.h"
#include "tests/cashbook/cashbookfixture.h"

namespace {

const QString kValor = "O campo valor deve ser preenchido!";
const QString kNome = "O campo nome deve ser preenchido!";
const QString kErroAoCadastrar = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";

// Opens the account windows through the application's own commands, fills them by focus and keys,
// and confirms with a click. contas() then reads the table itself, so a test can compare the
// stored text with what the list shows.
class AccountWindowsTest : public CashBookTest {
 protected:
  // Looks a child up by type and object name. The callers use the result without a null check, so
  // a control renamed in a form must be renamed here too.
  template <class T>
  static T* caixa(QWidget& janela, const char* nome) {
    return janela.findChild<T*>(nome);
  }
  // The window is made active because a child box receives the keyboard focus only in an active
  // window, and digitarValor depends on those focus changes.
  frmbanco& novaConta() {
    principal().adicionarbanco();
    frmbanco* janela = forms::loadedInstance<frmbanco>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    return *janela;
  }
  // Types the value into a money box as the user does and leaves it.
  static void digitarValor(QWidget& janela, const QString& keys) {
    auto* valor = caixa<MoneyLineEdit>(janela, "txtvalor");
    valor->setFocus(Qt::TabFocusReason);
    // With the whole text selected, the keys replace it: typing 500 over 70,00 gives 500 and not a
    // mixture of both.
    valor->selectAll();
    // keyClicks with an empty string would send nothing and leave the old amount, so an empty
    // value is typed as Delete on the selection.
    if (keys.isEmpty())
      QTest::keyClick(valor, Qt::Key_Delete);
    else
      QTest::keyClicks(valor, keys);
    // Moving the focus on makes the money box format its text, so 12,5 becomes R$ 12,50 before
    // anything is confirmed.
    caixa<QLineEdit>(janela, "txtinfo")->setFocus(Qt::TabFocusReason);
  }
  // Both account windows name their confirming button cmdinserir, so one helper serves the two.
  static void confirmar(QWidget& janela) {
    QTest::mouseClick(caixa<Button>(janela, "cmdinserir"), Qt::LeftButton);
  }
  static bool noTopo(const QWidget& janela) {
    return janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Selects row `i` of the accounts list and opens the editor on it.
  frmeditarbanco& editar(int i) {
    // The editor opens on the selected row, so the selection has to come first. Rows count from 1.
    selecionar(principal().lstcaixabanco, {i});
    modgeral::editarcaixabanco();
    frmeditarbanco* janela = forms::loadedInstance<frmeditarbanco>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    return *janela;
  }
  // Gives one "name|opening balance|notes" text per account. The rowid order puts the account just
  // added last, which the test of new accounts relies on.
  QStringList contas() {
    QStringList rows;
    const ado::Recordset rs =
        data.rows("SELECT banco, saldo, informacoes FROM banco ORDER BY rowid");
    for (int i = 0; i < rs.recordCount(); ++i)
      rows << rs.textAt(i, "banco") + "|" + rs.textAt(i, "saldo") + "|" +
                  rs.textAt(i, "informacoes");
    return rows;
  }
};

TEST_F(AccountWindowsTest, ANewAccountIsStoredAsTypedWithItsNotesTrimmed) {
  struct Caso {
    QString nome, valor, info, armazenada;
  };
  // The name keeps its outer spaces. The value gets thousands points and two decimals, so 1500 is
  // stored as 1.500,00. The notes are trimmed and followed by one space, so empty notes are stored
  // as a single space.
  const Caso casos[] = {
      {" Banco X ", "1500", "  Ag 1  ", " Banco X |1.500,00|Ag 1 "},
      {"Caixa", "", "", "Caixa|0,00| "},  // entered and left empty: zero
      {"Cartão", "12,5", "x", "Cartão|12,50|x "},
  };
  frmprincipal& main = principal();
  // Taken before the first account is added, to show at the end that the combo did not grow.
  const int contasNaCaixa = main.cbobanco->count();
  for (const Caso& caso : casos) {
    frmbanco& janela = novaConta();
    EXPECT_EQ(janela.windowTitle(), "Cadastrar Banco/Caixa");
    EXPECT_TRUE(noTopo(janela));
    caixa<QLineEdit>(janela, "txtnome")->setText(caso.nome);
    caixa<QLineEdit>(janela, "txtinfo")->setText(caso.info);
    digitarValor(janela, caso.valor);
    EXPECT_TRUE(caixa<QLineEdit>(janela, "txtvalor")->text().startsWith("R$ "));
    confirmar(janela);
    EXPECT_EQ(boxes.count(), 0);
    // A successful save unloads the window, so the next case starts with a fresh one.
    EXPECT_EQ(forms::loadedInstance<frmbanco>(), nullptr);
    EXPECT_EQ(contas().last(), caso.armazenada);
  }
  // The columns are name, current balance, notes and opening balance. Without entries the two
  // balances are equal.
  EXPECT_EQ(linhas(main.lstcaixabanco),
            QStringList({" Banco X |R$ 1.500,00|Ag 1 |R$ 1.500,00", "Caixa|R$ 0,00| |R$ 0,00",
                         "Cartão|R$ 12,50|x |R$ 12,50"}));
  EXPECT_EQ(main.cbobanco->count(), contasNaCaixa);  // refilled only when its tab is chosen
}

// The second case has a good name and an untouched value and still gets the value message. The
// name is reported once the value passes, and a name of spaces counts as empty.
TEST_F(AccountWindowsTest, TheValueIsCheckedBeforeTheNameAndOneMessageAtATime) {
  struct Caso {
    QString nome;
    const char* valor;  // nullptr: the box is never entered
    QString mensagem;
  };
  const Caso casos[] = {
      {"", nullptr, kValor},
      {"Banco X", nullptr, kValor},
      {"   ", "10", kNome},
  };
  for (const Caso& caso : casos) {
    boxes.clear();
    frmbanco& janela = novaConta();
    caixa<QLineEdit>(janela, "txtnome")->setText(caso.nome);
    // A box never entered stays empty and is refused, whereas one entered and left empty becomes
    // 0,00 and is accepted.
    if (caso.valor) digitarValor(janela, caso.valor);
    // Starts as true so that the check below fails if the hook never runs.
    bool noTopoDuranteAMensagem = true;
    // The flag has to be read while the message is up, because the window is on top again by the
    // time confirmar returns.
    boxes.onShow = [&](const MessageBoxRequest&) { noTopoDuranteAMensagem = noTopo(janela); };
    confirmar(janela);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(noTopoDuranteAMensagem);
    EXPECT_TRUE(noTopo(janela));
    EXPECT_EQ(caixa<QLineEdit>(janela, "txtnome")->text(), caso.nome);
    // A refused save leaves the window loaded, and the next case needs an empty one.
    forms::unload(&janela);
  }
  EXPECT_EQ(quantas("banco"), 0);
}

TEST_F(AccountWindowsTest, ANewAccountIsChosenInAnOpenEntryWindow) {
  conta("Banco X", "0,00");
  entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  selecionar(principal().lstpagar, {1});
  modgeral::editarpagar();
  frmadicionar* entrada = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(entrada, nullptr);

  frmbanco& janela = novaConta();
  caixa<QLineEdit>(janela, "txtnome")->setText("Poupança");
  digitarValor(janela, "10");
  confirmar(janela);
  EXPECT_EQ(entrada->cboorigem->currentText(), "Poupança");
  // Banco X stays at index 0 and the new account follows it at index 1, already chosen.
  EXPECT_EQ(entrada->cboorigem->currentIndex(), 1);
  EXPECT_EQ(entrada->cboorigem->count(), 2);
  EXPECT_TRUE(noTopo(*entrada));
  EXPECT_EQ(entrada->windowTitle(), "Editando tesmarin");
}

// The current balance is the opening balance plus credits minus debits: 100,00 + 50,00 - 80,00 =
// 70,00.
TEST_F(AccountWindowsTest, TheEditorShowsTheAccountAndItsBalances) {
  conta("Banco X", "100,00", "Ag 1 ");
  entrada("Banco X", "2024/01/01", "Venda", "", "50,00");
  entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  principal();
  frmeditarbanco& janela = editar(1);
  EXPECT_EQ(janela.windowTitle(), "Editar Banco/Caixa");
  EXPECT_FALSE(noTopo(janela));
  EXPECT_EQ(janela.txtnome->text(), "Banco X");
  EXPECT_FALSE(janela.txtnome->isEnabled());
  // The value box has the focus: it shows the current balance as a bare amount, and behind the
  // currency sign once left.
  EXPECT_TRUE(janela.txtvalor->hasFocus());
  EXPECT_EQ(janela.txtvalor->text(), "70,00");
  janela.txtinfo->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(janela.txtvalor->text(), "R$ 70,00");
  EXPECT_EQ(janela.txtvalorini->text(), "R$ 100,00");
  EXPECT_TRUE(janela.txtvalorini->isReadOnly());
  EXPECT_EQ(janela.txtinfo->text(), "Ag 1 ");
  // Opening the editor fills these shared variables. The balance is held as displayed, with its
  // currency sign.
  EXPECT_EQ(modgeral::bancoeditado, "Banco X");
  EXPECT_EQ(modgeral::saldoeditado, "R$ 70,00");
}

TEST_F(AccountWindowsTest, EditingKeepsOrReplacesTheOpeningBalance) {
  struct Caso {
    const char* como;
    QString saldo;     // stored opening balance
    QString debito;    // of the account's one entry
    QStringList teclas;  // values typed one after the other ({} leaves the box alone)
    QString armazenado;
    QString lista;     // the account's row afterwards
  };
  // The typed value is compared with the current balance shown at opening. With 100,00 opening and
  // a 30,00 debit the box shows 70,00: typing 500 makes 500,00 the new opening balance and 470,00
  // the current one, while ending on 70 counts as no change and keeps 100,00.
  const Caso casos[] = {
      {"notes only", "100", "30,00", {}, "100", "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"new value", "100,00", "30,00", {"500"}, "500,00", "Banco X|R$ 470,00|Ag 2 |R$ 500,00"},
      {"changed back", "100,00", "30,00", {"500", "70"}, "100,00",
       "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"below zero", "0,00", "5,00", {""}, "0,00", "Banco X|R$ -5,00|Ag 2 |R$ 0,00"},
  };
  for (const Caso& caso : casos) {
    data.exec("DELETE FROM banco");
    data.exec("DELETE FROM pagar");
    conta("Banco X", caso.saldo, "Ag 1 ");
    entrada("Banco X", "2024/05/01", "Luz", caso.debito, "");
    // The main window outlives a case, so its list must be reloaded after the tables are refilled
    // behind it.
    modgeral::carregarcaixabanco();
    frmeditarbanco& janela = editar(1);
    janela.txtinfo->setText("  Ag 2");
    for (const QString& teclas : caso.teclas) {
      // digitarValor would press Delete here and empty the box. This path checks that merely
      // formatting -5,00 on entry and exit is not taken for a change.
      if (teclas.isEmpty()) {  // entered and left as shown
        janela.txtvalor->setFocus(Qt::TabFocusReason);
        janela.txtinfo->setFocus(Qt::TabFocusReason);
      } else {
        digitarValor(janela, teclas);
      }
    }
    confirmar(janela);
    EXPECT_EQ(boxes.count(), 0) << caso.como;
    EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr) << caso.como;
    EXPECT_EQ(contas(), QStringList("Banco X|" + caso.armazenado + "|Ag 2 ")) << caso.como;
    EXPECT_EQ(linhas(principal().lstcaixabanco), QStringList(caso.lista)) << caso.como;
  }
}

TEST_F(AccountWindowsTest, OnlyTheFirstAccountOfANameIsEditedMatchedIgnoringCase) {
  conta("banco x", "1,00");
  conta("Banco X", "2,00");
  conta("B_nco X", "3,00");
  principal();
  // Row 2 is "Banco X", yet the editor shows the R$ 1,00 of "banco x": the account is looked up by
  // name, and the first match wins.
  frmeditarbanco& janela = editar(2);
  EXPECT_EQ(janela.txtvalorini->text(), "R$ 1,00");
  digitarValor(janela, "9");
  confirmar(janela);
  EXPECT_EQ(contas(), QStringList({"banco x|9,00| ", "Banco X|2,00| ", "B_nco X|3,00| "}));
}

TEST_F(AccountWindowsTest, ValidationAndAVanishedAccountKeepTheEditorOpen) {
  conta("Banco X", "100,00");
  principal();
  frmeditarbanco& janela = editar(1);
  digitarValor(janela, "");
  // Leaving the box empty turns it into zero, so it is cleared once more after the focus has gone,
  // which leaves it truly empty for the check.
  janela.txtvalor->clear();
  confirmar(janela);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kValor);
  EXPECT_TRUE(noTopo(janela));  // on top after any of its messages

  // The account disappears while the editor holds it. Saving must then report an error and not
  // insert the account again.
  data.exec("DELETE FROM banco");
  digitarValor(janela, "5");
  confirmar(janela);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().prompt.startsWith(kErroAoCadastrar));
  // Some reason must follow the lead-in, without fixing its wording here.
  EXPECT_GT(boxes.last().prompt.size(), kErroAoCadastrar.size());
  EXPECT_EQ(boxes.last().icon(), vbExclamation);
  EXPECT_EQ(quantas("banco"), 0);
  EXPECT_TRUE(janela.isVisible());
}

TEST_F(AccountWindowsTest, EditOpensNothingWithoutASelectedRow) {
  principal();
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);

  conta("Banco X", "100,00");
  conta("Caixa", "0,00");
  modgeral::carregarcaixabanco();
  // Names an existing account, as an earlier edit would leave it. The editor must go by the
  // selected row and not fall back on this variable.
  modgeral::bancoeditado = "Caixa";
  selecionar(principal().lstcaixabanco, {});
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

}  // namespace
