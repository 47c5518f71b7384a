/*
 * Checks how the program registers itself to start with the session: the parsing of registry key
 * paths, the write of the Run value, and the desktop entry that goes with it. The tests call
 * modregistro, then read the results back from three places: the registry store, the saved setting
 * and the entry file on disk. Message boxes are scripted, so a test can tell a refusal that is
 * shown from one that is silent.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/core/config.h"
#include "app/core/modregistro.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "tests/core/autostart_entry.h"
#include "tests/support/folders.h"
#include "tests/support/scripted.h"

namespace {

using modregistro::chaveraiz;
using modregistro::gravarregistro;
using modregistro::kRunKey;
using modregistro::separarchave;

// GoogleTest builds a new fixture for each test, so a test starts with its own folders and box
// record and can't rely on what another one wrote.
class ModregistroTest : public ::testing::Test {
 protected:
  static QString entryFile() { return paths::autostartFolder() + "/Quandelar.desktop"; }
  // An absent value gives nullopt and an emptied one gives "", a difference the switching-off test
  // depends on.
  static std::optional<QString> storedValue(const QString& key = kRunKey) {
    QString value;
    if (!registry::Store().read(key, "Quandelar", &value)) return std::nullopt;
    return value;
  }
  // The default text stands for a missing setting, so a choice that was never saved can't pass for
  // "0".
  static QString setting(const config::Key& key) {
    return settings::GetSetting("Tesmarin", "Configurações", key.name, "(not saved)");
  }

  TempProgramFolders folders;
  ScriptedMessageBoxes boxes;
};

// Handle 0 means no match: a change of case, a trailing blank and a short form all miss.
TEST_F(ModregistroTest, RootNamesAreMatchedExactly) {
  const struct {
    const char* name;
    quint32 handle;
  } cases[] = {
      {"HKEY_CLASSES_ROOT", 0x80000000u},  {"HKEY_CURRENT_USER", 0x80000001u},
      {"HKEY_LOCAL_MACHINE", 0x80000002u}, {"HKEY_USERS", 0x80000003u},
      {"HKEY_PERFORMANCE_DATA", 0x80000004u}, {"HKEY_CURRENT_CONFIG", 0x80000005u},
      {"HKEY_DYN_DATA", 0x80000006u},      {"hkey_local_machine", 0},
      {"HKEY_LOCAL_MACHINE ", 0},          {"HKLM", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(chaveraiz(c.name), c.handle) << c.name;
}

TEST_F(ModregistroTest, SplittingAKeyPathChecksItsFormat) {
  const struct {
    QString path;
    bool refused;
    quint32 root;
    QString rest;
  } cases[] = {
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\X", false, 0x80000002u, "SOFTWARE\\X"},
      {"HKEY_CURRENT_USER", false, 0x80000001u, ""},
      {"HKEY_NOWHERE\\SOFTWARE", false, 0, "SOFTWARE"},  // passes the check, no root
      {"hkey_local_machine\\SOFTWARE", true, 0, ""},
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\", true, 0, ""},
      {"SOFTWARE\\HKEY_LOCAL_MACHINE", true, 0, ""},
      {"", true, 0, ""},
  };
  for (const auto& c : cases) {
    boxes.clear();
    QString path = c.path;
    // Seeded with a value no case expects, so a root of 0 proves that separarchave set it, on
    // refusal too.
    quint32 root = 12345;
    separarchave(path, root);
    EXPECT_EQ(root, c.root) << c.path.toStdString();
    if (c.refused) {
      ASSERT_EQ(boxes.count(), 1) << c.path.toStdString();
      EXPECT_EQ(boxes.last().prompt, "Incorrect Format:\n\n" + c.path);
      EXPECT_EQ(boxes.last().style, msgbox::vbOKOnly);
      EXPECT_EQ(boxes.last().title, "Tesmarin");
      // A refused path comes back unchanged, while an accepted one is cut in place to what follows
      // the root: "HKEY_CURRENT_USER" alone leaves "".
      EXPECT_EQ(path, c.path);
    } else {
      EXPECT_EQ(boxes.count(), 0) << c.path.toStdString();
      EXPECT_EQ(path, c.rest);
    }
  }
}

TEST_F(ModregistroTest, OnlyTheRunKeyIsWritten) {
  const QString wellFormedButAbsent[] = {
      "HKEY_NOWHERE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN",
      "HKEY_CLASSES_ROOT\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN",
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\OUTRA",
      "HKEY_LOCAL_MACHINE",
  };
  for (const QString& key : wellFormedButAbsent) {
    gravarregistro(key, "Quandelar", "/usr/bin/tesmarin");
    EXPECT_FALSE(storedValue(key)) << key.toStdString();
  }
  gravarregistro("hkey_local_machine\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN",
                 "Quandelar", "/usr/bin/tesmarin");
  // The count covers all five calls so far: the four well-formed keys are ignored silently, and
  // only the lower-case root fails the format check and shows a box.
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_FALSE(storedValue());
  // Ignored keys must not even create the folder.
  EXPECT_FALSE(QFileInfo::exists(paths::autostartFolder()));

  // The user's own Run key counts too, in any letter case.
  gravarregistro("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                 "Quandelar", "/usr/bin/tesmarin");
  EXPECT_EQ(storedValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
            "/usr/bin/tesmarin");
  EXPECT_TRUE(QFileInfo::exists(entryFile()));
}

TEST_F(ModregistroTest, SwitchingOnAndOffKeepsTheValueAndTheAutostartEntryInStep) {
  // The autostart folder is redirected with the settings, and made when missing.
  EXPECT_TRUE(paths::autostartFolder().startsWith(QFileInfo(folders.configFolder()).path()));
  ASSERT_FALSE(QFileInfo::exists(paths::autostartFolder()));

  modregistro::setStartWithSession(true);
  const QString program = QCoreApplication::applicationFilePath();
  EXPECT_EQ(storedValue(), program);
  EXPECT_EQ(setting(config::Iniciar), "1");
  std::optional<AutostartEntry> entry = AutostartEntry::read(entryFile());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->keys.value("Type"), "Application");
  EXPECT_EQ(entry->keys.value("Name"), "Tesmarin");
  EXPECT_FALSE(entry->hidden());
  EXPECT_EQ(entry->command(), QStringList{program});

  modregistro::setStartWithSession(false);
  EXPECT_EQ(storedValue(), "");  // emptied, not deleted
  EXPECT_EQ(setting(config::Iniciar), "0");
  // The entry is a copy of what the file held when read, so it must be read again after the
  // switch.
  entry = AutostartEntry::read(entryFile());
  ASSERT_TRUE(entry);  // kept, switched off
  EXPECT_TRUE(entry->hidden());
  EXPECT_FALSE(entry->command());
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ModregistroTest, NoCharacterOfThePathChangesTheCommand) {
  const QString paths[] = {
      "/opt/Meu Programa/tesmarin",
      "/home/ana/\"aspas\" e 'apóstrofos'/tesmarin",
      "/tmp/$HOME/`id`/tesmarin",
      "/tmp/barra\\invertida/100%/%f %u/tesmarin",
      "/tmp/tab\there/new\nline/tesmarin",
      "/tmp/ponto;e vírgula|&>/tesmarin",
  };
  // Every pass writes under the same value name, so an entry left from the previous path would
  // fail the comparison.
  for (const QString& program : paths) {
    gravarregistro(kRunKey, "Quandelar", program);
    const std::optional<AutostartEntry> entry = AutostartEntry::read(entryFile());
    ASSERT_TRUE(entry);
    // The command must parse back to exactly one argument; an unquoted "/opt/Meu
    // Programa/tesmarin" would give two.
    EXPECT_EQ(entry->command(), QStringList{program}) << program.toStdString();
    EXPECT_EQ(storedValue(), program);
  }
}

TEST_F(ModregistroTest, AFailedWriteIsSilentAndTheChoiceIsStillRecorded) {
  // A plain file where the autostart folder should be: the entry cannot be written.
  QFile blocker(paths::autostartFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  modregistro::setStartWithSession(true);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(setting(config::Iniciar), "1");
  // The blocking file must survive, not be replaced by a folder.
  EXPECT_TRUE(QFileInfo(paths::autostartFolder()).isFile());
}

TEST_F(ModregistroTest, AValueNameThatIsNoFileNameWritesNoEntry) {
  gravarregistro(kRunKey, "../escape", "/usr/bin/tesmarin");
  // Looks for the escaped file without going through the autostart folder, because the path with
  // ".." below resolves only if that folder exists.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(folders.configFolder()).path() + "/escape.desktop"));
  EXPECT_FALSE(QFileInfo::exists(paths::autostartFolder() + "/../escape.desktop"));
}

}  // namespace
