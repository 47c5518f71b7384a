#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>

// Files that are replaced whole or not at all. New content is written into an unnamed file in
// the target's own folder and flushed to the disk; it can be read there through the process's
// own descriptor of it (a check before it is put in place), and it gets a temporary name only
// at the last moment, to be renamed over the target. So a failure (a full disk, a missing
// folder, a crash, a kill) leaves the target as it was and, but for that last moment, nothing
// beside it. Where the file system keeps no unnamed files (network shares, FAT), the content
// is written under the temporary name from the start, and a kill leaves it there. A temporary
// name is held with an exclusive flock() for as long as its file is in use, so that a
// clean-up of another process can tell it from one left by a crash.
//
// A target that is a symbolic link is followed: the file it leads to is replaced. An existing
// target that is not a regular file (a folder, a device, a pipe, a socket) is refused, and so
// is one that the user may not write; one that is kept keeps its permissions. Failures are
// told in the program's language, naming the file and the reason ("não foi possível gravar
// "/tmp/x.txt" (não há espaço livre no disco).").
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

// The failure of one step on one file: `what` ("não foi possível gravar"), the path and the
// reason for the error number.
FileError error(const QString& what, const QString& path, int errorNumber);
// The same with the reason given in words.
FileError error(const QString& what, const QString& path, const QString& reason);

// What a file is, which says who may read it and whether it may be a protected file.
enum class Kind {
  // A file the user named to save to (a report): never one of the protected files. A new one
  // gets the permissions the user's umask gives, as a document the user may hand on.
  Document,
  // As a document, but a new one is readable and writable by its owner only (a backup).
  PrivateDocument,
  // A data file of the program, or the copy a restore keeps of one: never refused as a
  // protected file. One that is replaced keeps its permissions, and its owner and group as far
  // as the user may give them, so that a data file shared with others stays open to them; a
  // new one is readable and writable by its owner only.
  DataFile,
  // One of the program's own files that is nobody else's (the autostart entry): written
  // readable and writable by its owner only, new or not.
  ProgramFile,
};

// The files that no document may replace, whichever path leads to them (a symbolic link, a
// path through "..", a hard link, the same folder mounted a second time), and the description
// of the refusal. Each member is asked at each save, so that it follows the files in use.
struct Protection {
  std::function<QStringList()> files;
  QString reason;
  // Whether an existing file is one of the protected files by what it is, wherever the names
  // given above now lead (a file that was renamed, or whose link now leads elsewhere, is still
  // the file that was opened).
  std::function<bool(const QString& path)> knowsFile;
  // Whether an existing regular file holds what must never be replaced by a document (a
  // report, a print to a file), whatever its name and wherever it lies: a view of a folder
  // through another file system shows a protected file under another device and inode. Throws
  // FileError, saying why, where it cannot tell; the document is then refused with that error.
  std::function<bool(const QString& path)> guardsContent;

  // A protection of `files` by their paths alone.
  static Protection ofFiles(std::function<QStringList()> files, const QString& reason) {
    return {std::move(files), reason, {}, {}};
  }
};

// Protects the files of `protection` from every document made afterwards; returns the
// protection it replaces. A document is refused when its target is the same file as a
// protected one (the same device and inode, both existing, or a file it knows), lies in the
// same folder under the same name (whether or not either exists yet), has the same path once
// links are followed, or, for a document that is not private (not a backup), is a file whose
// content is guarded or cannot be told to be unguarded.
Protection protect(Protection protection);

// The mark in the name of every temporary file the program makes beside a file, one that no
// person types: the temporary files beside "dados.tesmobd" are named ".dados.tesmobd" + the
// mark + eight letters or digits. A long name is shortened before the mark, so that the
// temporary name and an engine's "-journal" beside it stay within the system's limit.
inline constexpr char kTemporaryMark[] = "~tesmarin-temp-";

// True when `name` (a name within a folder) is one the program gives a temporary file, beside
// whatever file.
bool isTemporaryName(const QString& name);

// Why a file of the mode `mode` (as stat() gives it), which is not a regular file, cannot be
// written or read as one: "o nome é de um dispositivo, não de um arquivo".
QString notARegularFile(mode_t mode);

