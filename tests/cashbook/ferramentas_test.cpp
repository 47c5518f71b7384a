// The tools, options and help links of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/cashbook/ferramentas.h"
#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/frmcalendario.h"
#include "app/core/frmgerenciarlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/core/frmrede.h"
#include "platform/paths.h"
#include "tests/cashbook/cashbookfixture.h"
#include "tests/core/autostart_entry.h"
#include "tests/support/recordingshell.h"

namespace {

// The tools act outside the entries and accounts: on the login_inicia table, the settings, the
// autostart folder and the desktop. A test calls the tool, then reads back what it left in one of
// these places. Requests to start a program or open a link are read from the recording shell, and
// the shared message recorder shows whether the user was told anything.
class ToolsTest : public CashBookTest {
 protected:
  // The flags come in rowid order, so a position in the list identifies a row. An empty table
  // gives an empty list.
  QStringList loginFlags() {
    QStringList flags;
    ado::Recordset rows = data.rows("SELECT exigirlogin FROM login_inicia ORDER BY rowid");
    for (; !rows.eof(); rows.moveNext()) flags << rows.text("exigirlogin");
    return flags;
  }
  static QString autostartEntry() { return paths::autostartFolder() + "/Quandelar.desktop"; }

  // googletest builds a new fixture for each test, so the recorded requests start empty.
  RecordingShell desktop;
};

// The first check relies on login_inicia already holding a row, since the switch updates and does
// not insert.
TEST_F(ToolsTest, TheLoginSwitchWritesTheFirstRowOnlyAndNeverInserts) {
  ferramentas::switchLoginAtStart(true);
  EXPECT_EQ(loginFlags(), QStringList{"1"});
  ferramentas::switchLoginAtStart(false);
  EXPECT_EQ(loginFlags(), QStringList{"0"});

  // With a second row present, switching on must give 1 and 0: the first row changes and the added
  // one keeps its value.
  data.exec("INSERT INTO login_inicia (exigirlogin) VALUES ('0')");
  ferramentas::switchLoginAtStart(true);
  EXPECT_EQ(loginFlags(), (QStringList{"1", "0"}));

  data.exec("DELETE FROM login_inicia");
  ferramentas::switchLoginAtStart(true);
  EXPECT_TRUE(loginFlags().isEmpty());

  conexao->close();
  ferramentas::switchLoginAtStart(false);  // skipped silently
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, TheStartSwitchWritesTheEntryAndThenTheSetting) {
  ferramentas::switchStartWithSession(true);
  EXPECT_EQ(configuracoes::ler(configuracoes::Iniciar), "1");
  std::optional<AutostartEntry> entry = AutostartEntry::read(autostartEntry());
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->hidden());
  EXPECT_EQ(entry->command(), QStringList{QCoreApplication::applicationFilePath()});

  ferramentas::switchStartWithSession(false);
  EXPECT_EQ(configuracoes::ler(configuracoes::Iniciar), "0");
  // Read again from disk, because the earlier object still holds the content from before the
  // switch. Switching off keeps the file and marks it hidden, so the read still succeeds.
  entry = AutostartEntry::read(autostartEntry());
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->hidden());
}

TEST_F(ToolsTest, TheStartSettingChangesEvenWhenTheEntryCannotBeWritten) {
  // A file where the autostart folder should be: no entry can be written there.
  QFile blocker(paths::autostartFolder());
  // Opening fails if the folder already exists. An entry could then be written and the test would
  // prove nothing, so it stops here.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  ferramentas::switchStartWithSession(true);
  EXPECT_EQ(configuracoes::ler(configuracoes::Iniciar), "1");
  ferramentas::switchStartWithSession(false);
  EXPECT_EQ(configuracoes::ler(configuracoes::Iniciar), "0");
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, EachToolShowsItsWindow) {
  struct Case {
    const char* tool;
    void (*show)();
    // Called after show, and again after the second show, so that the two pointers can be
    // compared.
    std::function<QWidget*()> window;
  };
  const Case cases[] = {
      {"rede", ferramentas::showNetworkWindow, [] { return forms::loadedInstance<frmrede>(); }},
      {"calendario", ferramentas::showCalendar,
       [] { return forms::loadedInstance<frmcalendario>(); }},
      {"juros", ferramentas::showInterestCalculator,
       [] { return forms::loadedInstance<frmjurosdesconto>(); }},
      {"parcelas", ferramentas::showInstalmentCalculator,
       [] { return forms::loadedInstance<frmjurosparcelado>(); }},
      {"usuarios", ferramentas::showUserManager,
       [] { return forms::loadedInstance<frmgerenciarlogin>(); }},
  };
  for (const Case& c : cases) {
    c.show();
    QWidget* window = c.window();
    ASSERT_NE(window, nullptr) << c.tool;
    EXPECT_TRUE(window->isVisible()) << c.tool;
    // Shown again, the same window comes back.
    c.show();
    EXPECT_EQ(c.window(), window) << c.tool;
  }
}

