// The account windows: a new account with its opening balance and notes, the account editor
// with its opening-balance rule, validation, and the new account offered in an open entry
// window.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "platform/controls/button.h"
#include "tests/support/cashbookfixture.h"

namespace {

const QString kValueRequired = "O campo valor deve ser preenchido!";
const QString kNameRequired = "O campo nome deve ser preenchido!";
const QString kSaveErrorLeadIn = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";

class AccountWindowsTest : public CashBookTest {
 protected:
  template <class T>
  static T* field(QWidget& janela, const char* nome) {
    return janela.findChild<T*>(nome);
  }
  frmbanco& openNewAccount() {
    mainWindow().adicionarbanco();
    frmbanco* janela = forms::loadedInstance<frmbanco>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    return *janela;
  }
  // Types the value into a money box as the user does and leaves it.
  static void typeValue(QWidget& janela, const QString& keys) {
    auto* valor = field<MoneyLineEdit>(janela, "txtvalor");
    valor->setFocus(Qt::TabFocusReason);
    valor->selectAll();
    if (keys.isEmpty())
      QTest::keyClick(valor, Qt::Key_Delete);
    else
      QTest::keyClicks(valor, keys);
    field<QLineEdit>(janela, "txtinfo")->setFocus(Qt::TabFocusReason);
  }
  static void confirm(QWidget& janela) {
    QTest::mouseClick(field<controls::Button>(janela, "cmdinserir"), Qt::LeftButton);
  }
  static bool isOnTop(const QWidget& janela) {
    return janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Selects row `i` of the accounts list and opens the editor on it.
  frmeditarbanco& openToEdit(int i) {
    selectRows(mainWindow().lstcaixabanco, {i});
    modgeral::editarcaixabanco();
    frmeditarbanco* janela = forms::loadedInstance<frmeditarbanco>();
    EXPECT_NE(janela, nullptr);
    QApplication::setActiveWindow(janela);
    return *janela;
  }
  QStringList accounts() {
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
  struct Case {
    QString nome, valor, info, armazenada;
  };
  const Case casos[] = {
      {" Banco X ", "1500", "  Ag 1  ", " Banco X |1.500,00|Ag 1 "},
      {"Caixa", "", "", "Caixa|0,00| "},  // entered and left empty: zero
      {"Cartão", "12,5", "x", "Cartão|12,50|x "},
  };
  frmprincipal& main = mainWindow();
  const int contasNaCaixa = main.cbobanco->count();
  for (const Case& caso : casos) {
    frmbanco& janela = openNewAccount();
    EXPECT_EQ(janela.windowTitle(), "Cadastrar Banco/Caixa");
    EXPECT_TRUE(isOnTop(janela));
    field<QLineEdit>(janela, "txtnome")->setText(caso.nome);
    field<QLineEdit>(janela, "txtinfo")->setText(caso.info);
    typeValue(janela, caso.valor);
    EXPECT_TRUE(field<QLineEdit>(janela, "txtvalor")->text().startsWith("R$ "));
    confirm(janela);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(forms::loadedInstance<frmbanco>(), nullptr);
    EXPECT_EQ(accounts().last(), caso.armazenada);
  }
  EXPECT_EQ(rowsOf(main.lstcaixabanco),
            QStringList({" Banco X |R$ 1.500,00|Ag 1 |R$ 1.500,00", "Caixa|R$ 0,00| |R$ 0,00",
                         "Cartão|R$ 12,50|x |R$ 12,50"}));
  EXPECT_EQ(main.cbobanco->count(), contasNaCaixa);  // refilled only when its tab is chosen
}

TEST_F(AccountWindowsTest, TheValueIsCheckedBeforeTheNameAndOneMessageAtATime) {
  struct Case {
    QString nome;
    const char* valor;  // nullptr: the box is never entered
    QString mensagem;
  };
  const Case casos[] = {
      {"", nullptr, kValueRequired},
      {"Banco X", nullptr, kValueRequired},
      {"   ", "10", kNameRequired},
  };
  for (const Case& caso : casos) {
    boxes.clear();
    frmbanco& janela = openNewAccount();
    field<QLineEdit>(janela, "txtnome")->setText(caso.nome);
    if (caso.valor) typeValue(janela, caso.valor);
    bool noTopoDuranteAMensagem = true;
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      noTopoDuranteAMensagem = isOnTop(janela);
    };
    confirm(janela);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(noTopoDuranteAMensagem);
    EXPECT_TRUE(isOnTop(janela));
    EXPECT_EQ(field<QLineEdit>(janela, "txtnome")->text(), caso.nome);
    forms::unload(&janela);
  }
  EXPECT_EQ(countRows("banco"), 0);
}

TEST_F(AccountWindowsTest, ANewAccountIsChosenInAnOpenEntryWindow) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  selectRows(mainWindow().lstpagar, {1});
  modgeral::editarpagar();
  frmadicionar* entrada = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(entrada, nullptr);

