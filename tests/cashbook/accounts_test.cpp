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
const QString kSavedButNotListed =
    "Os dados foram salvos, mas a lista não pôde ser atualizada: ";
const QString kStaleRow =
    "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
    "atualizada.";

class AccountWindowsTest : public CashBookTest {
 protected:
  frmbanco& openNewAccount() {
    mainWindow().adicionarbanco();
    frmbanco* window = forms::loadedInstance<frmbanco>();
    EXPECT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    return *window;
  }
  // Types the value into a money box as the user does and leaves it.
  static void typeValue(QWidget& window, const QString& keys) {
    auto* value = control<MoneyLineEdit>(window, "txtvalor");
    value->setFocus(Qt::TabFocusReason);
    value->selectAll();
    if (keys.isEmpty())
      QTest::keyClick(value, Qt::Key_Delete);
    else
      QTest::keyClicks(value, keys);
    control<QLineEdit>(window, "txtinfo")->setFocus(Qt::TabFocusReason);
  }
  static void confirm(QWidget& window) {
    QTest::mouseClick(control<controls::Button>(window, "cmdinserir"), Qt::LeftButton);
  }
  static bool isOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Selects row `i` of the accounts list and opens the editor on it.
  frmeditarbanco& openToEdit(int i) {
    selectRows(accountsList(), {i});
    modgeral::editarcaixabanco();
    frmeditarbanco* window = forms::loadedInstance<frmeditarbanco>();
    EXPECT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    return *window;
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
    QString name, value, info, stored;
  };
  const Case cases[] = {
      {" Banco X ", "1500", "  Ag 1  ", " Banco X |1.500,00|Ag 1 "},
      {"Caixa", "", "", "Caixa|0,00| "},  // entered and left empty: zero
      {"Cartão", "12,5", "x", "Cartão|12,50|x "},
  };
  frmprincipal& main = mainWindow();
  const int boxAccounts = control<QComboBox>(main, "cbobanco")->count();
  for (const Case& c : cases) {
    frmbanco& window = openNewAccount();
    EXPECT_EQ(window.windowTitle(), "Cadastrar Banco/Caixa");
    EXPECT_TRUE(isOnTop(window));
    control<QLineEdit>(window, "txtnome")->setText(c.name);
    control<QLineEdit>(window, "txtinfo")->setText(c.info);
    typeValue(window, c.value);
    EXPECT_TRUE(control<QLineEdit>(window, "txtvalor")->text().startsWith("R$ "));
    confirm(window);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(forms::loadedInstance<frmbanco>(), nullptr);
    EXPECT_EQ(accounts().last(), c.stored);
  }
  EXPECT_EQ(rowsOf(accountsList()),
            QStringList({" Banco X |R$ 1.500,00|Ag 1 |R$ 1.500,00", "Caixa|R$ 0,00| |R$ 0,00",
                         "Cartão|R$ 12,50|x |R$ 12,50"}));
  // The account box is refilled only when its tab is chosen.
  EXPECT_EQ(control<QComboBox>(main, "cbobanco")->count(), boxAccounts);
}

TEST_F(AccountWindowsTest, TheValueIsCheckedBeforeTheNameAndOneMessageAtATime) {
  struct Case {
    QString name;
    const char* value;  // nullptr: the box is never entered
    QString message;
  };
  const Case cases[] = {
      {"", nullptr, kValueRequired},
      {"Banco X", nullptr, kValueRequired},
      {"   ", "10", kNameRequired},
  };
  for (const Case& c : cases) {
    boxes.clear();
    frmbanco& window = openNewAccount();
    control<QLineEdit>(window, "txtnome")->setText(c.name);
    if (c.value) typeValue(window, c.value);
    bool onTopDuringTheMessage = true;
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      onTopDuringTheMessage = isOnTop(window);
    };
    confirm(window);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, c.message);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(onTopDuringTheMessage);
    EXPECT_TRUE(isOnTop(window));
    EXPECT_EQ(control<QLineEdit>(window, "txtnome")->text(), c.name);
    forms::unload(&window);
  }
  EXPECT_EQ(countRows("banco"), 0);
}

