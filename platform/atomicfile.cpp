#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/systemerrors.h"

namespace atomicfile {

namespace {

constexpr qsizetype kBlock = 1 << 16;
// As many symbolic links as the system itself follows in one path.
constexpr int kMostLinks = 40;
// Tries at a free temporary name before giving up.
constexpr int kNameTries = 100;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void fail(const QString& what, const QString& path, int errorNumber) {
  throw error(what, path, errorNumber);
}

QString cannotRead() { return QStringLiteral("não foi possível ler"); }
QString cannotWrite() { return QStringLiteral("não foi possível gravar"); }

Protection& installedProtection() {
  static Protection protection;
  return protection;
}

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The path the system reaches through `path`: symbolic links followed, the last part's too,
// and the folder's "." and ".." parts taken as the system takes them. A folder that does not
// exist is kept as written. Sets `tooManyLinks` when the links go round.
QByteArray resolved(const QString& path, bool* tooManyLinks = nullptr) {
  QByteArray name = encoded(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + '/' + path);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    if (links == kMostLinks) {
      if (tooManyLinks) *tooManyLinks = true;
      break;
    }
    char target[PATH_MAX];
    const ssize_t size = ::readlink(name.constData(), target, sizeof target);
    if (size <= 0) break;
    const QByteArray link(target, size);
    name = link.startsWith('/') ? link : folderOf(name) + '/' + link;
  }
  const qsizetype slash = name.lastIndexOf('/');
  const QByteArray last = name.mid(slash + 1);
  const bool whole = last.isEmpty() || last == "." || last == "..";
  const QByteArray folder = whole ? name : folderOf(name);
  char* real = ::realpath(folder.constData(), nullptr);
  if (!real) return encoded(QDir::cleanPath(QFile::decodeName(name)));
  QByteArray result(real);
  std::free(real);
  if (whole) return result;
  return (result == "/" ? QByteArray() : result) + '/' + last;
}

// The random part of a temporary name: letters and digits.
constexpr qsizetype kSuffixLength = 8;
// The longest name the file systems take, and the room kept for an engine's "-journal".
constexpr qsizetype kLongestName = 255;
constexpr qsizetype kJournalRoom = 8;

// The part of a temporary name before the mark: the file's name, cut (never inside a letter
// of several bytes) where the whole name would pass the longest name a file system takes.
QByteArray temporaryStem(const QByteArray& fileName) {
  const qsizetype room = kLongestName - 1 - qsizetype(sizeof kTemporaryMark - 1) -
                         kSuffixLength - kJournalRoom;
  if (fileName.size() <= room) return fileName;
  qsizetype cut = room;
  while (cut > 0 && (static_cast<unsigned char>(fileName.at(cut)) & 0xC0) == 0x80) --cut;
  return fileName.left(cut);
}

// A temporary name beside `destination`: "." + its name + the mark + letters or digits chosen
// at random.
QByteArray temporaryNameBeside(const QByteArray& destination) {
  static const char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray suffix(kSuffixLength, Qt::Uninitialized);
  for (char& c : suffix) c = kLetters[QRandomGenerator::global()->bounded(62)];
  const qsizetype slash = destination.lastIndexOf('/');
  return destination.left(slash + 1) + '.' + temporaryStem(destination.mid(slash + 1)) +
         kTemporaryMark + suffix;
}

// True when the file `fd` is still the one `name` leads to.
bool stillNamed(int fd, const QByteArray& name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Holds `fd` exclusively and checks that `name` still leads to it: a clean-up of another
// process that took the new file first has removed it. A file system without flock() keeps
// the file unlocked, which a clean-up also leaves alone.
bool holdUnder(int fd, const QByteArray& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  return stillNamed(fd, name);
}

// Creates a new file under a temporary name beside `destination` and holds it. Returns its
// descriptor and sets `name`, or returns -1 with errno set.
int createHeldBeside(const QByteArray& destination, mode_t mode, QByteArray* name) {
  for (int tries = 0; tries < kNameTries; ++tries) {
    const QByteArray candidate = temporaryNameBeside(destination);
    const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (holdUnder(fd, candidate)) {
      *name = candidate;
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// What a path leads to: the file, by device and inode, when it exists, and the folder it lies
// in, by device and inode, with the name it has there.
struct Place {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool folderExists = false;
  dev_t folderDevice = 0;
  ino_t folderInode = 0;
  QByteArray name;
};

// The place of `path`, a path as resolved() gives it.
Place placeOf(const QByteArray& path) {
  Place place;
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) {
    place.exists = true;
    place.device = info.st_dev;
    place.inode = info.st_ino;
  }
  if (::stat(folderOf(path).constData(), &info) == 0) {
    place.folderExists = true;
    place.folderDevice = info.st_dev;
    place.folderInode = info.st_ino;
  }
  place.name = path.mid(path.lastIndexOf('/') + 1);
  return place;
}

// True when `destination` (resolved) is one of the protected files by any path, or a file the
// protection knows by what it is.
bool isProtected(const QByteArray& destination, const Protection& protection) {
  const Place target = placeOf(destination);
  if (target.exists && protection.knowsFile && protection.knowsFile(QFile::decodeName(destination)))
    return true;
  if (!protection.files) return false;
  for (const QString& file : protection.files()) {
    const QByteArray path = resolved(file);
    if (path == destination) return true;
    const Place guarded = placeOf(path);
    if (target.exists && guarded.exists && target.device == guarded.device &&
        target.inode == guarded.inode)
      return true;
    if (target.folderExists && guarded.folderExists &&
        target.folderDevice == guarded.folderDevice &&
        target.folderInode == guarded.folderInode && target.name == guarded.name)
      return true;
  }
  return false;
}

// Makes a rename or a new file in `folder` durable; a folder that cannot be synced is left.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the file `fd` the owner and group asked for, as far as the user may: both (the
// superuser), or else the group alone (a user may give a file of theirs a group they belong
// to), or else neither, the file keeping the ones it was made with.
void giveOwner(int fd, uid_t owner, gid_t group) {
  if (::fchown(fd, owner, group) != 0) ::fchown(fd, static_cast<uid_t>(-1), group);
}

}  // namespace

FileError error(const QString& what, const QString& path, int errorNumber) {
  return error(what, path, systemerrors::describe(errorNumber));
}

FileError error(const QString& what, const QString& path, const QString& reason) {
  return FileError(
      QStringLiteral("%1 \"%2\" (%3).").arg(what, QDir::toNativeSeparators(path), reason));
}

Protection protect(Protection protection) {
  std::swap(protection, installedProtection());
  return protection;
}

bool isTemporaryName(const QString& name) {
  const QByteArray encodedName = encoded(name);
  const qsizetype mark = encodedName.size() - kSuffixLength - qsizetype(sizeof kTemporaryMark - 1);
  if (!encodedName.startsWith('.') || mark < 1 ||
      encodedName.mid(mark, sizeof kTemporaryMark - 1) != kTemporaryMark)
    return false;
  for (qsizetype i = encodedName.size() - kSuffixLength; i < encodedName.size(); ++i) {
    const char c = encodedName.at(i);
    if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z'))
      return false;
  }
  return true;
}

QString notARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return systemerrors::describe(EISDIR);
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return QStringLiteral("o nome é de um dispositivo, não de um arquivo");
  if (S_ISFIFO(mode)) return QStringLiteral("o nome é de um pipe (FIFO), não de um arquivo");
  if (S_ISSOCK(mode)) return QStringLiteral("o nome é de um socket, não de um arquivo");
  return QStringLiteral("o nome não é de um arquivo comum");
}

TemporaryFile::TemporaryFile(const QString& target) {
  fd_ = createHeldBeside(encoded(QDir::cleanPath(QDir(target).absolutePath())), 0600, &name_);
  if (fd_ < 0) error_ = errno;
}

TemporaryFile::~TemporaryFile() {
  if (fd_ < 0) return;
  if (stillNamed(fd_, name_)) ::unlink(name_.constData());
  ::close(fd_);
}

QString TemporaryFile::path() const { return QFile::decodeName(name_); }

ReplacingFile::ReplacingFile(const QString& target, Kind kind) : target_(target) {
  bool tooManyLinks = false;
  destination_ = resolved(target, &tooManyLinks);
  if (tooManyLinks) fail(cannotWrite(), target, ELOOP);
  // A folder in place of the file would only fail at the rename, after all the writing; a
  // device, a pipe or a socket would be replaced by a plain file; and nothing would stop the
  // rename replacing a file the user may not write.
  struct stat existing {};
  const bool exists = ::stat(destination_.constData(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode))
    throw error(cannotWrite(), target, notARegularFile(existing.st_mode));
  const Protection& protection = installedProtection();
  const bool document = kind == Kind::Document || kind == Kind::PrivateDocument;
  if (document && isProtected(destination_, protection)) throw FileError(protection.reason);
  if (exists && kind == Kind::Document && protection.guardsContent &&
      protection.guardsContent(QFile::decodeName(destination_)))
    throw FileError(protection.reason);
  if (exists && ::faccessat(AT_FDCWD, destination_.constData(), W_OK, AT_EACCESS) != 0) {
    const int refused = errno;
    fail(cannotWrite(), target, refused);
  }

  createTemporary(kind == Kind::Document ? 0666 : 0600);
  replaces_ = exists;
  // A data file shared with others stays theirs (before the mode, which a new owner may clear).
  if (kind == Kind::DataFile && replaces_) giveOwner(fd_, existing.st_uid, existing.st_gid);
  if (kind == Kind::ProgramFile)
    ::fchmod(fd_, 0600);
  else if (replaces_)
    ::fchmod(fd_, existing.st_mode & 07777);
  buffer_.reserve(kBlock);
}

void ReplacingFile::setModeIfNew(mode_t mode) {
  if (!replaces_ && fd_ >= 0) ::fchmod(fd_, mode & 07777);
}

void ReplacingFile::setOwnerIfNew(uid_t owner, gid_t group) {
  if (!replaces_ && fd_ >= 0) giveOwner(fd_, owner, group);
}

// The new file is unnamed where the file system allows it, so that nothing of it stays behind
// when the process dies before the rename; otherwise it is named at once and held.
void ReplacingFile::createTemporary(mode_t mode) {
  const QByteArray folder = folderOf(destination_);
  fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_EX | LOCK_NB);
    if (::access("/proc/self/fd", X_OK) == 0)
      descriptorPath_ = "/proc/self/fd/" + QByteArray::number(fd_);
    return;
  }
  const int unnamedError = errno;
  if (unnamedError != EOPNOTSUPP && unnamedError != EISDIR && unnamedError != EINVAL)
    fail(cannotWrite(), target_, unnamedError);
  fd_ = createHeldBeside(destination_, mode, &temporary_);
  if (fd_ < 0) {
    const int createError = errno;
    fail(cannotWrite(), target_, createError);
  }
}

