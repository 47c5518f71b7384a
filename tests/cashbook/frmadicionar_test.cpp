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

// The names of the missing fields follow, each after its own line break, so a blank line separates
// this lead-in from the first name.
const QString kBlankData = "Os seguintes dados estão em branco: \n";
const QString kSaveErrorLeadIn = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";
// Used when the entry is already in the table and just the reload failed, so it must not read like
// the save error above.
const QString kSavedButNotListed =
    "Os dados foram salvos, mas a lista não pôde ser atualizada: ";

// The entry window and its controls, found by their names.
struct EntryWindow {
  // Looks the controls up once by type and object name. The reference and the pointers hold only
  // while the window is loaded: after a successful save a test reads the database and the lists,
  // not this struct.
  explicit EntryWindow(frmadicionar& shown)
      : window(shown),
        cboorigem(control<QComboBox>(shown, "cboorigem")),
        txtdata(control<controls::DateField>(shown, "txtdata")),
        txtdescricao(control<QComboBox>(shown, "txtdescricao")),
        txtdebito(control<MoneyLineEdit>(shown, "txtdebito")),
        txtcredito(control<MoneyLineEdit>(shown, "txtcredito")),
        cmdinserir(control<controls::Button>(shown, "cmdinserir")),
        cmdcancelar(control<controls::Button>(shown, "cmdcancelar")) {}

  frmadicionar& window;
  QComboBox* cboorigem;
  controls::DateField* txtdata;
  QComboBox* txtdescricao;
  MoneyLineEdit* txtdebito;
  MoneyLineEdit* txtcredito;
  controls::Button* cmdinserir;
  controls::Button* cmdcancelar;
};

