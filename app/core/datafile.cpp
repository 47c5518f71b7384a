#include "app/core/datafile.h"

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <stdexcept>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "platform/ado/connection.h"
#include "platform/ado/derivedkeys.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/steps.h"
#include "platform/systemerrors.h"

namespace datafile {

namespace {

// Why the local data file could not be made at start, while it is missing.
struct LocalFileFailure {
  QString path;
  QString reason;
};

LocalFileFailure& localFileFailure() {
  static LocalFileFailure failure;
  return failure;
}

// The tables every data file has, read from the one schema.
const QSet<QString>& tables() {
  static const QSet<QString> names = [] {
    QSet<QString> found;
    static const QRegularExpression table(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    auto it = table.globalMatch(schema());
    while (it.hasNext()) found.insert(it.next().captured(1).toLower());
    return found;
  }();
  return names;
}

// Why `folder` (made when missing) cannot take a new file: not creatable, a file in its place
// or on its way, read-only. Empty when it can.
QString whyFolderTakesNoFile(const QString& folder) {
  paths::makeFolder(folder);
  const QByteArray name = QFile::encodeName(folder);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return systemerrors::describe(errno);
  if (!S_ISDIR(info.st_mode)) return systemerrors::describe(ENOTDIR);
  if (::access(name.constData(), W_OK) != 0) return systemerrors::describe(errno);
  return QString();
}

// Removes the temporary file `path` unless a running copy of the program holds it.
void removeUnlessHeld(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return;
    throw std::runtime_error(systemerrors::describe(errno).toStdString());
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return;
  // The name may have been given to another file since it was opened.
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 ||
      opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
    return;
  if (::unlink(name.constData()) != 0)
    throw std::runtime_error(systemerrors::describe(errno).toStdString());
}

// A data file the program has opened: its path as named then, what the file was (device and
// inode), and the engine's salt at its start (empty when it could not be read).
struct OpenedFile {
  QString path;
  bool known = false;  // the device and inode were read
  dev_t device = 0;
  ino_t inode = 0;
  QByteArray salt;

  friend bool operator==(const OpenedFile&, const OpenedFile&) = default;
};

QList<OpenedFile>& openedFiles() {
  static QList<OpenedFile> files;
  return files;
}

// The data files the program knows now: every file it has opened since it started (the last
// one stays open until the next connection, even when the network setting changed meanwhile),
// the local data file, and the file the network setting names; with the ".anterior" copy of
// each, and the files the engine keeps beside each of those.
QStringList knownDataFiles() {
  QStringList known = openedPaths();
  known << localPath() << ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName);
  known.removeAll(QString());
  known.removeDuplicates();
  static const char* const kCompanions[] = {"", "-journal", "-wal", "-shm"};
  QStringList files;
  for (const QString& file : known)
    for (const QString& copy : {file, previousPath(file)})
      for (const char* companion : kCompanions) files << copy + QLatin1String(companion);
  return files;
}

// Whether the existing file `path` is a data file the program has opened, by what it is: the
// same device and inode, and still the same salt (a file that was removed may leave its inode
// number to a new file of another content).
bool isOpenedFile(const QString& path) {
  const QByteArray encodedPath = QFile::encodeName(path);
  struct stat info {};
  if (::stat(encodedPath.constData(), &info) != 0) return false;
  QByteArray salt;
  bool saltRead = false;
  for (const OpenedFile& file : openedFiles()) {
    if (!file.known || file.device != info.st_dev || file.inode != info.st_ino) continue;
    if (!saltRead) {
      salt = ado::derivedkeys::saltOf(encodedPath);
      saltRead = true;
    }
    if (salt == file.salt) return true;
  }
  return false;
}

// Why the test open of `path` could not tell whether it holds books: another copy holds it, or
// the file could not be read.
atomicfile::FileError cannotTell(const QString& path, const ado::Error& failure) {
  const QString what = QStringLiteral("não foi possível verificar");
  if (failure.isBusy()) return atomicfile::error(what, path, inUseByAnotherCopy());
  if (::access(QFile::encodeName(path).constData(), R_OK) != 0) {
    const int reason = errno;
    return atomicfile::error(what, path, reason);
  }
  if ((failure.code() & 0xff) == SQLITE_IOERR) return atomicfile::error(what, path, EIO);
  return atomicfile::error(what, path, failure.description());
}

// Whether the existing file `path` holds books: it begins with the salt of a data file the
// program has opened (a copy of one, or the file itself seen through another file system), or
// it opens with the database password as a data file of the program. A file that is not made
// of whole pages of the engine is not tried. Throws FileError where the test open cannot tell:
// only a file that is no database, or that does not open with the password, holds none.
bool holdsBooks(const QString& path) {
  const QByteArray encodedPath = QFile::encodeName(path);
  const QByteArray salt = ado::derivedkeys::saltOf(encodedPath);
  if (salt.isEmpty()) return false;
  for (const OpenedFile& file : openedFiles())
    if (!file.salt.isEmpty() && file.salt == salt) return true;
  struct stat info {};
  constexpr off_t kSmallestPage = 512;
  if (::stat(encodedPath.constData(), &info) != 0 || info.st_size % kSmallestPage != 0)
    return false;
  try {
    ado::Connection connection;
    datafile::open(connection, path, config::databasePassword());
    return true;
  } catch (const ado::Error& failure) {
    if ((failure.code() & 0xff) == SQLITE_NOTADB) return false;
    throw cannotTell(path, failure);
  }
}

}  // namespace

QString schema() {
  // Value columns are TEXT, so the engine never turns stored text into numbers. A name that
  // needs quoting takes grave accents: the trigger runs on every insert, and a double-quoted
  // name that named no column there would be read as a text.
  return QStringLiteral(R"sql(
CREATE TABLE pagar (
  `código` INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  origem TEXT, data TEXT, descricao TEXT, debito TEXT, credito TEXT,
  fornecedor TEXT, estatus TEXT, Valor TEXT
);
CREATE TRIGGER pagar_assign_id AFTER INSERT ON pagar
  FOR EACH ROW WHEN NEW.id IS NULL
  BEGIN
    UPDATE pagar SET id = NEW.`código` WHERE `código` = NEW.`código`;
  END;
CREATE TABLE banco (banco TEXT, saldo TEXT, informacoes TEXT);
CREATE TABLE login (
  codigo INTEGER PRIMARY KEY AUTOINCREMENT,
  nome TEXT NOT NULL CHECK (length(nome) BETWEEN 1 AND 100),
  senha TEXT NOT NULL
);
CREATE UNIQUE INDEX login_nome_unique ON login (nome COLLATE NOCASE);
CREATE TABLE login_inicia (exigirlogin TEXT);
INSERT INTO login_inicia (exigirlogin) VALUES ('0');
CREATE TABLE cliente (
  cliente TEXT, cpf TEXT, nascimento TEXT, telefone TEXT, cep TEXT, estado TEXT,
  cidade TEXT, bairro TEXT, endereco TEXT, email TEXT, site TEXT
);
CREATE TABLE fornecedor (
  fornecedor TEXT, cpf TEXT, cep TEXT, telefone TEXT, estado TEXT, cidade TEXT,
  bairro TEXT, endereco TEXT, email TEXT, site TEXT, informacoes TEXT
);
CREATE TABLE compromisso (data TEXT, hora TEXT, Titulo TEXT, local TEXT, descricao TEXT);
CREATE TABLE receber (
  codigo INTEGER PRIMARY KEY AUTOINCREMENT,
  data TEXT, descricao TEXT, Valor TEXT, cliente TEXT, estatus TEXT, origem TEXT
);
)sql");
}

bool create(const QString& path, const QString& key, QString* error) {
  const QFileInfo target(path);
  auto fail = [&](const QString& reason) {
    if (error)
      *error = QStringLiteral("não foi possível criar o banco de dados \"%1\" (%2)")
                   .arg(QDir::toNativeSeparators(target.absoluteFilePath()), reason);
    return false;
  };
  if (target.exists()) return fail(QStringLiteral("o arquivo já existe"));
  const QString folder = target.absolutePath();
  if (const QString reason = whyFolderTakesNoFile(folder); !reason.isEmpty()) return fail(reason);

  // Built under a temporary name beside the target, so that a crash leaves no half-made file
  // under the real name; the temporary file is held while it is built, so that another copy
  // of the program starting meanwhile leaves it alone, and removed unless it took the name.
  const atomicfile::TemporaryFile temporary(target.absoluteFilePath());
  if (temporary.error() != 0) return fail(systemerrors::describe(temporary.error()));
  const QString building = temporary.path();
  try {
    ado::Connection connection;
    connection.create(building, key);
    connection.executeScript(QStringLiteral("BEGIN IMMEDIATE;") + schema() +
                             QStringLiteral("COMMIT;"));
    connection.close();
  } catch (const ado::Error& e) {
    return fail(e.code() == SQLITE_FULL ? systemerrors::describe(ENOSPC) : e.description());
  }
  // QFile::rename never replaces an existing file.
  QFile built(building);
  if (!built.rename(path)) return fail(built.errorString());
  return true;
}

void open(ado::Connection& connection, const QString& path, const QString& key, ado::Links links) {
  const LocalFileFailure& failure = localFileFailure();
  if (!failure.path.isEmpty() && QDir::cleanPath(path) == failure.path &&
      !QFileInfo::exists(path))
    throw ado::Error(SQLITE_CANTOPEN, failure.reason);
  connection.open(path, key, links);
  // A file with some of the tables is the program's, even when one is missing: that table's
  // queries fail where they are made.
  if (missingTables(connection).size() == tables().size()) {
    connection.close();
    throw ado::Error(SQLITE_NOTADB, notADataFileOfTheProgram());
  }
}

QStringList missingTables(ado::Connection& connection) {
  QSet<QString> missing = tables();
  ado::Recordset found =
      connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  for (; !found.eof(); found.moveNext())
    missing.remove(found.text(QStringLiteral("name")).toLower());
  QStringList names(missing.begin(), missing.end());
  names.sort();
  return names;
}

QString notADataFileOfTheProgram() {
  return QStringLiteral("o arquivo não é um banco de dados do software");
}

QString inUseByAnotherCopy() {
  return QStringLiteral(
      "outra cópia do programa está usando este arquivo; tente de novo em instantes");
}

QString localPath() {
  return QDir(paths::programFolder()).filePath(QStringLiteral("dados.tesmobd"));
}

bool ensureLocalDataFile() {
  const QString path = localPath();
  if (QFileInfo::exists(path)) return true;
  QString reason;
  const bool made = create(path, config::databasePassword(), &reason);
  localFileFailure() = made ? LocalFileFailure{} : LocalFileFailure{QDir::cleanPath(path), reason};
  return made;
}

QString previousPath(const QString& dataFile) { return dataFile + QStringLiteral(".anterior"); }

void remember(const QString& path) {
  const QByteArray encodedPath = QFile::encodeName(path);
  OpenedFile opened{path, false, 0, 0, ado::derivedkeys::saltOf(encodedPath)};
  struct stat info {};
  if (::stat(encodedPath.constData(), &info) == 0) {
    opened.known = true;
    opened.device = info.st_dev;
    opened.inode = info.st_ino;
  }
  // A file opened again under the same name moves to the end; a name that now leads to another
  // file adds that file, and the one it led to before stays known.
  QList<OpenedFile>& files = openedFiles();
  files.removeAll(opened);
  files.append(opened);
}

QStringList openedPaths() {
  QStringList paths;
  for (const OpenedFile& file : openedFiles()) {
    paths.removeAll(file.path);
    paths << file.path;
  }
  return paths;
}

RememberedFile lastRemembered() {
  const QList<OpenedFile>& files = openedFiles();
  if (files.isEmpty()) return {};
  const OpenedFile& last = files.last();
  return RememberedFile{last.path, last.known, last.device, last.inode};
}

void protectFromSaves() {
  atomicfile::protect({knownDataFiles,
                       QStringLiteral("o arquivo escolhido é o banco de dados do software."),
                       isOpenedFile, holdsBooks});
}

void removeLeftovers(const QString& dataFile) {
  const QString canonical = QFileInfo(dataFile).canonicalFilePath();
  const QFileInfo file(canonical.isEmpty() ? dataFile : canonical);
  // The making of a data file, the copies of backup and restore, and every save give their
  // temporary files the program's temporary names beside the file they are made for; the
  // engine may leave a journal beside them.
  const QDir folder = file.absoluteDir();
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
  const QString journal = QStringLiteral("-journal");
  for (const QString& name : names) {
    if (!atomicfile::isTemporaryName(name)) continue;
    skipOnError("remove a temporary copy left beside the data file",
                [&] { removeUnlessHeld(folder.filePath(name)); });
  }
  // A journal goes with its file: it stays while the file does.
  for (const QString& name : names) {
    if (!name.endsWith(journal) || !atomicfile::isTemporaryName(name.chopped(journal.size())))
      continue;
    if (QFileInfo::exists(folder.filePath(name.chopped(journal.size())))) continue;
    skipOnError("remove a temporary copy left beside the data file", [&] {
      QFile leftOver(folder.filePath(name));
      if (!leftOver.remove()) throw std::runtime_error(leftOver.errorString().toStdString());
    });
  }
}

}  // namespace datafile