// Links the unnamed file under a temporary name beside the target; the file stays held.
void ReplacingFile::giveName() {
  if (!temporary_.isEmpty()) return;
  const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(fd_);
  const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
  for (int tries = 0; tries < kNameTries; ++tries) {
    const QByteArray name = temporaryNameBeside(destination_);
    const int linked =
        procMounted
            ? ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, name.constData(),
                       AT_SYMLINK_FOLLOW)
            : ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
    if (linked == 0) {
      temporary_ = name;
      return;
    }
    if (errno != EEXIST) abandon(cannotWrite(), target_, errno);
  }
  abandon(cannotWrite(), target_, EEXIST);
}

ReplacingFile::~ReplacingFile() { discard(); }

QString ReplacingFile::contentPath() const {
  return QFile::decodeName(temporary_.isEmpty() ? descriptorPath_ : temporary_);
}

// Removes the temporary name while the file is still held, then lets go of the file.
void ReplacingFile::discard() {
  if (!committed_ && !temporary_.isEmpty()) ::unlink(temporary_.constData());
  temporary_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void ReplacingFile::abandon(const QString& what, const QString& path, int errorNumber) {
  abandon(error(what, path, errorNumber));
}

void ReplacingFile::abandon(const FileError& failure) {
  discard();
  finished_ = true;
  throw failure;
}

void ReplacingFile::flushBuffer() {
  if (buffer_.isEmpty()) return;
  if (!writeAll(fd_, buffer_.constData(), buffer_.size())) abandon(cannotWrite(), target_, errno);
  buffer_.clear();
}

void ReplacingFile::write(const char* data, qsizetype size) {
  if (finished_) fail(cannotWrite(), target_, EBADF);
  if (buffer_.size() + size > kBlock) {
    flushBuffer();
    if (size >= kBlock) {
      if (!writeAll(fd_, data, size)) abandon(cannotWrite(), target_, errno);
      return;
    }
  }
  buffer_.append(data, size);
}

void ReplacingFile::copyFrom(const QString& source) {
  if (finished_) fail(cannotWrite(), target_, EBADF);
  flushBuffer();
  // Not blocking: opening a pipe would wait for a writer.
  const int in = ::open(encoded(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) abandon(cannotRead(), source, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  struct stat info {};
  if (::fstat(in, &info) != 0) abandon(cannotRead(), source, errno);
  if (!S_ISREG(info.st_mode)) abandon(error(cannotRead(), source, notARegularFile(info.st_mode)));

  QByteArray block(kBlock, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(in, block.data(), kBlock);
    if (got < 0) {
      if (errno == EINTR) continue;
      abandon(cannotRead(), source, errno);
    }
    if (got == 0) break;
    if (!writeAll(fd_, block.constData(), got)) abandon(cannotWrite(), target_, errno);
  }
}

void ReplacingFile::finish() {
  if (finished_) {
    if (fd_ < 0) fail(cannotWrite(), target_, EBADF);
    return;
  }
  flushBuffer();
  if (::fsync(fd_) != 0) abandon(cannotWrite(), target_, errno);
  // Without the process's descriptors to read it through, the content is read by its name.
  if (descriptorPath_.isEmpty()) giveName();
  finished_ = true;
}

void ReplacingFile::commit() {
  finish();
  giveName();
  descriptorPath_.clear();
  if (::rename(temporary_.constData(), destination_.constData()) != 0)
    abandon(QStringLiteral("não foi possível substituir"), target_, errno);
  committed_ = true;
  syncFolder(folderOf(destination_));
  discard();
}

SecondName::SecondName(const QString& path) : path_(encoded(path)) {
  struct stat info {};
  existed_ = ::lstat(path_.constData(), &info) == 0;
  if (!existed_) return;
  for (int tries = 0; tries < kNameTries; ++tries) {
    const QByteArray name = temporaryNameBeside(path_);
    if (::link(path_.constData(), name.constData()) != 0) {
      if (errno == EEXIST) continue;
      return;
    }
    // Held, so that a clean-up of another copy of the program leaves the second name alone.
    fd_ = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    second_ = name;
    return;
  }
}

SecondName::~SecondName() {
  if (!second_.isEmpty()) ::unlink(second_.constData());
  if (fd_ >= 0) ::close(fd_);
}

void SecondName::putBack() {
  if (!existed_) {
    if (::unlink(path_.constData()) != 0 && errno != ENOENT)
      fail(QStringLiteral("não foi possível remover"), QFile::decodeName(path_), errno);
    return;
  }
  if (second_.isEmpty()) return;
  if (::rename(second_.constData(), path_.constData()) != 0)
    fail(QStringLiteral("não foi possível substituir"), QFile::decodeName(path_), errno);
  second_.clear();
  syncFolder(folderOf(path_));
}

void writeReplacing(const QString& target, const QByteArray& bytes, Kind kind) {
  ReplacingFile file(target, kind);
  file.write(bytes);
  file.commit();
}

void copyReplacing(const QString& source, const QString& target, Kind kind) {
  ReplacingFile file(target, kind);
  file.copyFrom(source);
  file.commit();
}

}  // namespace atomicfile