// A test opens the entry window in one of its two modes, works its controls through an
// EntryWindow, confirms, and then checks three places: the messages shown, the stored row, and the
// lists of the main window.
class EntryWindowTest : public CashBookTest {
 protected:
  // adicionarpagar also acts on an entry window that is already open, so this gives an empty
  // window only when none is loaded.
  EntryWindow openToAdd() {
    mainWindow().adicionarpagar();
    return activeEntryWindow();
  }
  // Selects row `i` of the entries list and opens it for editing.
  EntryWindow openToEdit(int i) {
    // Editing works on the selected row, so the selection comes first. Rows count from 1 in the
    // order of the list, which is by date and not by insertion.
    selectRows(entriesList(), {i});
    modgeral::editarpagar();
    return activeEntryWindow();
  }
  EntryWindow activeEntryWindow() {
    frmadicionar* window = forms::loadedInstance<frmadicionar>();
    // The function has to return an EntryWindow, which cannot exist without a window, and a fatal
    // googletest assertion cannot be used in a function that returns a value. The exception makes
    // the test fail at this point.
    if (!window) throw std::runtime_error("no entry window is loaded");
    QApplication::setActiveWindow(window);
    // Lets pending events, such as those of the activation, arrive before a test looks at the
    // focus or types.
    QCoreApplication::processEvents();
    return EntryWindow(*window);
  }
  static bool isOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // Types into a money box as the user does: focus, keys, focus leaves.
  static void typeValue(MoneyLineEdit* box, const QString& keys) {
    // The box still has the focus after the last key. Its text is formatted when a later step
    // moves the focus on, as a second typeValue or a setFocus on another control does.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, keys);
  }
  static void confirm(const EntryWindow& entry) {
    QTest::mouseClick(entry.cmdinserir, Qt::LeftButton);
  }
  // Gives account, date, description, debit and credit as stored, without display formatting. A
  // key with no row gives an empty list, so a test can compare a removed entry with {}.
  QStringList storedEntry(qint64 code) {
    const ado::Recordset rs = data.rows(
        "SELECT origem, data, descricao, debito, credito FROM pagar "
        "WHERE \"código\" = ?",
        {code});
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

  const EntryWindow entry = openToAdd();
  EXPECT_EQ(entry.window.windowTitle(), "Adicionar");
  EXPECT_EQ(entry.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(entry.cboorigem->currentText(), "Banco X");
  EXPECT_EQ(entry.cboorigem->count(), 2);
  // Dates are held as year/month/day. The list shows the same date as 07/05/2024.
  EXPECT_EQ(entry.txtdata->value(), "2024/05/07");
  EXPECT_EQ(entry.txtdescricao->currentText(), "");
  EXPECT_TRUE(isOnTop(entry.window));
  EXPECT_EQ(entry.window.size(), QSize(467, 225));
  EXPECT_TRUE(entry.txtdata->editor()->font().bold());
  EXPECT_FALSE(entry.txtdescricao->font().bold());

  entry.cboorigem->setFocus(Qt::TabFocusReason);
  // Down moves the choice from Banco X, the first item, to Caixa.
  QTest::keyClick(entry.cboorigem, Qt::Key_Down);  // the account is picked from the list
  entry.txtdescricao->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(entry.txtdescricao->lineEdit(), "  Aluguel  ");
  typeValue(entry.txtdebito, "1234,5");
  // Entering the box is enough to make it 0,00 once it is left. The stored row below therefore has
  // 0,00 as its credit and not an empty text.
  typeValue(entry.txtcredito, "");  // passed by keyboard without typing
  confirm(entry);

  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  // The test is not told the new key, so it takes the highest one, which belongs to the row just
  // added.
  const qint64 added = data.rows("SELECT max(\"código\") AS k FROM pagar").value("k").toLongLong();
  EXPECT_EQ(storedEntry(added),
            QStringList({"Caixa", "2024/05/07", "  Aluguel  ", "1.234,50", "0,00"}));
  // The last column is the running balance in date order, with C for credit and D for debit:
  // 50,00, then 50,00 - 1.234,50 = -1.184,50.
  EXPECT_EQ(shownEntries(), QStringList({"01/05/2024|Venda||50,00|50,00 C",
                                         "07/05/2024|  Aluguel  |1.234,50|0,00|-1.184,50 D"}));
  EXPECT_EQ(control<QLabel>(main, "lblpagarest")->text(),
            "2 cadastros  -  DÉBITO: R$ 1.234,50 - CRÉDITO: R$ 50,00  -  SALDO: -R$ 1.184,50");
  // The entry counts for the account it names: Caixa goes from 50,00 to -1.184,50 while Banco X
  // keeps its 100,00. The last column is the opening balance, which entries do not change.
  EXPECT_EQ(rowsOf(accountsList()),
            QStringList({"Banco X|R$ 100,00| |R$ 100,00", "Caixa|R$ -1.184,50| |R$ 0,00"}));
}

TEST_F(EntryWindowTest, ABoxNeverEnteredIsStoredEmptyAndNoAccountIsAllowed) {
  const EntryWindow entry = openToAdd();
  EXPECT_EQ(entry.cboorigem->currentText(), "");
  entry.txtdescricao->setEditText("Troco");
  confirm(entry);
  // Neither money box had the focus, so both are stored as empty texts and not as 0,00. The key is
  // 1 because this is the first entry of the table.
  EXPECT_EQ(storedEntry(1), QStringList({"", "2024/05/07", "Troco", "", ""}));
}

TEST_F(EntryWindowTest, BlankOrImpossibleDataIsListedAndNothingIsStored) {
  struct Case {
    QString date;  // typed into the date box ("" clears it)
    QString description;
    QString missing;
  };
  // The date is named before the description, whichever are missing. A description of spaces
  // counts as blank, and a date typed in part or one that does not exist is reported like an empty
  // one.
  const Case cases[] = {
      {"", "   ", "\nData\nDescrição"},
      {"", "Aluguel", "\nData"},
      {"07052024", "", "\nDescrição"},
      {"0705", "Aluguel", "\nData"},      // typed only in part
      {"31022024", "Aluguel", "\nData"},  // no such day
  };
  // One window serves all the cases, since a refused save leaves it open. Each case sets both
  // fields again.
  const EntryWindow entry = openToAdd();
  for (const Case& c : cases) {
    boxes.clear();
    entry.txtdata->editor()->setText(c.date);
    entry.txtdescricao->setEditText(c.description);
    // Starts as true so that the check fails if no message calls the hook.
    bool onTopDuringTheMessage = true;
    // The window gives up its on-top state just for the message and takes it back afterwards, so
    // the state has to be read from inside the hook.
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      onTopDuringTheMessage = isOnTop(entry.window);
    };
    confirm(entry);
    ASSERT_EQ(boxes.count(), 1) << c.date.toStdString();
    EXPECT_EQ(boxes.last().prompt, kBlankData + c.missing);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_FALSE(onTopDuringTheMessage);
    EXPECT_TRUE(isOnTop(entry.window));
    EXPECT_TRUE(entry.window.isVisible());
    // The text must stay exactly as typed, including a description made of spaces.
    EXPECT_EQ(entry.txtdescricao->currentText(), c.description);
  }
  EXPECT_EQ(countRows("pagar"), 0);
}

// A text that is no amount within the currency's range was once stored as it stood, and every
// sum then counted it as zero.
TEST_F(EntryWindowTest, AnAmountThatDoesNotReadAsOneIsRefusedAndNothingIsStored) {
  const EntryWindow entry = openToAdd();
  entry.txtdescricao->setEditText("Luz");
  struct Case {
    MoneyLineEdit* box;
    const char* text;
    bool typed;  // typed and left, rather than pasted
  };
  const Case cases[] = {
      {entry.txtdebito, "12345678901234567", true},  // beyond the currency's range
      {entry.txtcredito, "1e308", false},
      {entry.txtdebito, "abc", false},
      {entry.txtcredito, "-", false},
  };
  for (const Case& c : cases) {
    boxes.clear();
    // The bad text of the previous case may stand in the other box and would be refused in place
    // of the one being tested.
    entry.txtdebito->clear();
    entry.txtcredito->clear();
    if (c.typed) {
      typeValue(c.box, c.text);
      // Leaving the box runs its formatting. The message must still quote the digits as typed, so
      // an amount out of range is left as it stands.
      entry.cboorigem->setFocus(Qt::TabFocusReason);
    } else {
      // Setting the text directly involves no focus change, so the box does not format or check it
      // and the refusal has to come from the save.
      c.box->setText(c.text);
    }
    confirm(entry);
    ASSERT_EQ(boxes.count(), 1) << c.text;
    EXPECT_EQ(boxes.last().prompt, QString("Valor inválido: ") + c.text);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_TRUE(entry.window.isVisible());
  }
  EXPECT_EQ(countRows("pagar"), 0);
}

TEST_F(EntryWindowTest, EditingFillsTheWindowAndRewritesOnlyThatEntry) {
  addAccount("Banco X", "0,00");
  addAccount("Caixa", "0,00");
  const qint64 first = addEntry("Caixa", "2024/05/01", "Venda", "", "1234,5");
  // Stored as a bare 80 on purpose. If saving the other entry rewrote this row, it could come back
  // as 80,00, and the check of the second entry would notice.
  const qint64 second = addEntry("Banco X", "2024/05/02", "Luz", "80", "");
  mainWindow();

  const EntryWindow entry = openToEdit(1);
  EXPECT_EQ(entry.window.windowTitle(), "Editando tesmarin");
  EXPECT_EQ(entry.cmdinserir->caption(), "Editar");
  EXPECT_EQ(entry.cboorigem->currentText(), "Caixa");
  EXPECT_EQ(entry.cboorigem->count(), 2);
  EXPECT_EQ(entry.txtdata->value(), "2024/05/01");
  EXPECT_EQ(entry.txtdescricao->currentText(), "Venda");
  EXPECT_EQ(entry.txtdebito->text(), "");
  // The stored 1234,5 is shown in full format, and saving writes that format back, so the row ends
  // with 1.234,50 although the amount was not touched.
  EXPECT_EQ(entry.txtcredito->text(), "1.234,50");

  entry.txtdescricao->setEditText("Venda à vista");
  // Moves the entry past the other one, so the reloaded list must change its order as well as its
  // texts.
  entry.txtdata->setValue("2024/05/03");
  confirm(entry);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(storedEntry(first),
            QStringList({"Caixa", "2024/05/03", "Venda à vista", "", "1.234,50"}));
  EXPECT_EQ(storedEntry(second), QStringList({"Banco X", "2024/05/02", "Luz", "80", ""}));
  EXPECT_EQ(countRows("pagar"), 2);
  // In the new order the running balance starts at -80,00 and ends at -80,00 + 1.234,50 =
  // 1.154,50.
  EXPECT_EQ(shownEntries(), QStringList({"02/05/2024|Luz|80,00||-80,00 D",
                                         "03/05/2024|Venda à vista||1.234,50|1.154,50 C"}));
  EXPECT_EQ(rowsOf(accountsList(), 0).at(1), "Caixa|R$ 1.234,50| |R$ 0,00");
}

TEST_F(EntryWindowTest, AnEntryOfARemovedAccountKeepsItsAccountName) {
  addAccount("Banco X", "0,00");
  const qint64 code = addEntry("Banco Antigo", "2024/05/01", "Tarifa", "10,00", "");
  mainWindow();
  const EntryWindow entry = openToEdit(1);
  EXPECT_EQ(entry.cboorigem->currentText(), "Banco Antigo");
  // The name is shown without being an item of the list. Choosing by index alone would lose it,
  // and an untouched save would then write a different account.
  EXPECT_EQ(entry.cboorigem->findText("Banco Antigo"), -1);
  confirm(entry);
  EXPECT_EQ(storedEntry(code)[0], "Banco Antigo");
}

TEST_F(EntryWindowTest, TheAddCommandOnAnOpenEditorAddsANewRowWithItsValues) {
  addAccount("Banco X", "0,00");
  const qint64 code = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  mainWindow();
  const EntryWindow entry = openToEdit(1);
  // The add command finds the editor already loaded and switches that same window to adding. The
  // fields keep their values, but the link to the edited row is dropped, so confirming inserts.
  mainWindow().adicionarpagar();
  EXPECT_EQ(&activeEntryWindow().window, &entry.window);
  EXPECT_EQ(entry.window.windowTitle(), "Adicionar");
  EXPECT_EQ(entry.cmdinserir->caption(), "Adicionar");
  EXPECT_EQ(entry.txtdescricao->currentText(), "Luz");
  confirm(entry);
  EXPECT_EQ(countRows("pagar"), 2);
  // The new row takes the next key after the edited one and repeats its values.
  EXPECT_EQ(storedEntry(code + 1), QStringList({"Banco X", "2024/05/01", "Luz", "80,00", ""}));
}

// A write the engine refuses is a failed save: it says why, and the window keeps what was typed.
TEST_F(EntryWindowTest, ARefusedWriteSaysWhyAndKeepsTheWindow) {
  addAccount("Banco X", "0,00");
  const qint64 code = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  // The trigger aborts an update of pagar with the text guardado, which must reach the user after
  // the lead-in. It is created after addEntry and acts on updates alone.
  data.exec("CREATE TRIGGER guarda BEFORE UPDATE ON pagar BEGIN SELECT RAISE(ABORT, 'guardado'); "
            "END");
  mainWindow();
  const EntryWindow entry = openToEdit(1);
  entry.txtdescricao->setEditText("Luz de maio");
  confirm(entry);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kSaveErrorLeadIn + "guardado");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");
  // The row keeps the old description while the window keeps the new one, so the user can try
  // again without retyping.
  EXPECT_EQ(storedEntry(code), QStringList({"Banco X", "2024/05/01", "Luz", "80,00", ""}));
  EXPECT_TRUE(entry.window.isVisible());
  EXPECT_EQ(entry.txtdescricao->currentText(), "Luz de maio");
}