  frmbanco& janela = openNewAccount();
  field<QLineEdit>(janela, "txtnome")->setText("Poupança");
  typeValue(janela, "10");
  confirm(janela);
  EXPECT_EQ(entrada->cboorigem->currentText(), "Poupança");
  EXPECT_EQ(entrada->cboorigem->currentIndex(), 1);
  EXPECT_EQ(entrada->cboorigem->count(), 2);
  EXPECT_TRUE(isOnTop(*entrada));
  EXPECT_EQ(entrada->windowTitle(), "Editando tesmarin");
}

TEST_F(AccountWindowsTest, TheEditorShowsTheAccountAndItsBalances) {
  addAccount("Banco X", "100,00", "Ag 1 ");
  addEntry("Banco X", "2024/01/01", "Venda", "", "50,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  mainWindow();
  frmeditarbanco& janela = openToEdit(1);
  EXPECT_EQ(janela.windowTitle(), "Editar Banco/Caixa");
  EXPECT_FALSE(isOnTop(janela));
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
  EXPECT_EQ(modgeral::bancoeditado, "Banco X");
  EXPECT_EQ(modgeral::saldoeditado, "R$ 70,00");
}

TEST_F(AccountWindowsTest, EditingKeepsOrReplacesTheOpeningBalance) {
  struct Case {
    const char* como;
    QString saldo;       // stored opening balance
    QString debito;      // of the account's one entry
    QStringList teclas;  // values typed one after the other ({} leaves the box alone)
    QString armazenado;
    QString lista;  // the account's row afterwards
  };
  const Case casos[] = {
      {"notes only", "100", "30,00", {}, "100", "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"new value", "100,00", "30,00", {"500"}, "500,00", "Banco X|R$ 470,00|Ag 2 |R$ 500,00"},
      {"changed back",
       "100,00",
       "30,00",
       {"500", "70"},
       "100,00",
       "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"below zero", "0,00", "5,00", {""}, "0,00", "Banco X|R$ -5,00|Ag 2 |R$ 0,00"},
  };
  for (const Case& caso : casos) {
    data.exec("DELETE FROM banco");
    data.exec("DELETE FROM pagar");
    addAccount("Banco X", caso.saldo, "Ag 1 ");
    addEntry("Banco X", "2024/05/01", "Luz", caso.debito, "");
    modgeral::carregarcaixabanco();
    frmeditarbanco& janela = openToEdit(1);
    janela.txtinfo->setText("  Ag 2");
    for (const QString& teclas : caso.teclas) {
      if (teclas.isEmpty()) {  // entered and left as shown
        janela.txtvalor->setFocus(Qt::TabFocusReason);
        janela.txtinfo->setFocus(Qt::TabFocusReason);
      } else {
        typeValue(janela, teclas);
      }
    }
    confirm(janela);
    EXPECT_EQ(boxes.count(), 0) << caso.como;
    EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr) << caso.como;
    EXPECT_EQ(accounts(), QStringList("Banco X|" + caso.armazenado + "|Ag 2 ")) << caso.como;
    EXPECT_EQ(rowsOf(mainWindow().lstcaixabanco), QStringList(caso.lista)) << caso.como;
  }
}

TEST_F(AccountWindowsTest, OnlyTheFirstAccountOfANameIsEditedMatchedIgnoringCase) {
  addAccount("banco x", "1,00");
  addAccount("Banco X", "2,00");
  addAccount("B_nco X", "3,00");
  mainWindow();
  frmeditarbanco& janela = openToEdit(2);
  EXPECT_EQ(janela.txtvalorini->text(), "R$ 1,00");
  typeValue(janela, "9");
  confirm(janela);
  EXPECT_EQ(accounts(), QStringList({"banco x|9,00| ", "Banco X|2,00| ", "B_nco X|3,00| "}));
}

TEST_F(AccountWindowsTest, ValidationAndAVanishedAccountKeepTheEditorOpen) {
  addAccount("Banco X", "100,00");
  mainWindow();
  frmeditarbanco& janela = openToEdit(1);
  typeValue(janela, "");
  janela.txtvalor->clear();
  confirm(janela);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kValueRequired);
  EXPECT_TRUE(isOnTop(janela));  // on top after any of its messages

  data.exec("DELETE FROM banco");
  typeValue(janela, "5");
  confirm(janela);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().prompt.startsWith(kSaveErrorLeadIn));
  EXPECT_GT(boxes.last().prompt.size(), kSaveErrorLeadIn.size());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(countRows("banco"), 0);
  EXPECT_TRUE(janela.isVisible());
}

TEST_F(AccountWindowsTest, EditOpensNothingWithoutASelectedRow) {
  mainWindow();
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);

  addAccount("Banco X", "100,00");
  addAccount("Caixa", "0,00");
  modgeral::carregarcaixabanco();
  modgeral::bancoeditado = "Caixa";
  selectRows(mainWindow().lstcaixabanco, {});
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

}  // namespace
