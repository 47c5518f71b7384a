#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomicfile {

namespace {

constexpr qsizetype kBlock = 1 << 16;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void fail(const QString& what, const QString& path, int errorNumber) {
  throw error(what, path, errorNumber);
}

QString cannotRead() { return QStringLiteral("não foi possível ler"); }
QString cannotWrite() { return QStringLiteral("não foi possível gravar"); }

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

// Makes a rename or a new file in `folder` durable; a folder that cannot be synced is left.
void syncFolder(const QString& folder) {
  const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves `from` over `to` in one step (both in one folder) and makes the rename durable;
// `from` is removed when that fails.
void renameOver(const QString& from, const QString& to) {
  if (::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
    const int error = errno;
    ::unlink(encoded(from).constData());
    fail(QStringLiteral("não foi possível substituir"), to, error);
  }
  syncFolder(QFileInfo(to).absolutePath());
}

}  // namespace

QString reason(int error) {
  switch (error) {
    case ENOENT: return QStringLiteral("o arquivo ou a pasta não existe");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("não há espaço livre no disco");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case EISDIR: return QStringLiteral("o nome é de uma pasta, não de um arquivo");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("o arquivo está em uso");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

FileError error(const QString& what, const QString& path, int errorNumber) {
  return FileError(QStringLiteral("%1 \"%2\" (%3).")
                       .arg(what, QDir::toNativeSeparators(path), reason(errorNumber)));
}

ReplacingFile::ReplacingFile(const QString& target) : target_(target) {
  const QFileInfo destino(target);
  // A folder in place of the file would only fail at the rename, after all the writing.
  struct stat existing {};
  const bool exists = ::stat(encoded(target).constData(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) fail(cannotWrite(), target, EISDIR);

  QByteArray pattern = encoded(
      QDir(destino.absolutePath()).filePath(QLatin1Char('.') + destino.fileName() + ".XXXXXX"));
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) fail(cannotWrite(), target, errno);
  temporary_ = QFile::decodeName(pattern);
  if (exists && S_ISREG(existing.st_mode)) ::fchmod(fd_, existing.st_mode & 07777);
  buffer_.reserve(kBlock);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.isEmpty()) ::unlink(encoded(temporary_).constData());
}

void ReplacingFile::abandon(const QString& what, const QString& path, int error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  finished_ = true;
  if (!temporary_.isEmpty()) ::unlink(encoded(temporary_).constData());
  temporary_.clear();
  fail(what, path, error);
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
  const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) abandon(cannotRead(), source, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  struct stat info {};
  if (::fstat(in, &info) != 0) abandon(cannotRead(), source, errno);
  if (!S_ISREG(info.st_mode)) abandon(cannotRead(), source, EISDIR);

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
    if (temporary_.isEmpty()) fail(cannotWrite(), target_, EBADF);
    return;
  }
  flushBuffer();
  if (::fsync(fd_) != 0) abandon(cannotWrite(), target_, errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) abandon(cannotWrite(), target_, errno);
  finished_ = true;
}

void ReplacingFile::commit() {
  finish();
  renameOver(temporary_, target_);
  committed_ = true;
}

void writeReplacing(const QString& target, const QByteArray& bytes) {
  ReplacingFile file(target);
  file.write(bytes);
  file.commit();
}

void copyReplacing(const QString& source, const QString& target) {
  ReplacingFile file(target);
  file.copyFrom(source);
  file.commit();
}

}  // namespace atomicfile