// Another copy of the program on the same data file changed or removed the entry while the
// window held it. The edit writes nothing, says so, both lists show what is stored now, and the
// window keeps what was typed; a second try is refused the same way.
TEST_F(EntryWindowTest, AnEditWritesNothingOverAnotherCopysChange) {
  const QString stale =
      "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
      "atualizada.";
  // The five columns of the entry are changed one at a time, and the last case removes the row. A
  // comparison that left out one column would let its case overwrite the other copy's change. When
  // the account changes, Banco X returns to 0,00 because the entry now belongs to Caixa; a 5,00
  // credit against the 80,00 debit gives -75,00.
  const struct {
    const char* what;
    QString statement;   // run by the other copy
    QStringList stored;  // the entry afterwards (none: gone)
    QStringList shown;   // the entries list afterwards
    QString account;     // the accounts list's first row afterwards
  } cases[] = {
      {"description", "UPDATE pagar SET descricao = 'Luz e gás'",
       {"Banco X", "2024/05/01", "Luz e gás", "80,00", ""},
       {"01/05/2024|Luz e gás|80,00||-80,00 D"}, "Banco X|R$ -80,00| |R$ 0,00"},
      {"account", "UPDATE pagar SET origem = 'Caixa'",
       {"Caixa", "2024/05/01", "Luz", "80,00", ""}, {"01/05/2024|Luz|80,00||-80,00 D"},
       "Banco X|R$ 0,00| |R$ 0,00"},
      {"date", "UPDATE pagar SET data = '2024/05/02'",
       {"Banco X", "2024/05/02", "Luz", "80,00", ""}, {"02/05/2024|Luz|80,00||-80,00 D"},
       "Banco X|R$ -80,00| |R$ 0,00"},
      {"debit", "UPDATE pagar SET debito = '90,00'",
       {"Banco X", "2024/05/01", "Luz", "90,00", ""}, {"01/05/2024|Luz|90,00||-90,00 D"},
       "Banco X|R$ -90,00| |R$ 0,00"},
      {"credit", "UPDATE pagar SET credito = '5,00'",
       {"Banco X", "2024/05/01", "Luz", "80,00", "5,00"}, {"01/05/2024|Luz|80,00|5,00|-75,00 D"},
       "Banco X|R$ -75,00| |R$ 0,00"},
      {"removed", "DELETE FROM pagar", {}, {}, "Banco X|R$ 0,00| |R$ 0,00"},
  };
  addAccount("Banco X", "0,00");
  addAccount("Caixa", "0,00");
  mainWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.exec("DELETE FROM pagar");
    const qint64 code = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
    // The list must show the new row before it is opened, as the row of the previous case may have
    // been changed or removed.
    modgeral::carregarpagar();
    const EntryWindow entry = openToEdit(1);
    // Has to run after the window has read the entry and before the save. Any earlier and the
    // window would open with the changed values and find nothing to refuse.
    data.execElsewhere({c.statement});
    typeValue(entry.txtdebito, "95");
    entry.cboorigem->setFocus(Qt::TabFocusReason);
    // Taken after the focus has left the box, so it is the formatted text that must survive both
    // attempts.
    const QString typed = entry.txtdebito->text();
    boxes.clear();
    bool onTopDuringTheMessage = true;
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      onTopDuringTheMessage = isOnTop(entry.window);
    };
    // The first refusal reloads the lists. The second attempt shows that this does not refresh
    // what the window compares against, which would let the edit overwrite the change after all.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      confirm(entry);
      // The messages are not cleared between attempts, so the count equals the number of the
      // attempt.
      ASSERT_EQ(boxes.count(), attempt);
      EXPECT_EQ(boxes.last().prompt, stale);
      EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
      EXPECT_EQ(boxes.last().title, "Editando tesmarin");
      EXPECT_FALSE(onTopDuringTheMessage);
      EXPECT_EQ(storedEntry(code), c.stored);
      // A removed entry must not come back as a new row, and a changed one must not be doubled.
      EXPECT_EQ(countRows("pagar"), c.stored.isEmpty() ? 0 : 1);
      EXPECT_EQ(shownEntries(), c.shown);
      EXPECT_EQ(rowsOf(accountsList()).value(0), c.account);
      EXPECT_TRUE(entry.window.isVisible());
      EXPECT_TRUE(isOnTop(entry.window));
      EXPECT_EQ(entry.txtdebito->text(), typed);
      EXPECT_EQ(entry.txtdescricao->currentText(), "Luz");
    }
    // The hook refers to variables of this pass, so it is dropped before they go out of scope.
    boxes.onShow = nullptr;
    // The window is still open after the refusals. Closing it makes the next pass load its own
    // entry.
    QTest::mouseClick(entry.cmdcancelar, Qt::LeftButton);
  }
}

