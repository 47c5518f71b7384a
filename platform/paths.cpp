/*
 * Works out the program's folders and creates them with owner-only permissions. Each folder comes
 * from an override when one is set, else from the standard per-user location, and asking for the
 * data or configuration folder also makes it. The overrides are process-wide strings, where empty
 * means not overridden.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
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

// The folder, made when missing.
QString madeFolder(const QString& folder) {
  // The result is not passed on: callers get the path whether or not the folder could be made.
  makeFolder(folder);
  return QDir::cleanPath(folder);
}

// The program's folder in the standard location, or the folder a test put in its place.
QString ownFolder(const QString& override, QStandardPaths::StandardLocation location) {
  if (!override.isEmpty()) return override;
  return QStandardPaths::writableLocation(location) + QStringLiteral("/Tesmarin");
}

}  // namespace

bool makeFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
  struct stat info {};
  // The usual case, a folder that is there, costs one look.
  if (::stat(path.constData(), &info) == 0) return S_ISDIR(info.st_mode);
  // Each prefix that ends at a '/' or at the path's end is made in turn, parents first: "/a/b"
  // makes "/a", then "/a/b". Starting at 1 skips the root's own slash.
  for (qsizetype end = 1; end <= path.size(); ++end) {
    if (end < path.size() && path.at(end) != '/') continue;
    // EEXIST is also what a plain file in the way gives, so the final stat decides whether the
    // path really is a folder.
    if (::mkdir(path.left(end).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString programFolder() {
  return madeFolder(ownFolder(programOverride(), QStandardPaths::GenericDataLocation));
}

QString configFolder() {
  return madeFolder(ownFolder(configOverride(), QStandardPaths::GenericConfigLocation));
}

void makeOwnFoldersPrivate() {
  for (const QString& folder : {programFolder(), configFolder()}) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    // The mask takes in the set-id and sticky bits, so a folder with one of them set is also
    // brought to exactly 0700.
    if (::stat(name.constData(), &info) == 0 && (info.st_mode & 07777) != 0700)
      ::chmod(name.constData(), 0700);
  }
}

void keepPrivate(const QString& file) {
  // There is no O_TRUNC, so existing contents stay. O_NOFOLLOW makes the open fail on a symbolic
  // link, which is then left alone. The mode given here counts only for a new file and is narrowed
  // by the umask, hence the fchmod afterwards.
  const int fd = ::open(QFile::encodeName(file).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ::fchmod(fd, 0600);
  ::close(fd);
}

QString autostartFolder() {
  // An override of "/tmp/t/config" gives "/tmp/t/autostart".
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