// A new, empty file under a temporary name beside `target`, readable and writable by its owner
// only, held with flock() while the object lives, so that a clean-up of another process leaves
// it alone. The object removes the file when it goes, unless the file has left that name (it
// was renamed into place).
class TemporaryFile {
 public:
  explicit TemporaryFile(const QString& target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // 0 when the file was made; otherwise the error number of the failure, and there is none.
  int error() const { return error_; }
  QString path() const;

 private:
  int fd_ = -1;
  int error_ = 0;
  QByteArray name_;
};

// The new content of one file. The constructor refuses a target it must not replace (anything
// but a regular file, a protected file for a document, an existing file the user may not
// write) and creates the new file in the folder of the file `target` leads to; write() and
// copyFrom() append to it; commit() puts it in place of that file. An existing file that is
// replaced keeps its permissions (a program file is made the owner's only). An object destroyed
// without a successful commit() removes what it made and leaves the target untouched. Every member
// that fails throws FileError, after which the object only cleans up.
class ReplacingFile {
 public:
  explicit ReplacingFile(const QString& target, Kind kind = Kind::Document);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  QString target() const { return target_; }

  // Gives the new content `mode` when there was no file to replace, in place of what its kind
  // gives a new file; a file that is replaced keeps its own permissions.
  void setModeIfNew(mode_t mode);
  // Gives the new content `owner` and `group`, as far as the user may (else the group alone, or
  // neither), when there was no file to replace; a data file that is replaced keeps its own.
  // Before setModeIfNew(): a new owner may clear some of the permissions.
  void setOwnerIfNew(uid_t owner, gid_t group);

  // Appends bytes; small writes are gathered in memory and written in large blocks.
  void write(const char* data, qsizetype size);
  void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

  // Appends the whole content of the regular file `source`; anything else is refused, and a
  // pipe is never waited on.
  void copyFrom(const QString& source);

  // Writes what is gathered and flushes the file to the disk; the complete content can then be
  // read through contentPath(), still held, to be checked before commit(). Done by commit()
  // when not done before.
  void finish();
  // Where the finished content can be read: "/proc/self/fd/N" while the file has no name (a
  // path to open as given, its link not followed), otherwise its temporary name beside the
  // target.
  QString contentPath() const;

  // Names the complete file and renames it over the file `target` leads to, in one step.
  void commit();

 private:
  void createTemporary(mode_t mode);
  void giveName();
  void flushBuffer();
  [[noreturn]] void abandon(const QString& what, const QString& path, int errorNumber);
  [[noreturn]] void abandon(const FileError& failure);
  void discard();

  QString target_;
  QByteArray destination_;  // the file `target` leads to, links followed
  QByteArray temporary_;    // the temporary name, once the file has one
  int fd_ = -1;
  QByteArray descriptorPath_;  // "/proc/self/fd/N" of the unnamed file, while it has no name
  bool replaces_ = false;  // an existing file is replaced
  bool finished_ = false;
  bool committed_ = false;
  QByteArray buffer_;
};

// The file at a path, kept under a second, temporary name beside it (a hard link, held as every
// temporary file is) while the steps that follow replace it, so that putBack() can give it its
// own name again if one of them fails. The second name goes when the object does. Where there
// is no file at the path, putting back removes whatever took the name meanwhile; where the file
// system has no hard links, nothing can be put back.
class SecondName {
 public:
  explicit SecondName(const QString& path);
  ~SecondName();
  SecondName(const SecondName&) = delete;
  SecondName& operator=(const SecondName&) = delete;

  // Gives the file its own name again (or takes the name from whatever took it, when there was
  // no file). Throws FileError when the system refuses.
  void putBack();

 private:
  QByteArray path_;
  QByteArray second_;  // empty when there was no file, or it could not be linked
  bool existed_ = false;
  int fd_ = -1;
};

// Writes `bytes` as the whole content of `target`, replacing it only when complete.
void writeReplacing(const QString& target, const QByteArray& bytes, Kind kind = Kind::Document);

// Copies `source` to `target`, replacing `target` only when the copy is complete.
void copyReplacing(const QString& source, const QString& target, Kind kind = Kind::Document);

}  // namespace atomicfile