// The window once shared the key of its entry with the removal of entries, which wrote the key
// of each entry it removed there: the edit then failed, or saved over an entry that could not
// be removed.
TEST_F(EntryWindowTest, AnEditKeepsItsEntryWhenAnotherIsRemovedMeanwhile) {
  addAccount("Banco X", "0,00");
  // The refused removal comes last because its trigger stays in the database and would also stop
  // the DELETE at the start of another pass.
  for (const bool removalRefused : {false, true}) {
    SCOPED_TRACE(removalRefused ? "the removal is refused" : "the other entry goes");
    data.exec("DELETE FROM pagar");
    const qint64 edited = addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
    const qint64 other = addEntry("Banco X", "2024/05/02", "Agua", "30,00", "");
    if (removalRefused)
      data.exec("CREATE TRIGGER keep_agua BEFORE DELETE ON pagar WHEN OLD.descricao = 'Agua' "
                "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    modgeral::carregarpagar();
    const EntryWindow entry = openToEdit(1);

    // The selection moves to the other entry while the window still holds the first. The removal
    // follows the selection, and the save must follow the key the window took when it opened.
    selectRows(entriesList(), {2});
    boxes.clear();
    // The removal asks first, and without a yes the other entry would stay in both passes.
    boxes.answer(msgbox::vbYes);
    modgeral::removerpagar();
    // The new description lets the checks below tell which row the save reached.
    entry.txtdescricao->setEditText("Luz de maio");
    confirm(entry);

    EXPECT_EQ(boxes.count(), 1);  // the question only
    EXPECT_EQ(storedEntry(edited),
              QStringList({"Banco X", "2024/05/01", "Luz de maio", "80,00", ""}));
    if (removalRefused)
      EXPECT_EQ(storedEntry(other), QStringList({"Banco X", "2024/05/02", "Agua", "30,00", ""}));
    else
      EXPECT_TRUE(storedEntry(other).isEmpty());
  }
}

// A stored entry whose lists cannot be reloaded once said the save had failed and kept the
// window open, so that a second try stored the entry twice.
TEST_F(EntryWindowTest, AStoredEntryClosesTheWindowEvenWhenTheListsCannotFollow) {
  addAccount("Banco X", "0,00");
  // Two credits whose sum leaves the currency's range: the accounts list cannot be loaded.
  addEntry("Banco X", "2024/05/01", "Grande", "", "900.000.000.000.000,00");
  // Together the credits make 1.800.000.000.000.000,00, while each alone can still be read and
  // listed.
  addEntry("Banco X", "2024/05/02", "Grande", "", "900.000.000.000.000,00");
  mainWindow();
  ASSERT_EQ(boxes.count(), 1);  // the accounts list says so at the start
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: Estouro");
  // The message from the start is dropped, so the next count covers the save alone.
  boxes.clear();
  const EntryWindow entry = openToAdd();
  entry.txtdescricao->setEditText("Luz");
  confirm(entry);

  ASSERT_EQ(boxes.count(), 1);
  // The same overflow returns when the lists are reloaded after the save, now behind the lead-in
  // that says the entry was stored.
  EXPECT_EQ(boxes.last().prompt, kSavedButNotListed + "Estouro");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  // The two large credits and one new row. A fourth row would mean that the entry was stored
  // twice.
  EXPECT_EQ(countRows("pagar"), 3);
  // The entries list does follow; it is the sum for the accounts list that overflows.
  EXPECT_EQ(shownEntries().size(), 3);
}

TEST_F(EntryWindowTest, EditOpensNothingWithoutASelectedRow) {
  mainWindow();
  modgeral::editarpagar();  // empty list
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);

  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  addEntry("Banco X", "2024/05/02", "Agua", "30,00", "");
  modgeral::carregarpagar();
  // The selection is cleared explicitly, so the test does not depend on what the reload leaves
  // selected.
  selectRows(entriesList(), {});
  modgeral::editarpagar();
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
}

