// The tools, options and help links of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/frmcalendario.h"
#include "app/core/frmgerenciarlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/core/frmrede.h"
#include "app/mainwindow/tools.h"
#include "platform/paths.h"
#include "tests/core/autostart_entry.h"
#include "tests/support/cashbookfixture.h"
#include "tests/support/recordingshell.h"

namespace {

// Calls the tools functions directly, with the main window loaded only for the lock test, and
// checks what they leave behind: the login_inicia rows, the settings, the autostart entry on disk,
// the windows loaded, and the starts and pages the desktop recorder received.
class ToolsTest : public CashBookTest {
 protected:
  // Returns the flag of every row in rowid order, so a test can tell which row was written; a
  // table without rows gives an empty list.
  QStringList loginFlags() {
    QStringList flags;
    ado::Recordset rows = data.rows("SELECT exigirlogin FROM login_inicia ORDER BY rowid");
    for (; !rows.eof(); rows.moveNext()) flags << rows.text("exigirlogin");
    return flags;
  }
  static QString autostartEntry() { return paths::autostartFolder() + "/Quandelar.desktop"; }

  RecordingShell desktop;
};

TEST_F(ToolsTest, TheLoginSwitchWritesTheFirstRowOnlyAndNeverInserts) {
  tools::switchLoginAtStart(true);
  EXPECT_EQ(loginFlags(), QStringList{"1"});
  tools::switchLoginAtStart(false);
  EXPECT_EQ(loginFlags(), QStringList{"0"});

  // Both rows now hold 0. Switching on gives 1 and 0, so only the row with the lowest rowid is
  // written.
  data.exec("INSERT INTO login_inicia (exigirlogin) VALUES ('0')");
  tools::switchLoginAtStart(true);
  EXPECT_EQ(loginFlags(), (QStringList{"1", "0"}));

  data.exec("DELETE FROM login_inicia");
  tools::switchLoginAtStart(true);
  EXPECT_TRUE(loginFlags().isEmpty());

  // A closed connection makes the write impossible, and the switch must then pass without a
  // message.
  ModfuncBasicas::conexao()->close();
  tools::switchLoginAtStart(false);  // skipped silently
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, TheStartSwitchWritesTheEntryAndThenTheSetting) {
  tools::switchStartWithSession(true);
  EXPECT_EQ(config::read(config::Iniciar), "1");
  std::optional<AutostartEntry> entry = AutostartEntry::read(autostartEntry());
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->hidden());
  EXPECT_EQ(entry->command(), QStringList{QCoreApplication::applicationFilePath()});

  tools::switchStartWithSession(false);
  EXPECT_EQ(config::read(config::Iniciar), "0");
  entry = AutostartEntry::read(autostartEntry());
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->hidden());
}

TEST_F(ToolsTest, TheStartSettingChangesEvenWhenTheEntryCannotBeWritten) {
  // A file where the autostart folder should be: no entry can be written there.
  QFile blocker(paths::autostartFolder());
  // Opening succeeds only if no folder of that name exists yet; otherwise the test stops here, as
  // the entry could be written after all.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  tools::switchStartWithSession(true);
  EXPECT_EQ(config::read(config::Iniciar), "1");
  // The way back is checked too, so that the setting is seen to change in both directions while
  // the entry is blocked.
  tools::switchStartWithSession(false);
  EXPECT_EQ(config::read(config::Iniciar), "0");
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, EachToolShowsItsWindow) {
  struct Case {
    const char* tool;
    // The tool runs through a plain function pointer, while the lookup beside it runs afterwards
    // and finds the window the tool loaded.
    void (*show)();
    std::function<QWidget*()> window;
  };
  const Case cases[] = {
      {"rede", tools::showNetworkWindow, [] { return forms::loadedInstance<frmrede>(); }},
      {"calendario", tools::showCalendar, [] { return forms::loadedInstance<frmcalendario>(); }},
      {"juros", tools::showInterestCalculator,
       [] { return forms::loadedInstance<frmjurosdesconto>(); }},
      {"parcelas", tools::showInstalmentCalculator,
       [] { return forms::loadedInstance<frmjurosparcelado>(); }},
      {"usuarios", tools::showUserManager,
       [] { return forms::loadedInstance<frmgerenciarlogin>(); }},
  };
  for (const Case& c : cases) {
    c.show();
    QWidget* window = c.window();
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(window, nullptr) << c.tool;
    EXPECT_TRUE(window->isVisible()) << c.tool;
    // Shown again, the same window comes back.
    c.show();
    EXPECT_EQ(c.window(), window) << c.tool;
  }
}

