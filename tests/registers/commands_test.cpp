// The main window's menu items and toolbar keys that show the register list windows.
#include <QAction>
#include <QToolButton>
#include <functional>

#include "app/core/controlregistration.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/toolbar.h"
#include "tests/registers/registersfixture.h"

namespace {

class RegisterCommandsTest : public RegistersTest {
 protected:
  // Controls are registered before any test builds the main window.
  void SetUp() override { ensureControlsRegistered(); }

  frmprincipal& mainWindow() {
    frmprincipal& main = forms::shared<frmprincipal>();
    forms::showModeless(&main);
    activate(main);
    return main;
  }
  static void clickToolbar(frmprincipal& main, const QString& key) {
    controls::Toolbar* bar = control<controls::Toolbar>(main, "tbrbarra");
    QAction* button = bar->buttonByKey(key);
    // A failed assertion leaves only this helper. The test itself goes on and fails at its own
    // check for a loaded window.
    ASSERT_NE(button, nullptr) << key.toStdString();
    QTest::mouseClick(bar->buttonWidget(button), Qt::LeftButton);
  }
  template <class Window>
  static std::function<QWidget*()> shown() {
    // The lookup runs when the returned function is called, not when the table of cases is built,
    // because no list window is loaded at that point.
    return [] { return static_cast<QWidget*>(forms::loadedInstance<Window>()); };
  }
};

TEST_F(RegisterCommandsTest, MenuItemsAndToolbarKeysShowTheListWindows) {
  // One row in each table, so every case can expect a count of 1 whichever window it opens.
  cliente("Ana");
  fornecedor("Acme");
  frmprincipal& main = mainWindow();
  const struct {
    const char* what;
    std::function<void()> run;
    std::function<QWidget*()> window;
  } cases[] = {
      {"mnuclientes", [&] { main.findChild<QAction*>("mnuclientes")->trigger(); },
       shown<frmclientes>()},
      {"toolbar clientes", [&] { clickToolbar(main, "clientes"); }, shown<frmclientes>()},
      {"mnufornecedores", [&] { main.findChild<QAction*>("mnufornecedores")->trigger(); },
       shown<frmfornecedores>()},
      {"toolbar fornecedores", [&] { clickToolbar(main, "fornecedores"); },
       shown<frmfornecedores>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.run();
    QWidget* window = c.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list(*window)->count(), 1);
    // Each window is reached twice, by menu and by toolbar. Without the unload, the toolbar case
    // would find the window its menu case had left and pass even if the key did nothing.
    forms::unload(window);
  }
  EXPECT_EQ(boxes.count(), 0);
  // Only the main window is left once each list window has been unloaded.
  EXPECT_EQ(forms::loadedCount(), 1);
}

}  // namespace