TEST_F(EntryWindowTest, DescriptionCompletesFromEarlierDescriptions) {
  addEntry("", "2024/05/01", "Abacate", "", "");
  addEntry("", "2024/05/01", "abóbora", "", "");
  addEntry("", "2024/05/01", "ABACATE", "", "");
  const EntryWindow entry = openToAdd();
  QComboBox* description = entry.txtdescricao;
  // The window completes the text itself. A completer on the combo would add text of its own to
  // the same box.
  EXPECT_EQ(description->completer(), nullptr);
  EXPECT_EQ(description->count(), 2);  // letter-case variants are one description

  description->setFocus(Qt::MouseFocusReason);
  QLineEdit* text = description->lineEdit();
  // Keys go where a user's typing goes: to the box, which has the focus.
  ASSERT_EQ(QApplication::focusWidget(), description);
  // The first description that begins with the typed letters fills the box, and the added part is
  // selected so that the next key replaces it: "ab" gives "abacate" with "acate" selected.
  QTest::keyClicks(description, "ab");
  EXPECT_EQ(text->text().toLower(), "abacate");
  EXPECT_EQ(text->selectedText().toLower(), "acate");
  // The key replaces the selected "acate", which leaves "abó". The accent counts in the
  // comparison, so the match is now "abóbora" with "bora" selected.
  QTest::sendKeyEvent(QTest::Click, description, Qt::Key_Oacute, QStringLiteral("ó"),
                      Qt::NoModifier);
  EXPECT_EQ(text->text(), "abóbora");
  EXPECT_EQ(text->selectedText(), "bora");
  // Backspace deletes the selected ending and must not start a new completion, or the same ending
  // would come straight back and could not be erased.
  QTest::keyClick(description, Qt::Key_Backspace);
  EXPECT_EQ(text->text(), "abó");
  // No description begins with "abóx", so the text stays as typed.
  QTest::keyClicks(description, "x");
  EXPECT_EQ(text->text(), "abóx");
}

