#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder, made when missing, open to its owner only.
QString ensuredPrivate(const QString& folder) {
  const QString path = ensured(folder);
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::stat(name.constData(), &info) == 0 && (info.st_mode & 07777) != 0700)
    ::chmod(name.constData(), 0700);
  return path;
}

}  // namespace

QString programFolder() {
  if (!programOverride().isEmpty()) return ensured(programOverride());
  return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/Tesmarin"));
}

QString configFolder() {
  if (!configOverride().isEmpty()) return ensuredPrivate(configOverride());
  return ensuredPrivate(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Tesmarin"));
}

void keepPrivate(const QString& file) {
  const int fd = ::open(QFile::encodeName(file).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ::fchmod(fd, 0600);
  ::close(fd);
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
