/*
 * Makes both subfolders before the overrides name them; the destructor clears the overrides and
 * any fixed time first, because dir_ is destroyed, and its folder removed, only after the body
 * ends.
 */
#include "tests/support/folders.h"

#include <QDir>

#include "platform/clock.h"
#include "platform/paths.h"

TempProgramFolders::TempProgramFolders() {
  QDir(dir_.path()).mkpath(QStringLiteral("data"));
  QDir(dir_.path()).mkpath(QStringLiteral("config"));
  paths::overrideFolders(programFolder(), configFolder());
}

TempProgramFolders::~TempProgramFolders() {
  paths::overrideFolders(QString(), QString());
  Clock::setFixedNow(QDateTime());
}

QString TempProgramFolders::programFolder() const { return dir_.filePath(QStringLiteral("data")); }

QString TempProgramFolders::configFolder() const {
  return dir_.filePath(QStringLiteral("config"));
}