// A value that is no amount within the currency's range was once stored as it stood by the
// new-account window, and refused by the editor as "Tipos incompatíveis".
TEST_F(AccountWindowsTest, AValueThatDoesNotReadAsAnAmountIsRefused) {
  addAccount("Banco X", "100,00");
  mainWindow();
  // Pasted, or typed and left (beyond the currency's range).
  for (const auto& [text, typed] :
       {std::pair{"abc", false}, std::pair{"12345678901234567", true}}) {
    boxes.clear();
    frmbanco& added = openNewAccount();
    control<QLineEdit>(added, "txtnome")->setText("Caixa");
    if (typed)
      typeValue(added, text);
    else
      control<MoneyLineEdit>(added, "txtvalor")->setText(text);
    confirm(added);
    ASSERT_EQ(boxes.count(), 1) << text;
    EXPECT_EQ(boxes.last().prompt, QString("Valor inválido: ") + text);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_TRUE(added.isVisible());
    forms::unload(&added);

    boxes.clear();
    frmeditarbanco& edited = openToEdit(1);
    control<MoneyLineEdit>(edited, "txtvalor")->setText(text);
    confirm(edited);
    ASSERT_EQ(boxes.count(), 1) << text;
    EXPECT_EQ(boxes.last().prompt, QString("Valor inválido: ") + text);
    EXPECT_TRUE(edited.isVisible());
    forms::unload(&edited);
  }
  EXPECT_EQ(accounts(), QStringList({"Banco X|100,00| "}));
}

TEST_F(AccountWindowsTest, ANewAccountIsChosenInAnOpenEntryWindow) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  selectRows(entriesList(), {1});
  modgeral::editarpagar();
  frmadicionar* entry = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(entry, nullptr);

  frmbanco& window = openNewAccount();
  control<QLineEdit>(window, "txtnome")->setText("Poupança");
  typeValue(window, "10");
  confirm(window);
  const QComboBox* account = control<QComboBox>(*entry, "cboorigem");
  EXPECT_EQ(account->currentText(), "Poupança");
  EXPECT_EQ(account->currentIndex(), 1);
  EXPECT_EQ(account->count(), 2);
  EXPECT_TRUE(isOnTop(*entry));
  EXPECT_EQ(entry->windowTitle(), "Editando tesmarin");
}

