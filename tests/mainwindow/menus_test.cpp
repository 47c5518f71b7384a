// The main window's menus, toolbar keys and the lists' popup menus reaching what they run.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/frmcalendario.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/frmgerenciarlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/core/frmrede.h"
#include "app/mainwindow/frmmenuspop.h"
#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmvenpormes.h"
#include "platform/controls/toolbar.h"
#include "platform/paths.h"
#include "tests/core/autostart_entry.h"
#include "tests/support/cashbookfixture.h"
#include "tests/support/recordingshell.h"

namespace {

// An item of a window's menus, a popup menu of the holder, and the main window's toolbar, by
// their names.
QAction* item(const QWidget& window, const char* name) { return control<QAction>(window, name); }
QMenu* popup(const QWidget& holder, const char* name) { return control<QMenu>(holder, name); }
controls::Toolbar* toolbar(const QWidget& main) {
  return control<controls::Toolbar>(main, "tbrbarra");
}

// Drives the main window through its actions, toolbar clicks and right clicks on the lists, then
// reads the outcome from the windows loaded, the message boxes and dialogs recorded, the stored
// data and the pages or programs handed to the desktop.
class MenusTest : public CashBookTest {
 protected:
  // The base set-up has to run first, as the rows go into the data it prepares. The one account
  // and one entry give the popup items something to act on, and the row counts of 1 in the popup
  // item test rest on them.
  void SetUp() override {
    CashBookTest::SetUp();
    addAccount("Banco X", "0,00");
    addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  }
  // A popup opened by a right click may still be showing when a test ends, so both are closed
  // before the base tear-down. The holder is looked up, not created: a test that never loaded it
  // skips this step.
  void TearDown() override {
    if (frmmenuspop* holder = forms::loadedInstance<frmmenuspop>()) {
      popup(*holder, "poppagar")->close();
      popup(*holder, "popcaixa")->close();
    }
    CashBookTest::TearDown();
  }

  // Unloads every window but the main window.
  static void closeOthers(const frmprincipal& main) {
    // The main window is told apart by address, so it stays loaded whatever else is open.
    for (QWidget* window : forms::loadedWindows())
      if (window != &main) forms::unload(window);
  }
  // The windows loaded besides the main window.
  static int othersLoaded() { return forms::loadedCount() - 1; }

