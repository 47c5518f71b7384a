// A cash book whose tables cannot be read as the program reads them: each command that loads
// the lists says why, once, leaves the list it could not read empty, and the window goes on
// working.
#include <QAction>
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/controls/button.h"
#include "platform/controls/tabstrip.h"
#include "tests/support/cashbookfixture.h"

namespace {

const QString kFailure = "Ocorreu o seguinte erro: ";
const QString kSavedButNotListed = "Os dados foram salvos, mas a lista não pôde ser atualizada: ";

class LoadFailuresTest : public CashBookTest {
 protected:
  void SetUp() override {
    CashBookTest::SetUp();
    addAccount("Banco X", "100,00", "Ag 1 ");
    addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  }

  QStringList prompts() const {
    QStringList shown;
    for (const msgbox::MessageBoxRequest& box : boxes.shown()) shown << box.prompt;
    return shown;
  }
  // Every box the test expects from a failed load is the list failure's.
  void expectFailureBoxes() const {
    for (const msgbox::MessageBoxRequest& box : boxes.shown()) {
      if (!box.prompt.startsWith(kFailure)) continue;
      EXPECT_EQ(box.icon(), msgbox::vbCritical);
      EXPECT_EQ(box.title, "Erro");
    }
  }
  void clickTab(int tab) {
    QTabBar* tabs = control<controls::TabStrip>(mainWindow(), "xtab")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  }
  void choosePeriod(const QString& text) {
    auto* box = control<QComboBox>(mainWindow(), "cbofiltrop");
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
};

// The main window opens on a data file whose tables lack a column that its lists or its account
// box read: one box at the start, whichever loads fail for that reason; each later command that
// loads what cannot be read says so again, once.
TEST_F(LoadFailuresTest, TheMainWindowSaysOnceWhyItsListsCannotBeRead) {
  const struct {
    QString table, column;
    bool entriesFail, accountsFail, accountBoxFails;
  } cases[] = {
      {"pagar", "credito", true, true, false},
      {"banco", "saldo", false, true, false},
      {"banco", "banco", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.table + " without " + c.column).toStdString());
    data.dropColumn(c.table, c.column);
    boxes.clear();
    frmprincipal& main = mainWindow();
    const QString failure = kFailure + "no such column: " + c.column;
    EXPECT_EQ(prompts(), QStringList(failure));
    expectFailureBoxes();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(entriesList()->count(), c.entriesFail ? 0 : 1);
    EXPECT_EQ(accountsList()->count(), c.accountsFail ? 0 : 1);

    boxes.clear();
    choosePeriod("Apenas deste ano");
    EXPECT_EQ(prompts(), c.entriesFail ? QStringList(failure) : QStringList());
    boxes.clear();
    clickTab(1);
    clickTab(0);
    EXPECT_EQ(prompts(), c.accountBoxFails ? QStringList(failure) : QStringList());
    expectFailureBoxes();

    closeAllWindows();
    data.restoreTable(c.table);
  }
}

// Another copy of the program, or an older one, left the movements without a column that only
// the entries list reads: the changes are stored, and the reload after each says why the list
// cannot follow, once.
TEST_F(LoadFailuresTest, EachReloadAfterAChangeSaysOnceWhyTheListCannotFollow) {
  const QString reason = "no such column: id";
  const struct {
    const char* what;
    bool editing;  // the entry window opened on the entry while the list could be read
    std::function<void()> change;
    QStringList prompts;
    int entries;  // stored afterwards
  } cases[] = {
      {"an entry added", false,
       [this] {
         mainWindow().adicionarpagar();
         frmadicionar* entry = forms::loadedInstance<frmadicionar>();
         control<QComboBox>(*entry, "txtdescricao")->setEditText("Água");
         QTest::mouseClick(control<controls::Button>(*entry, "cmdinserir"), Qt::LeftButton);
       },
       {kSavedButNotListed + reason}, 2},
      {"an entry edited", true,
       [] {
         frmadicionar* entry = forms::loadedInstance<frmadicionar>();
         control<QComboBox>(*entry, "txtdescricao")->setEditText("Luz de maio");
         QTest::mouseClick(control<controls::Button>(*entry, "cmdinserir"), Qt::LeftButton);
       },
       {kSavedButNotListed + reason}, 1},
      {"entries removed", false,
       [this] {
         boxes.answer(msgbox::vbYes);
         modgeral::removerpagar();
       },
       {"Tem certeza que deseja remover os itens selecionado do banco de dados?",
        kFailure + reason},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mainWindow();
    if (c.editing) modgeral::editarpagar();
    data.dropColumn("pagar", "id");
    boxes.clear();
    c.change();
    EXPECT_EQ(prompts(), c.prompts);
    expectFailureBoxes();
    EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
    EXPECT_EQ(countRows("pagar"), c.entries);
    EXPECT_EQ(entriesList()->count(), 0);
    EXPECT_EQ(accountsList()->count(), 1);

    closeAllWindows();
    data.restoreTable("pagar");
  }
}

// Another copy of the program held the data file when a command opened it: that command says
// so once, and each later command opens the file again, saying so once more while it is held
// and working once it is free; never the box of a closed connection.
TEST_F(LoadFailuresTest, AfterABusyOpeningEachCommandOpensTheFileAgain) {
  const QString busy = "Ocorreu o seguinte erro ao tentar abrir o banco de dados: " +
                       database::heldDescription(data.path());
  mainWindow();
  {
    ado::Connection other;
    other.open(data.path(), config::databasePassword());
    ado::Transaction held(other, ado::Transaction::Mode::Exclusive);
    boxes.clear();
    mainWindow().CarregarBancos();
    EXPECT_EQ(prompts(), QStringList{busy});
    endCommand();
    choosePeriod("Todos os dados");
    EXPECT_EQ(prompts(), (QStringList{busy, busy}));
    EXPECT_EQ(entriesList()->count(), 0);
  }
  boxes.clear();
  endCommand();
  choosePeriod("Todos os dados");
  EXPECT_EQ(prompts(), QStringList{});
  EXPECT_EQ(shownEntries(), QStringList{"01/05/2024|Luz|80,00||-80,00 D"});

  mainWindow().adicionarpagar();
  frmadicionar* entry = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(entry, nullptr);
  control<QComboBox>(*entry, "txtdescricao")->setEditText("Água");
  QTest::mouseClick(control<controls::Button>(*entry, "cmdinserir"), Qt::LeftButton);
  EXPECT_EQ(prompts(), QStringList{});
  EXPECT_EQ(countRows("pagar"), 2);
}

// A restored backup whose movements lack a column: the restore is done, and the lists say once
// why they cannot show it.
TEST_F(LoadFailuresTest, ARestoredCashBookThatCannotBeReadSaysWhyOnce) {
  QTemporaryDir elsewhere;
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  ASSERT_TRUE(datafile::create(chosen, config::databasePassword()));
  {
    ado::Connection backup;
    backup.open(chosen, config::databasePassword());
    backup.execute("INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '0,00', ' ')");
    backup.execute("INSERT INTO pagar (origem, data, descricao, debito, credito) "
                   "VALUES ('Caixa', '2024/05/02', 'Aluguel', '', '10,00')");
    dropColumn(backup, "pagar", "credito");
  }
  mainWindow();
  dialogs.choose(chosen);
  control<QAction>(mainWindow(), "mnurestbak")->trigger();
  EXPECT_EQ(prompts(), QStringList({"Backup restaurado com sucesso!",
                                    kFailure + "no such column: credito"}));
  expectFailureBoxes();
  EXPECT_EQ(entriesList()->count(), 0);
  EXPECT_EQ(accountsList()->count(), 0);
}

// The row chosen for editing cannot be read: the editor says why and does not open.
TEST_F(LoadFailuresTest, AnEditorWhoseRowCannotBeReadSaysWhyAndStaysClosed) {
  const struct {
    QString table, column;
    void (*edit)();
    bool (*opened)();
  } cases[] = {
      {"pagar", "descricao", modgeral::editarpagar,
       [] { return forms::loadedInstance<frmadicionar>() != nullptr; }},
      {"banco", "informacoes", modgeral::editarcaixabanco,
       [] { return forms::loadedInstance<frmeditarbanco>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column.toStdString());
    mainWindow();
    data.dropColumn(c.table, c.column);
    boxes.clear();
    c.edit();
    EXPECT_EQ(prompts(), QStringList(kFailure + "no such column: " + c.column));
    expectFailureBoxes();
    EXPECT_FALSE(c.opened());

    closeAllWindows();
    data.restoreTable(c.table);
  }
}

}  // namespace