TEST_F(AccountWindowsTest, TheEditorShowsTheAccountAndItsBalances) {
  addAccount("Banco X", "100,00", "Ag 1 ");
  addEntry("Banco X", "2024/01/01", "Venda", "", "50,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  mainWindow();
  frmeditarbanco& window = openToEdit(1);
  EXPECT_EQ(window.windowTitle(), "Editar Banco/Caixa");
  EXPECT_FALSE(isOnTop(window));
  EXPECT_EQ(control<QLineEdit>(window, "txtnome")->text(), "Banco X");
  EXPECT_FALSE(control<QLineEdit>(window, "txtnome")->isEnabled());
  // The value box has the focus: it shows the current balance as a bare amount, and behind the
  // currency sign once left.
  EXPECT_TRUE(control<MoneyLineEdit>(window, "txtvalor")->hasFocus());
  EXPECT_EQ(control<MoneyLineEdit>(window, "txtvalor")->text(), "70,00");
  control<QLineEdit>(window, "txtinfo")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(control<MoneyLineEdit>(window, "txtvalor")->text(), "R$ 70,00");
  EXPECT_EQ(control<QLineEdit>(window, "txtvalorini")->text(), "R$ 100,00");
  EXPECT_TRUE(control<QLineEdit>(window, "txtvalorini")->isReadOnly());
  EXPECT_EQ(control<QLineEdit>(window, "txtinfo")->text(), "Ag 1 ");
}

// A value typed as the available value becomes the account's current balance: the stored
// opening balance is what, with the account's credits and debits, gives it. (The typed value
// once became the opening balance as typed, so the balance shown afterwards was off by the
// account's movements.)
TEST_F(AccountWindowsTest, EditingKeepsOrReplacesTheOpeningBalance) {
  struct Case {
    const char* how;
    QString opening;   // stored opening balance
    QString debit;     // of the account's one entry
    QString credit;
    QStringList keys;  // values typed one after the other ({} leaves the box alone)
    QString stored;
    QString row;  // the account's row afterwards
  };
  const Case cases[] = {
      {"notes only", "100", "30,00", "", {}, "100", "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"new value", "100,00", "30,00", "", {"500"}, "530,00", "Banco X|R$ 500,00|Ag 2 |R$ 530,00"},
      {"new value over a debit", "0,00", "50,00", "", {"50,02"}, "100,02",
       "Banco X|R$ 50,02|Ag 2 |R$ 100,02"},
      {"new value over a credit", "10,00", "", "25,50", {"100"}, "74,50",
       "Banco X|R$ 100,00|Ag 2 |R$ 74,50"},
      {"changed back", "100,00", "30,00", "", {"500", "70"}, "100,00",
       "Banco X|R$ 70,00|Ag 2 |R$ 100,00"},
      {"below zero", "0,00", "5,00", "", {""}, "0,00", "Banco X|R$ -5,00|Ag 2 |R$ 0,00"},
  };
  for (const Case& c : cases) {
    data.exec("DELETE FROM banco");
    data.exec("DELETE FROM pagar");
    addAccount("Banco X", c.opening, "Ag 1 ");
    addEntry("Banco X", "2024/05/01", "Luz", c.debit, c.credit);
    modgeral::carregarcaixabanco();
    frmeditarbanco& window = openToEdit(1);
    control<QLineEdit>(window, "txtinfo")->setText("  Ag 2");
    for (const QString& keys : c.keys) {
      if (keys.isEmpty()) {  // entered and left as shown
        control<MoneyLineEdit>(window, "txtvalor")->setFocus(Qt::TabFocusReason);
        control<QLineEdit>(window, "txtinfo")->setFocus(Qt::TabFocusReason);
      } else {
        typeValue(window, keys);
      }
    }
    confirm(window);
    EXPECT_EQ(boxes.count(), 0) << c.how;
    EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr) << c.how;
    EXPECT_EQ(accounts(), QStringList("Banco X|" + c.stored + "|Ag 2 ")) << c.how;
    EXPECT_EQ(rowsOf(accountsList()), QStringList(c.row)) << c.how;
  }
}

TEST_F(AccountWindowsTest, OnlyTheFirstAccountOfANameIsEditedMatchedIgnoringCase) {
  addAccount("banco x", "1,00");
  addAccount("Banco X", "2,00");
  addAccount("B_nco X", "3,00");
  mainWindow();
  frmeditarbanco& window = openToEdit(2);
  EXPECT_EQ(control<QLineEdit>(window, "txtvalorini")->text(), "R$ 1,00");
  typeValue(window, "9");
  confirm(window);
  EXPECT_EQ(accounts(), QStringList({"banco x|9,00| ", "Banco X|2,00| ", "B_nco X|3,00| "}));
}

TEST_F(AccountWindowsTest, ValidationARefusedWriteAndAVanishedAccountKeepTheEditorOpen) {
  addAccount("Banco X", "100,00");
  mainWindow();
  frmeditarbanco& window = openToEdit(1);
  typeValue(window, "");
  control<MoneyLineEdit>(window, "txtvalor")->clear();
  confirm(window);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kValueRequired);
  EXPECT_TRUE(isOnTop(window));  // on top after any of its messages

  data.exec("CREATE TRIGGER guarda BEFORE UPDATE ON banco BEGIN SELECT RAISE(ABORT, 'guardado'); "
            "END");
  control<QLineEdit>(window, "txtinfo")->setText("Ag 2");
  typeValue(window, "5");
  confirm(window);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, kSaveErrorLeadIn + "guardado");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(accounts(), QStringList({"Banco X|100,00| "}));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(control<QLineEdit>(window, "txtinfo")->text(), "Ag 2");

  data.exec("DELETE FROM banco");
  typeValue(window, "5");
  confirm(window);
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.last().prompt, kStaleRow);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(countRows("banco"), 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(rowsOf(accountsList()), QStringList());
}