  // Sends a real mouse click to the button's widget, so the toolbar's own path from click to key
  // is tested too. A failed assertion here leaves only this helper; the calling test goes on to
  // its own checks.
  static void clickToolbarButton(controls::Toolbar* bar, const QString& key) {
    QAction* button = bar->buttonByKey(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    QTest::mouseClick(bar->buttonWidget(button), Qt::LeftButton);
  }
  // An item view receives its mouse events on the viewport, not on the view itself. The point is
  // fixed near the top left corner and not worked out from a row, so the helper also serves a list
  // with no rows.
  static void rightClick(controls::ListView* list) {
    QTest::mouseClick(list->view()->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(20, 5));
  }

  // Reads the stored flag from the database, independently of the menu's check mark. It needs a
  // row to read, so the test that empties the table counts rows instead.
  QString loginFlag() {
    return data.rows("SELECT exigirlogin FROM login_inicia").text("exigirlogin");
  }

  // Records what the program asks the desktop to open or start, in order, so a test can compare
  // the whole list and notice an extra request as well as a missing one.
  RecordingShell desktop;
};

// Builds a check to be run later: the window is looked up at each call, so a table of cases can be
// filled before its windows exist. A window that is not loaded and one that is loaded but hidden
// both give false.
template <class Window>
std::function<bool()> shows() {
  return [] {
    const Window* window = forms::loadedInstance<Window>();
    return window != nullptr && window->isVisible();
  };
}

TEST_F(MenusTest, EachItemThatOpensAWindowShowsIt) {
  frmprincipal& main = mainWindow();
  const struct {
    QAction* item;
    std::function<bool()> shown;
  } cases[] = {
      {item(main, "mnuconflogin"), shows<frmgerenciarlogin>()},
      {item(main, "mnuconfigsoft"), shows<frmconfigsoft>()},
      {item(main, "mnuemrede"), shows<frmrede>()},
      {item(main, "mnucal"), shows<frmcalendario>()},
      {item(main, "mnujurosdesc"), shows<frmjurosdesconto>()},
      {item(main, "mnujurosparcelas"), shows<frmjurosparcelado>()},
  };
  for (const auto& c : cases) {
    // The check follows at once, so the item has to show its window before trigger returns.
    c.item->trigger();
    EXPECT_TRUE(c.shown()) << c.item->objectName().toStdString();
    closeOthers(main);
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, HelpItemsAndTheManualButtonOpenTheSitesPages) {
  frmprincipal& main = mainWindow();
  const struct {
    std::function<void()> run;
    const char* page;
  } cases[] = {
      {[&] { item(main, "mnusoftware")->trigger(); },
       "https://www.tesmarin.example/produtos/tesmarin"},
      {[&] { item(main, "mnumanual")->trigger(); },
       "https://www.tesmarin.example/produtos/tesmarin/manual.aspx"},
      {[&] { item(main, "mnusuporte")->trigger(); }, "https://www.tesmarin.example/suporte.aspx"},
      {[&] { item(main, "mnucontato")->trigger(); }, "https://www.tesmarin.example/contato.aspx"},
      {[&] { item(main, "mnuqvanto")->trigger(); }, "https://www.tesmarin.example"},
      {[&] { clickToolbarButton(toolbar(main), "manual"); },
       "https://www.tesmarin.example/produtos/tesmarin/manual.aspx"},
  };
  for (const auto& c : cases) {
    // Emptied before each case, so the comparison with a one-page list proves that this step
    // opened that page and no other.
    desktop.opened.clear();
    c.run();
    EXPECT_EQ(desktop.opened, QStringList{c.page});
  }
}

TEST_F(MenusTest, NotepadAndCalculatorStartTheDesktopsPrograms) {
  frmprincipal& main = mainWindow();
  // Stands in for the program search path, so the result doesn't depend on what the machine has
  // installed. What add returns is the program expected in the recorded start.
  FakePath path;
  const QString editor = path.add("mousepad");
  const QString calculator = path.add("gnome-calculator");
  item(main, "mnunotepad")->trigger();
  item(main, "mnucalc")->trigger();
  // Each inner list is one start, the program first and then its arguments; here neither program
  // gets any.
  EXPECT_EQ(desktop.started, (QList<QStringList>{{editor}, {calculator}}));
}

TEST_F(MenusTest, BackupItemsAskForTheirFiles) {
  frmprincipal& main = mainWindow();
  // The answer is set before the item is triggered, because the item asks for its file while
  // trigger is running.
  dialogs.cancel();
  item(main, "mnurealizarbak")->trigger();
  dialogs.cancel();
  item(main, "mnurestbak")->trigger();
  // Stops the test on a wrong count, since the lines below index both requests.
  ASSERT_EQ(dialogs.requests().size(), 2u);
  EXPECT_EQ(dialogs.requests()[0].title, "Realizar backup do banco de dados");
  EXPECT_EQ(dialogs.requests()[1].title, "Restaurar backup do banco de dados");
}

// The check mark flips first; the stored flag follows, and a failed write leaves the mark
// flipped all the same.
TEST_F(MenusTest, TheLoginSwitchFlipsItsMarkThenStoresIt) {
  frmprincipal& main = mainWindow();
  // The rest of the test counts flips from an unchecked mark, so that start is asserted first.
  ASSERT_FALSE(item(main, "mnulogininiciar")->isChecked());
  item(main, "mnulogininiciar")->trigger();
  EXPECT_TRUE(item(main, "mnulogininiciar")->isChecked());
  EXPECT_EQ(loginFlag(), "1");
  item(main, "mnulogininiciar")->trigger();
  EXPECT_FALSE(item(main, "mnulogininiciar")->isChecked());
  EXPECT_EQ(loginFlag(), "0");

  // With no row left to update, the mark still turns on, but the count stays 0: the switch doesn't
  // insert the missing row.
  data.exec("DELETE FROM login_inicia");
  item(main, "mnulogininiciar")->trigger();
  EXPECT_TRUE(item(main, "mnulogininiciar")->isChecked());
  EXPECT_EQ(data.rows("SELECT count(*) AS n FROM login_inicia").value("n").toInt(), 0);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, TheStartSwitchFlipsItsMarkThenWritesTheEntryAndTheSetting) {
  frmprincipal& main = mainWindow();
  const QString entryPath = paths::autostartFolder() + "/Quandelar.desktop";
  item(main, "mnuiniciar")->trigger();
  EXPECT_TRUE(item(main, "mnuiniciar")->isChecked());
  EXPECT_EQ(config::read(config::Iniciar), "1");
  std::optional<AutostartEntry> entry = AutostartEntry::read(entryPath);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->command(), QStringList{QCoreApplication::applicationFilePath()});

  item(main, "mnuiniciar")->trigger();
  EXPECT_FALSE(item(main, "mnuiniciar")->isChecked());
  EXPECT_EQ(config::read(config::Iniciar), "0");
  entry = AutostartEntry::read(entryPath);
  ASSERT_TRUE(entry);
  // Switching off keeps the entry file and marks it hidden, which tells the desktop session to
  // ignore it.
  EXPECT_TRUE(entry->hidden());

  // With the entry impossible to write, the mark and the setting change all the same.
  QFile::remove(entryPath);
  // rmdir removes only an empty folder, which is why the entry was deleted just before. A plain
  // file then takes the folder's name, so nothing can be created beneath it.
  QDir().rmdir(paths::autostartFolder());
  QFile blocker(paths::autostartFolder());
  // If the folder were still there, opening it as a file would fail and stop the test here, rather
  // than let it go on with a folder that can be written.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  item(main, "mnuiniciar")->trigger();
  EXPECT_TRUE(item(main, "mnuiniciar")->isChecked());
  // The setting was left at 0 by the switch before, so 1 can only come from this flip.
  EXPECT_EQ(config::read(config::Iniciar), "1");
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, LockHidesTheMainWindowBehindTheLockScreen) {
  frmprincipal& main = mainWindow();
  item(main, "mnubloquearsoft")->trigger();
  EXPECT_FALSE(main.isVisible());
  // The first pair of parentheses builds the check and the second runs it.
  EXPECT_TRUE(shows<frmloginsoft>()());
}

TEST_F(MenusTest, SairInTheMenuAndOnTheToolbarEndsTheProgram) {
  const std::function<void(frmprincipal&)> ways[] = {
      [](frmprincipal& main) { item(main, "mnusair")->trigger(); },
      [](frmprincipal& main) { clickToolbarButton(toolbar(main), "sair"); },
  };
  // Each way ends the program and unloads the main window, so every pass asks for the main window
  // afresh and must not use the old reference after the exit.
  for (const auto& way : ways) {
    frmprincipal& main = mainWindow();
    // Opens a second window, so the count of 0 below shows that the exit unloads the others as
    // well as the main window.
    item(main, "mnucal")->trigger();
    way(main);
    EXPECT_TRUE(forms::programEnded());
    EXPECT_EQ(forms::loadedCount(), 0);
    closeAllWindows();
  }
}

// Keys match only in their exact case: another spelling of a key does nothing. (What each key
// and item opens is tested with its window.)
TEST_F(MenusTest, ToolbarKeysMatchOnlyInTheirExactCase) {
  frmprincipal& main = mainWindow();
  // The signals are emitted directly, since no click could send these misspelt keys.
  for (const char* key : {"Manual", "MANUAL", "Sair", "SAIR", "sair ", "", "Clientes",
                          "FORNECEDORES", "Compromissos"})
    emit toolbar(main)->buttonClicked(key);
  // The first two are valid keys for a plain button click, but they do nothing when sent as a
  // drop-down choice: the two signals keep separate sets of keys.
  for (const char* key : {"manual", "sair", "Rettesmo", "RETCLIENTES", "Retcompromissos",
                          "retfornecedores "})
    emit toolbar(main)->buttonMenuClicked(key);
  for (QAction* button : toolbar(main)->actions()) {
    // Buttons without a menu are passed over, as a click on one acts at once: "sair" would end the
    // program and "manual" would open a page.
    if (!button->menu()) continue;
    // The drop-down menu opens at the click and waits for a choice: it is closed unchosen.
    QTimer::singleShot(0, [] {
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    QTest::mouseClick(toolbar(main)->buttonWidget(button), Qt::LeftButton);
  }
  for (QMenu* menu : toolbar(main)->findChildren<QMenu*>()) menu->close();

  EXPECT_FALSE(forms::programEnded());
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(othersLoaded(), 0);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(main.isVisible());
}

TEST_F(MenusTest, ARightClickOnEitherListOpensItsPopupFromTheHiddenHolder) {
  mainWindow();
  // Kept only to compare addresses; it must not be dereferenced once the connection has been
  // replaced.
  const ado::Connection* before = ModfuncBasicas::conexao().get();
  // The left and middle buttons come first, while the holder is not loaded yet, so the null check
  // shows that neither of them loads it.
  QTest::mouseClick(entriesList()->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(20, 5));
  QTest::mouseClick(entriesList()->view()->viewport(), Qt::MiddleButton, Qt::NoModifier,
                    QPoint(20, 5));
  EXPECT_EQ(forms::loadedInstance<frmmenuspop>(), nullptr);

  rightClick(entriesList());
  frmmenuspop* holder = forms::loadedInstance<frmmenuspop>();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->isVisible());
  EXPECT_EQ(holder->windowTitle(), "Menus");
  EXPECT_NE(ModfuncBasicas::conexao().get(), before);  // its load opened the data file again
  ASSERT_TRUE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_TRUE(popup(*holder, "poppagar")->isVisible());
  EXPECT_FALSE(popup(*holder, "popcaixa")->isVisible());
  popup(*holder, "poppagar")->close();

  // Also on an empty list, and the holder is loaded once.
  const ado::Connection* loaded = ModfuncBasicas::conexao().get();
  accountsList()->clear();
  rightClick(accountsList());
  EXPECT_TRUE(popup(*holder, "popcaixa")->isVisible());
  EXPECT_EQ(forms::loadedInstance<frmmenuspop>(), holder);
  EXPECT_EQ(ModfuncBasicas::conexao().get(), loaded);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, ThePopupsHoldTheirItemsInOrder) {
  mainWindow();
  frmmenuspop& holder = forms::shared<frmmenuspop>();
  // Turns separators into "-", so the comparison covers their places as well as the order of the
  // captions.
  auto captions = [](QMenu* menu) {
    QStringList texts;
    for (QAction* item : menu->actions()) texts << (item->isSeparator() ? "-" : item->text());
    return texts;
  };
  EXPECT_EQ(popup(holder, "poppagar")->title(), "contas a pagar");
  EXPECT_EQ(captions(popup(holder, "poppagar")),
            (QStringList{"Adicionar", "Alterar", "Remover", "-", "Relatório", "Separadas por mês",
                         "-", "Configurações"}));
  EXPECT_EQ(popup(holder, "popcaixa")->title(), "Caixa");
  EXPECT_EQ(captions(popup(holder, "popcaixa")), (QStringList{"Adicionar", "Alterar", "Remover"}));
}

TEST_F(MenusTest, EachPopupItemRunsItsCommand) {
  frmprincipal& main = mainWindow();
  frmmenuspop& holder = forms::shared<frmmenuspop>();
  // Builds a check for exactly one box with the given title. It reads the recorder when called,
  // after the item has run.
  auto asked = [this](const char* title) {
    return [this, title] { return boxes.count() == 1 && boxes.last().title == title; };
  };
  const struct {
    QAction* item;
    std::function<bool()> result;
  } cases[] = {
      {item(holder, "popadicionarpagar"), shows<frmadicionar>()},
      {item(holder, "popalterarpagar"), shows<frmadicionar>()},
      {item(holder, "popremoverpagar"), asked("Remover")},
      {item(holder, "popconfig1"), shows<frmconfigsoft>()},
      {item(holder, "popadicionarcaixa"), shows<frmbanco>()},
      {item(holder, "popalterarcaixa"), shows<frmeditarbanco>()},
      {item(holder, "popremovercaixa"), asked("Remover")},
      {item(holder, "popretpagar"), shows<frmconfrelatorio>()},
      {item(holder, "popvenpormes"), shows<frmvenpormes>()},
  };
  for (const auto& c : cases) {
    // The box checks need a count of exactly 1, so a box left from an earlier case would make the
    // second "Remover" fail with 2.
    boxes.clear();
    c.item->trigger();
    EXPECT_TRUE(c.result()) << c.item->objectName().toStdString();
    // The holder is kept along with the main window, because the table points to its actions and
    // later cases still trigger them.
    for (QWidget* window : forms::loadedWindows())
      if (window != &main && window != &holder) forms::unload(window);
  }
  boxes.clear();
  EXPECT_EQ(forms::loadedCount(), 2);
  EXPECT_EQ(boxes.count(), 0);
  // The rows from the set-up are still the only ones: neither "Remover" deleted without a yes, and
  // opening the add windows stored nothing.
  EXPECT_EQ(countRows("pagar"), 1);
  EXPECT_EQ(countRows("banco"), 1);
}

}  // namespace