TEST_F(EntryWindowTest, DescriptionListHoldsEveryDescriptionInTableOrderInBothModes) {
  // The rows share one date and are not in alphabetical order, so a list sorted by text would
  // fail. "luz" and "água" repeat earlier rows in another letter case, while "agua" differs by its
  // accent and is an item of its own.
  for (const char* description :
       {"Luz", "aluguel", "ÁGUA", "luz", "Aluguel de junho", "água", "agua"})
    addEntry("", "2024/05/01", QString::fromUtf8(description), "", "");
  // A null description must not add an empty item to the list.
  data.exec("INSERT INTO pagar (data, descricao) VALUES ('2024/05/02', NULL)");
  // Each description once, under the spelling of its first row; accents count.
  const QStringList expected = {"Luz", "aluguel", "ÁGUA", "Aluguel de junho", "agua"};
  // The result takes the spelling of the listed item, so "l" gives "Luz". The space after
  // "aluguel" rules out the shorter item and leads to "Aluguel de junho", and "ag" passes over
  // "ÁGUA" because accents count.
  const struct {
    const char* typed;
    const char* completed;
  } completions[] = {
      {"alu", "aluguel"},
      {"aluguel ", "Aluguel de junho"},
      {"ag", "agua"},
      {"l", "Luz"},
  };
  mainWindow();
  // Editing starts with a description already in the box, and the list and the completion must be
  // the same as when adding.
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "edit" : "add");
    const EntryWindow entry = editing ? openToEdit(1) : openToAdd();
    QComboBox* description = entry.txtdescricao;
    QStringList listed;
    for (int i = 0; i < description->count(); ++i) listed << description->itemText(i);
    EXPECT_EQ(listed, expected);

    description->setFocus(Qt::MouseFocusReason);
    for (const auto& completion : completions) {
      // Without this the keys would be added to the completed text of the previous case.
      description->setEditText(QString());
      QTest::keyClicks(description, completion.typed);
      EXPECT_EQ(description->currentText(), completion.completed) << completion.typed;
    }
    QTest::mouseClick(entry.cmdcancelar, Qt::LeftButton);
    // A window still loaded would be reused in the next pass, so its list would not be filled
    // afresh and the test stops here.
    ASSERT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  }
}