// Another copy of the program on the same data file changed a column the editor loaded, or
// removed the account, while the editor held it. The edit writes nothing, says so, the accounts
// list shows what is stored now, and the editor keeps what was typed.
TEST_F(AccountWindowsTest, AnEditWritesNothingOverAnotherCopysChange) {
  const struct {
    const char* what;
    QString statement;    // run by the other copy
    QStringList stored;   // the accounts afterwards
    QStringList listed;   // the accounts list afterwards
  } cases[] = {
      {"notes", "UPDATE banco SET informacoes = 'Ag 9 '", {"Banco X|100,00|Ag 9 "},
       {"Banco X|R$ 100,00|Ag 9 |R$ 100,00"}},
      {"opening balance", "UPDATE banco SET saldo = '150,00'", {"Banco X|150,00|Ag 1 "},
       {"Banco X|R$ 150,00|Ag 1 |R$ 150,00"}},
      {"name", "UPDATE banco SET banco = 'BANCO X'", {"BANCO X|100,00|Ag 1 "},
       {"BANCO X|R$ 100,00|Ag 1 |R$ 100,00"}},
      {"removed", "DELETE FROM banco", {}, {}},
  };
  mainWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.exec("DELETE FROM banco");
    addAccount("Banco X", "100,00", "Ag 1 ");
    modgeral::carregarcaixabanco();
    frmeditarbanco& window = openToEdit(1);
    data.execElsewhere({c.statement});
    control<QLineEdit>(window, "txtinfo")->setText("Ag 2");
    typeValue(window, "50");
    const QString typed = control<MoneyLineEdit>(window, "txtvalor")->text();
    boxes.clear();
    confirm(window);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, kStaleRow);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
    EXPECT_EQ(boxes.last().title, "Editar Banco/Caixa");
    EXPECT_EQ(accounts(), c.stored);
    EXPECT_EQ(rowsOf(accountsList()), c.listed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(control<QLineEdit>(window, "txtinfo")->text(), "Ag 2");
    EXPECT_EQ(control<MoneyLineEdit>(window, "txtvalor")->text(), typed);
    QTest::mouseClick(control<controls::Button>(window, "cmdcancelar"), Qt::LeftButton);
  }
}

// A stored account whose list cannot be reloaded once said the save had failed and kept the
// window open, so that a second try stored the account twice.
TEST_F(AccountWindowsTest, AStoredAccountClosesItsWindowEvenWhenTheListCannotFollow) {
  addAccount("Banco X", "0,00");
  mainWindow();
  frmeditarbanco& edited = openToEdit(1);
  // Two credits whose sum leaves the currency's range: the accounts list cannot be loaded.
  addEntry("Banco X", "2024/05/01", "Grande", "", "900.000.000.000.000,00");
  addEntry("Banco X", "2024/05/02", "Grande", "", "900.000.000.000.000,00");

  control<QLineEdit>(edited, "txtinfo")->setText("Ag 2");
  confirm(edited);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kSavedButNotListed + "Estouro");
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
  EXPECT_EQ(accounts(), QStringList({"Banco X|0,00|Ag 2 "}));

  boxes.clear();
  frmbanco& added = openNewAccount();
  control<QLineEdit>(added, "txtnome")->setText("Caixa");
  typeValue(added, "10");
  confirm(added);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kSavedButNotListed + "Estouro");
  EXPECT_EQ(forms::loadedInstance<frmbanco>(), nullptr);
  EXPECT_EQ(accounts(), QStringList({"Banco X|0,00|Ag 2 ", "Caixa|10,00| "}));
}

TEST_F(AccountWindowsTest, EditOpensNothingWithoutASelectedRow) {
  mainWindow();
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);

  addAccount("Banco X", "100,00");
  addAccount("Caixa", "0,00");
  modgeral::carregarcaixabanco();
  selectRows(accountsList(), {});
  modgeral::editarcaixabanco();
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

}  // namespace
