// The settings file and the registration store may hold the database password and the paths of
// loaded libraries: only their owner reads or writes them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/autostart.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "tests/support/files.h"
#include "tests/support/folders.h"

namespace {

TEST(PrivateStores, SettingsAndRegistrationsAreReadableByTheirOwnerOnly) {
  TempProgramFolders folders;
  // A folder and files left readable by everyone by an earlier version are closed up too, the
  // folder at start.
  const QString settings = settings::settingsFilePath(QStringLiteral("Tesmarin"));
  for (bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "files already there" : "new files");
    QDir(folders.configFolder()).removeRecursively();
    if (earlier) {
      QDir().mkpath(folders.configFolder());
      ::chmod(QFile::encodeName(folders.configFolder()).constData(), 0755);
      for (const QString& file : {settings, registry::storeFile()}) {
        QFile(file).open(QIODevice::WriteOnly);
        ::chmod(QFile::encodeName(file).constData(), 0644);
      }
      paths::makeOwnFoldersPrivate();
    }

    settings::SaveSetting(QStringLiteral("Tesmarin"), QStringLiteral("BancoDeDados"),
                          QStringLiteral("Senha"), QStringLiteral("segredo"));
    registry::Store store;
    store.write(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\{X}\\InprocServer32"), QString(),
                QStringLiteral("/opt/x.ocx"));
    ASSERT_TRUE(store.save());

    EXPECT_EQ(modeOf(paths::configFolder()), 0700u);
    EXPECT_EQ(modeOf(settings), 0600u);
    EXPECT_EQ(modeOf(registry::storeFile()), 0600u);
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Tesmarin"), QStringLiteral("BancoDeDados"),
                                   QStringLiteral("Senha")),
              QStringLiteral("segredo"));
  }
}

// Whatever the umask, nothing of the program's own is open to others' writing: its folders and
// any missing folder above them, the autostart folder it makes, and the autostart entry, which
// names a command run at every login.
TEST(PrivateStores, ProgramFoldersAndTheAutostartEntryStayPrivateUnderAnOpenUmask) {
  QTemporaryDir dir;
  const Umask open(0);
  paths::overrideFolders(dir.filePath("novo/dados"), dir.filePath("novo/config"));
  const QString programFolder = paths::programFolder();
  const QString configFolder = paths::configFolder();
  const bool written =
      autostart::writeEntry(QStringLiteral("Quandelar"), QStringLiteral("Quandelar"),
                            QStringLiteral("/usr/bin/tesmarin"));
  paths::overrideFolders(QString(), QString());

  EXPECT_TRUE(written);
  for (const QString& folder :
       {dir.filePath("novo"), programFolder, configFolder, dir.filePath("novo/autostart")})
    EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
  EXPECT_EQ(modeOf(dir.filePath("novo/autostart/Quandelar.desktop")), 0600u);
}

}  // namespace