TEST_F(EntryWindowTest, EnterWalksTheTabOrderAndTheAccountCannotBeTyped) {
  addAccount("Banco X", "0,00");
  addAccount("Caixa", "0,00");
  const EntryWindow entry = openToAdd();
  EXPECT_TRUE(entry.cboorigem->hasFocus());

  // No account begins with these letters, so the choice must not move and no free text may appear.
  QTest::keyClicks(entry.cboorigem, "zz");
  EXPECT_EQ(entry.cboorigem->currentText(), "Banco X");
  // The description is not part of this walk. It comes after cmdcancelar in the tab order, as the
  // last check shows.
  const QList<QWidget*> order = {entry.txtdata->editor(), entry.txtdebito, entry.txtcredito,
                                 entry.cmdinserir};
  for (QWidget* next : order) {
    // Return goes to whichever control has the focus, so each step depends on the one before
    // having moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  EXPECT_EQ(entry.cboorigem->currentText(), "Banco X");
  // Walking through the box with Return counts as entering and leaving it, so it ends as 0,00.
  EXPECT_EQ(entry.txtdebito->text(), "0,00");
  // The walk stops with the focus on cmdinserir, which has not been pressed, so no save was tried
  // and no message appears.
  EXPECT_EQ(boxes.count(), 0);

  entry.cmdcancelar->setFocus(Qt::TabFocusReason);
  QTest::keyClick(entry.cmdcancelar, Qt::Key_Tab);
  EXPECT_TRUE(entry.txtdescricao->hasFocus());
}

TEST_F(EntryWindowTest, TheWindowIsNotOnTopWhileTheDateHasTheFocus) {
  const EntryWindow entry = openToAdd();
  entry.txtdata->setFocus(Qt::TabFocusReason);
  // The on-top state follows the focus: it is given up when the date box is entered and comes back
  // when another control takes over.
  EXPECT_FALSE(isOnTop(entry.window));
  EXPECT_EQ(entry.txtdata->backColor(), QColor(0xFF, 0xFF, 0xC0));
  entry.txtdebito->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(isOnTop(entry.window));
}

TEST_F(EntryWindowTest, CancelStoresNothingAndTheNextOpeningStartsAfresh) {
  const EntryWindow entry = openToAdd();
  entry.txtdescricao->setEditText("Luz");
  QTest::mouseClick(entry.cmdcancelar, Qt::LeftButton);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(countRows("pagar"), 0);
  // Cancelling unloads the window, so the next opening builds a new one and the typed "Luz" is
  // gone.
  EXPECT_EQ(openToAdd().txtdescricao->currentText(), "");
}

}  // namespace