TEST_F(ToolsTest, LockingHidesTheVisibleWindowsBehindTheLockScreen) {
  frmprincipal& main = principal();
  ferramentas::showCalendar();
  // The pointer is used again after the lock, which hides the window but leaves it loaded.
  QWidget* calendar = forms::loadedInstance<frmcalendario>();
  ferramentas::lockSoftware();

  EXPECT_FALSE(main.isVisible());
  EXPECT_FALSE(calendar->isVisible());
  ASSERT_NE(forms::loadedInstance<frmloginsoft>(), nullptr);
  EXPECT_TRUE(forms::loadedInstance<frmloginsoft>()->isVisible());
}

// kcalc is added before galculator and galculator is still started, so the order of adding does
// not decide. mousepad-old must not pass for a known editor by its beginning. The names are
// matched ignoring case, and regedit.exe starts nothing and shows no message.
TEST_F(ToolsTest, NotepadAndCalculatorStartTheFirstDesktopProgramFound) {
  FakePath path;
  const QString gedit = path.add("gedit");
  path.add("mousepad-old");
  path.add("kcalc");
  const QString galculator = path.add("galculator");

  ferramentas::startProgram("notepad.exe");
  ferramentas::startProgram("calc.exe");
  ferramentas::startProgram("CALC.EXE");
  ferramentas::startProgram("regedit.exe");

  EXPECT_EQ(desktop.started, (QList<QStringList>{{gedit}, {galculator}, {galculator}}));
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, AConfiguredProgramStartsWithItsArgumentsAsGiven) {
  FakePath path;
  const QString editor = path.add("meu editor");
  // The quotes keep a program name with a space together. '$HOME; ls' must arrive as one unchanged
  // argument, which shows that no shell expands or splits it.
  configuracoes::salvar(configuracoes::TextEditor, "'meu editor' --nova-janela '$HOME; ls'");
  ferramentas::startProgram("notepad.exe");
  EXPECT_EQ(desktop.started, (QList<QStringList>{{editor, "--nova-janela", "$HOME; ls"}}));
}

TEST_F(ToolsTest, AMissingProgramIsNamedInAMessage) {
  FakePath path;  // nothing installed
  ferramentas::startProgram("notepad.exe");
  ferramentas::startProgram("calc.exe");
  // A configured command is named by its program alone: the message quotes "qcalc" without the
  // argument --simples.
  configuracoes::salvar(configuracoes::Calculator, "qcalc --simples");
  ferramentas::startProgram("calc.exe");

  EXPECT_TRUE(desktop.started.isEmpty());
  ASSERT_EQ(boxes.count(), 3);
  for (const MessageBoxRequest& box : boxes.shown()) {
    EXPECT_EQ(box.icon(), vbExclamation);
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
  // The shell records the request and reports a failed start. One record and no message mean that
  // nothing else is tried and the user is not told.
  desktop.accept = false;
  ferramentas::startProgram("notepad.exe");
  EXPECT_EQ(desktop.started.size(), 1);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToolsTest, WebLinksOpenTheSiteAddressWithTheirPaths) {
  struct Case {
    const char* site;
    const char* path;
    const char* opened;  // nullptr: nothing opened
  };
  // A slash at the end of the address and one at the start of the path become a single slash, and
  // an empty path leaves the address as it is. Schemes other than http and https are refused. The
  // address must have a host of its own: "https:" followed by "//outro.example/x" would otherwise
  // form a link to a host taken from the path.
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
    // A null site leaves the setting alone, so the cases for the default address must come before
    // the first one that saves an address.
    if (c.site) configuracoes::salvar(configuracoes::SiteAddress, c.site);
    desktop.opened.clear();
    ferramentas::openSitePage(c.path);
    EXPECT_EQ(desktop.opened, c.opened ? QStringList{c.opened} : QStringList())
        << (c.site ? c.site : "(default)") << c.path;
  }
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
