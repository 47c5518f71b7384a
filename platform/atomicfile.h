#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Files that are replaced whole or not at all. New content is written under a temporary name
// in the target's own folder, flushed to the disk, and renamed over the target only once it is
// complete, so a failure (a full disk, a missing folder, a crash) leaves the target as it was
// and no part-written file behind. Failures are told in the program's language, naming the
// file and the reason ("não foi possível gravar "/tmp/x.txt" (não há espaço livre no disco).").
namespace atomicfile {

// A file step that failed; the description says which file and why.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& description)
      : std::runtime_error(description.toStdString()), description_(description) {}
  QString description() const { return description_; }

 private:
  QString description_;
};

// Why a file operation failed, for an error number of the system, as the user reads it.
QString reason(int error);

// The failure of one step on one file: `what` ("não foi possível gravar"), the path and the
// reason for the error number.
FileError error(const QString& what, const QString& path, int errorNumber);

// The new content of one file. The constructor creates the temporary file beside `target`
// (with the permissions of `target` when it exists, otherwise readable by the user only);
// write() and copyFrom() append to it; commit() puts it in place of `target`. An object
// destroyed without a successful commit() removes its temporary file and leaves `target`
// untouched. Every member that fails throws FileError, after which the object only cleans up.
class ReplacingFile {
 public:
  explicit ReplacingFile(const QString& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  QString target() const { return target_; }

  // Appends bytes; small writes are gathered in memory and written in large blocks.
  void write(const char* data, qsizetype size);
  void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

  // Appends the whole content of the regular file `source`.
  void copyFrom(const QString& source);

  // Writes what is gathered, flushes the file to the disk and closes it; the complete content
  // then lies under temporaryPath(), where it can be checked before commit(). Done by commit()
  // when not done before.
  void finish();
  QString temporaryPath() const { return temporary_; }

  // Renames the complete file over `target` in one step.
  void commit();

 private:
  void flushBuffer();
  [[noreturn]] void abandon(const QString& what, const QString& path, int error);

  QString target_;
  QString temporary_;
  int fd_ = -1;
  bool finished_ = false;
  bool committed_ = false;
  QByteArray buffer_;
};

// Writes `bytes` as the whole content of `target`, replacing it only when complete.
void writeReplacing(const QString& target, const QByteArray& bytes);

// Copies `source` to `target`, replacing `target` only when the copy is complete.
void copyReplacing(const QString& source, const QString& target);

}  // namespace atomicfile
