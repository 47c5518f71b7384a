// Opening web pages and files, and starting programs without a shell.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/shell.h"
#include "tests/support/recordingshell.h"

namespace {

TEST(ShellTest, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://www.tesmarin.example/produtos/tesmarin", true},
      {"http://tesmarin.example", true},
      {"HTTPS://Tesmarin.Example/suporte.aspx", true},
      {"  https://tesmarin.example/contato.aspx  ", true},
      {"file:///etc/passwd", false},
      {"mailto:contato@tesmarin.example", false},
      {"javascript:alert(1)", false},
      {"ftp://tesmarin.example", false},
      {"www.tesmarin.example", false},
      {"/produtos/tesmarin", false},
      {"https://", false},
      {"https:/produtos/tesmarin", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so that the count below starts from zero.
    RecordingShell desktop;
    EXPECT_EQ(shell::openWebPage(QString::fromUtf8(c.address)), c.opened) << c.address;
    // Checked beside the returned value, so that an address reported as refused but still handed
    // to the desktop fails the test.
    EXPECT_EQ(desktop.opened.size(), c.opened ? 1 : 0) << c.address;
  }
}

TEST(ShellTest, OnlyAPlainMailAddressOpensAMessage) {
  struct Case {
    const char* address;
    const char* opened;  // nullptr: nothing opened
  };
  // Blanks are dropped around the address but refused inside it. In a mailto address a "?" starts
  // header fields, so the third case would otherwise add a subject and an attachment to the
  // message.
  const Case cases[] = {
      {"contato@pluvem.example", "mailto:contato@pluvem.example"},
      {" contato@pluvem.example ", "mailto:contato@pluvem.example"},
      {"contato@pluvem.example?subject=x&attach=/etc/passwd", nullptr},
      {"mailto:contato@pluvem.example", nullptr},
      {"contato pluvem@example", nullptr},
      {"@pluvem.example", nullptr},
      {"contato@", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    RecordingShell desktop;
    EXPECT_EQ(shell::openMailAddress(QString::fromUtf8(c.address)), c.opened != nullptr)
        << c.address;
    EXPECT_EQ(desktop.opened, c.opened ? QStringList{c.opened} : QStringList()) << c.address;
  }
}

TEST(ShellTest, AFailureOfTheDesktopIsReported) {
  RecordingShell desktop;
  // The address is a good one and is still recorded, which shows that the false result comes from
  // the desktop and not from the address check.
  desktop.accept = false;
  EXPECT_FALSE(shell::openWebPage(QStringLiteral("https://tesmarin.example")));
  EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://tesmarin.example")});
}

TEST(ShellTest, AFileIsOpenedByItsLocalAddressOnlyWhenItExists) {
  RecordingShell desktop;
  QTemporaryDir dir;
  // The accent and the blank in the name must survive the way into a URL and back, as the last
  // check reads it.
  const QString path = dir.filePath(QStringLiteral("relatório 1.html"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  EXPECT_TRUE(shell::openFile(path));
  EXPECT_FALSE(shell::openFile(dir.filePath(QStringLiteral("missing.html"))));
  // A folder exists but is not a file, so it is refused too.
  EXPECT_FALSE(shell::openFile(dir.path()));
  ASSERT_EQ(desktop.opened.size(), 1);
  EXPECT_EQ(QUrl(desktop.opened.first()).toLocalFile(), path);
}

TEST(ShellTest, ProgramsAreFoundOnThePathInTheOrderAsked) {
  FakePath path;
  const QString mousepad = path.add(QStringLiteral("mousepad"));
  const QString gedit = path.add(QStringLiteral("gedit"));
  // A file made by QFile gets no execute permission, so "kate" is on the path but is no program.
  QFile notExecutable(path.folder() + QStringLiteral("/kate"));
  ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
  notExecutable.close();

  // "gnome-text-editor" is absent and "kate" cannot be run, so "gedit" is the first match. It wins
  // over "mousepad" by its place in this list, though "mousepad" was added first.
  EXPECT_EQ(shell::findFirstProgram({"gnome-text-editor", "kate", "gedit", "mousepad"}), gedit);
  EXPECT_EQ(shell::findFirstProgram({"kate", "xed"}), QString());
  EXPECT_EQ(shell::findProgram(mousepad), mousepad);
  EXPECT_EQ(shell::findProgram(path.folder() + QStringLiteral("/kate")), QString());
  EXPECT_EQ(shell::findProgram(QString()), QString());
}

TEST(ShellTest, ACommandIsSplitAsQuotedWordsWithoutAnyExpansion) {
  struct Case {
    const char* command;
    QStringList words;
  };
  // A pair of empty quotes gives an empty word, and a backslash outside quotes keeps the blank
  // after it. Within double quotes a backslash escapes a quote but stays before an "n"; within
  // single quotes it is an ordinary character. An unclosed quote runs to the end.
  const Case cases[] = {
      {"gedit --new-window 'two words' \"x y\"", {"gedit", "--new-window", "two words", "x y"}},
      {"  kcalc   $HOME;ls *  ", {"kcalc", "$HOME;ls", "*"}},
      {"'meu editor' '' a\\ b", {"meu editor", "", "a b"}},
      {"x \"a \\\"b\\\" \\n\" 'it\\s'", {"x", "a \"b\" \\n", "it\\s"}},
      {"x 'unclosed quote", {"x", "unclosed quote"}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::splitCommand(QString::fromUtf8(c.command)), c.words) << c.command;
}

TEST(ShellTest, AProgramIsStartedByItsPathWithItsArgumentsUntouched) {
  FakePath path;
  const QString editor = path.add(QStringLiteral("editor"));
  RecordingShell desktop;
  // Each of these would be split, expanded or run if a shell read it.
  const QStringList arguments{"a b", "$(touch x)", "; rm -rf ~", "*"};

  EXPECT_TRUE(shell::startProgram(QStringLiteral("editor"), arguments));
  EXPECT_FALSE(shell::startProgram(QStringLiteral("missing-editor")));
  ASSERT_EQ(desktop.started.size(), 1);
  EXPECT_EQ(desktop.started.first(), QStringList{editor} + arguments);
}

// The real start: each argument reaches the program as one argument, exactly as given.
TEST(ShellTest, TheRealStartPassesEachArgumentAsItIs) {
  shell::Service* const recording = shell::service();
  shell::setService(nullptr);
  // Puts the service back on leaving the test, also when an ASSERT returns early.
  struct Restore {
    shell::Service* service;
    ~Restore() { shell::setService(service); }
  } restore{recording};
  QTemporaryDir outDir;
  const QString out = outDir.filePath(QStringLiteral("argv.txt"));
  FakePath path;
  // The program writes each argument in brackets on its own line, so "a b" split in two would show
  // as [a] and [b].
  path.add(QStringLiteral("recorder"),
           "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + QFile::encodeName(out) +
               "'\n");

  ASSERT_TRUE(shell::startProgram(QStringLiteral("recorder"), {"a b", "$(echo x);ls", "*"}));
  const QByteArray expected("[a b]\n[$(echo x);ls]\n[*]\n");
  QByteArray written;
  QDeadlineTimer deadline(10000);
  // The program runs on its own after the start returns, so its file may be absent or half written
  // at first. It is read again every 20 ms until it is whole or 10 seconds have passed.
  while (written != expected && !deadline.hasExpired()) {
    QThread::msleep(20);
    QFile file(out);
    if (file.open(QIODevice::ReadOnly)) written = file.readAll();
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
