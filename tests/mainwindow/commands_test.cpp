// The main window's buttons, list double clicks and menu items that add, edit and remove.
#include <QAction>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/core/frmconfigsoft.h"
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

}  // namespace
