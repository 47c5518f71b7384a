// The tests' own folders: a test that reaches the program's folders without pointing them
// anywhere lands in folders of the run's own, never in the user's home.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/paths.h"

namespace {

TEST(TestFolders, TheStandardFoldersOfATestRunAreItsOwn) {
  paths::overrideFolders(QString(), QString());
  const QString temporary = QDir::tempPath() + '/';
  const QString home = QDir::homePath();
  for (const QString& folder :
       {paths::programFolder(), paths::configFolder(), paths::autostartFolder(),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)}) {
    EXPECT_TRUE(folder.startsWith(temporary)) << folder.toStdString();
    for (const char* own : {"/.local/", "/.config/", "/.cache/"})
      EXPECT_FALSE(folder.startsWith(home + own)) << folder.toStdString();
  }
}

}  // namespace