TEST_F(ToolsTest, LockingHidesTheVisibleWindowsBehindTheLockScreen) {
  frmprincipal& main = mainWindow();
  tools::showCalendar();
  // The pointer is used again after locking, which relies on the lock hiding the calendar and not
  // unloading it.
  QWidget* calendar = forms::loadedInstance<frmcalendario>();
  tools::lockSoftware();

  EXPECT_FALSE(main.isVisible());
  EXPECT_FALSE(calendar->isVisible());
  ASSERT_NE(forms::loadedInstance<frmloginsoft>(), nullptr);
  EXPECT_TRUE(forms::loadedInstance<frmloginsoft>()->isVisible());
}

TEST_F(ToolsTest, NotepadAndCalculatorStartTheFirstDesktopProgramFound) {
  FakePath path;
  const QString gedit = path.add("gedit");
  // A name that merely begins like a known editor must not be taken for it. Likewise kcalc is
  // added before galculator yet loses to it, so the choice follows the tool's own order and not
  // the order of adding.
  path.add("mousepad-old");
  path.add("kcalc");
  const QString galculator = path.add("galculator");

  tools::startProgram("notepad.exe");
  tools::startProgram("calc.exe");
  tools::startProgram("CALC.EXE");
  tools::startProgram("regedit.exe");

  // Four calls give three starts: the name is matched without regard to case, so CALC.EXE starts
  // the calculator again, and regedit.exe is ignored without a message.
  EXPECT_EQ(desktop.started, (QList<QStringList>{{gedit}, {galculator}, {galculator}}));
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, AConfiguredProgramStartsWithItsArgumentsAsGiven) {
  FakePath path;
  const QString editor = path.add("meu editor");
  // Quotes group words as in a shell, so the program name may hold a space. No shell runs the
  // line, though: '$HOME; ls' arrives as one argument, neither expanded nor split at the
  // semicolon.
  config::save(config::TextEditor, "'meu editor' --nova-janela '$HOME; ls'");
  tools::startProgram("notepad.exe");
  EXPECT_EQ(desktop.started, (QList<QStringList>{{editor, "--nova-janela", "$HOME; ls"}}));
}

TEST_F(ToolsTest, AMissingProgramIsNamedInAMessage) {
  FakePath path;  // nothing installed
  tools::startProgram("notepad.exe");
  tools::startProgram("calc.exe");
  // A configured program is reported by its own name, without its arguments: the third message
  // quotes "qcalc" and not the whole setting.
  config::save(config::Calculator, "qcalc --simples");
  tools::startProgram("calc.exe");

  EXPECT_TRUE(desktop.started.isEmpty());
  // The checks below index up to the third box, so a wrong count has to stop the test.
  ASSERT_EQ(boxes.count(), 3);
  for (const msgbox::MessageBoxRequest& box : boxes.shown()) {
    EXPECT_EQ(box.icon(), msgbox::vbExclamation);
    EXPECT_EQ(box.title, "Erro");
  }
  EXPECT_TRUE(boxes.shown()[0].prompt.contains("editor de texto"));
  EXPECT_TRUE(boxes.shown()[0].prompt.contains("gnome-text-editor"));
  EXPECT_TRUE(boxes.shown()[1].prompt.contains("calculadora"));
  EXPECT_TRUE(boxes.shown()[1].prompt.contains("gnome-calculator"));
  EXPECT_TRUE(boxes.shown()[2].prompt.contains("\"qcalc\""));
}

TEST_F(ToolsTest, AProgramThatDoesNotStartIsPassedOverSilently) {
  FakePath path;
  path.add("mousepad");
  // The recorder still notes the attempt but reports that the start failed. One recorded start and
  // no box mean that the tool neither tries again nor complains.
  desktop.accept = false;
  tools::startProgram("notepad.exe");
  EXPECT_EQ(desktop.started.size(), 1);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, WebLinksOpenTheSiteAddressWithTheirPaths) {
  struct Case {
    const char* site;
    const char* path;
    const char* opened;  // nullptr: nothing opened
  };
  const Case cases[] = {
      {nullptr, "/produtos/tesmarin", "https://www.tesmarin.example/produtos/tesmarin"},
      {nullptr, "", "https://www.tesmarin.example"},
      {"http://site.example/", "/suporte.aspx", "http://site.example/suporte.aspx"},
      {"http://site.example/", "", "http://site.example/"},
      {"https://site.example/loja", "/contato.aspx", "https://site.example/loja/contato.aspx"},
      {"file:///etc", "/passwd", nullptr},
      {"site.example", "/contato.aspx", nullptr},
      {"https:", "//outro.example/x", nullptr},
      {"", "", nullptr},
  };
  for (const Case& c : cases) {
    if (c.site) config::save(config::SiteAddress, c.site);
    desktop.opened.clear();
    tools::openSitePage(c.path);
    // A null expectation becomes an empty list, so refused addresses are checked by the same
    // comparison.
    EXPECT_EQ(desktop.opened, c.opened ? QStringList{c.opened} : QStringList())
        << (c.site ? c.site : "(default)") << c.path;
  }
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
