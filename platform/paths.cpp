#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace paths {
namespace {

QString& programOverride() {
  static QString folder;
  return folder;
}

QString& configOverride() {
  static QString folder;
  return folder;
}

QString ensured(const QString& folder) {
  QDir().mkpath(folder);
  return QDir::cleanPath(folder);
}

}  // namespace

QString programFolder() {
  if (!programOverride().isEmpty()) return ensured(programOverride());
  return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/Tesmarin"));
}

QString configFolder() {
  if (!configOverride().isEmpty()) return ensured(configOverride());
  return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/Tesmarin"));
}

QString autostartFolder() {
  if (!configOverride().isEmpty())
    return QDir::cleanPath(configOverride() + QStringLiteral("/../autostart"));
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/autostart"));
}

QString executableFolder() { return QCoreApplication::applicationDirPath(); }

void overrideFolders(const QString& program, const QString& config) {
  programOverride() = program;
  configOverride() = config;
}

}  // namespace paths
