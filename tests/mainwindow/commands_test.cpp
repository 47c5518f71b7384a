// The main window's buttons, list double clicks and menu items that add, edit and remove.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/frmloginsoft.h"
#include "app/reports/frmrelacaodesluc.h"
#include "platform/controls/button.h"
#include "tests/support/cashbookfixture.h"

namespace {

class CommandsTest : public CashBookTest {
 protected:
  // What the user does to a control of the main window, by its name: a click on a button, the
  // choice of a menu item, a double click on the first row of a list.
  enum class Action { Click, Choose, DoubleClick };
  void use(Action action, const char* name) {
    frmprincipal& main = mainWindow();
    switch (action) {
      case Action::Click:
        QTest::mouseClick(control<QPushButton>(main, name), Qt::LeftButton);
        break;
      case Action::Choose:
        control<QAction>(main, name)->trigger();
        break;
      case Action::DoubleClick: {
        controls::ListView* list = control<controls::ListView>(main, name);
        QTest::mouseDClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->rowRect(1).center());
        break;
      }
    }
  }
};

TEST_F(CommandsTest, EachCommandOpensItsWindowOrAsksItsQuestion) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = mainWindow();
  const auto shown = [](auto* window) { return window != nullptr && window->isVisible(); };
  const auto entryWindow = [&] { return shown(forms::loadedInstance<frmadicionar>()); };
  const auto newAccountWindow = [&] { return shown(forms::loadedInstance<frmbanco>()); };
  const auto accountEditor = [&] { return shown(forms::loadedInstance<frmeditarbanco>()); };
  const auto settingsWindow = [&] { return shown(forms::loadedInstance<frmconfigsoft>()); };
  const auto asksToRemove = [&] { return boxes.count() == 1 && boxes.last().title == "Remover"; };
  struct Case {
    Action action;
    const char* control;
    std::function<bool()> result;
  };
  const Case cases[] = {
      {Action::Click, "cmdadicionard", entryWindow},
      {Action::Choose, "mnucaddespesas", entryWindow},
      {Action::Click, "cmdalterard", entryWindow},
      {Action::DoubleClick, "lstpagar", entryWindow},
      {Action::Click, "cmdadicionarb", newAccountWindow},
      {Action::Choose, "mnucadbancos", newAccountWindow},
      {Action::Click, "cmdalterarb", accountEditor},
      {Action::DoubleClick, "lstcaixabanco", accountEditor},
      {Action::Click, "cmdconfigsoft", settingsWindow},
      {Action::Click, "cmdremoverd", asksToRemove},
      {Action::Click, "cmdremoverb", asksToRemove},
  };
  for (const Case& c : cases) {
    boxes.clear();
    use(c.action, c.control);
    EXPECT_TRUE(c.result()) << c.control;
    for (QWidget* window : forms::loadedWindows())
      if (window != &main) forms::unload(window);
  }
  EXPECT_EQ(countRows("pagar"), 1);  // the questions were answered No
  EXPECT_EQ(countRows("banco"), 1);
}

TEST_F(CommandsTest, ADoubleClickWithNoRowSelectedOpensNothing) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  selectRows(entriesList(), {});
  emit entriesList()->doubleClicked();
  selectRows(accountsList(), {});
  use(Action::Click, "cmdalterarb");
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

// Another copy of the program restored a backup of other books in place of the data file. The
// command that opens the data file afresh follows it (the month view, debits against credits, a
// backup, the lock screen); once that command ends, the main window's lists show the restored
// books, as the window just opened does, and the user is told so once: running the command again
// tells nothing more.
TEST_F(CommandsTest, ACommandThatFollowsARestoredDataFileHasTheListsReadAgainOnce) {
  addAccount("Caixa", "0,00");
  addAccount("Novo", "5,00");
  addEntry("Caixa", "2024/05/01", "Antiga", "110,00", "");
  mainWindow();
  const QString notice =
      "Outra cópia do programa restaurou um backup do banco de dados. O banco de dados foi aberto "
      "de novo e as listas foram lidas de novo.";
  const QString noUsers =
      "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário "
      "clique no menu principal, gerenciador de login e depois em configurar usuários.";
  QTemporaryDir elsewhere;
  const auto lockAndUnlock = [&] {
    use(Action::Choose, "mnubloquearsoft");
    endCommand();
    QTest::mouseClick(control<controls::Button>(*forms::loadedInstance<frmloginsoft>(),
                                                "cmdentrar"),
                      Qt::LeftButton);
  };
  const auto compareAll = [&] {
    use(Action::Choose, "mnugastoslucros");
    QTest::mouseClick(control<controls::Button>(*forms::loadedInstance<frmrelacaodesluc>(),
                                                "cmdvergeral"),
                      Qt::LeftButton);
  };
  const struct {
    const char* what;
    std::function<void()> command;
    QStringList said, saidAgain;
  } cases[] = {
      {"the month view", [&] { use(Action::Choose, "mnuviscontmespagar"); }, {notice}, {}},
      {"debits against credits", compareAll, {notice}, {}},
      {"a backup",
       [&] {
         dialogs.choose(elsewhere.filePath("copia.tesmobd"));
         use(Action::Choose, "mnurealizarbak");
       },
       {"Backup realizado com sucesso!", notice},
       {"Backup realizado com sucesso!"}},
      // The lock screen opens the data file as it loads.
      {"the lock screen", lockAndUnlock, {notice, noUsers}, {noUsers}},
  };
  int restores = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString day = QStringLiteral("0%1").arg(++restores);
    const QString backup = elsewhere.filePath("backup" + day + ".tesmobd");
    TestDataFile::makeOther(
        backup, {"INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '0,00', ' ')",
                 "INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES ('Caixa', "
                 "'2024/05/" + day + "', 'Restaurada', '', '50,00')"});
    data.replaceElsewhere(backup);
    for (const bool first : {true, false}) {
      SCOPED_TRACE(first ? "first" : "again");
      boxes.clear();
      c.command();
      endCommand();
      QStringList said;
      for (const msgbox::MessageBoxRequest& box : boxes.shown()) said << box.prompt;
      EXPECT_EQ(said, first ? c.said : c.saidAgain);
      EXPECT_EQ(shownEntries(), QStringList{day + "/05/2024|Restaurada||50,00|50,00 C"});
      EXPECT_EQ(rowsOf(accountsList()), QStringList{"Caixa|R$ 50,00| |R$ 0,00"});
    }
  }
}

}  // namespace
