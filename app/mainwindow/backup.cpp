#include "app/mainwindow/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/controls/commondialog.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace backup {

namespace {

const QString kFileFilter = QStringLiteral("Arquivo de banco de dados(*.tesmobd)|*.tesmobd");

// Why a file operation failed, as the user reads it.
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

[[noreturn]] void fail(const QString& what, const QString& path, int error) {
  throw FileError(QStringLiteral("%1 \"%2\" (%3).").arg(what, QDir::toNativeSeparators(path),
                                                       reason(error)));
}

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now; the error number of a failed close, or 0.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const char* data, ssize_t size) {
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

// Writes a complete copy of `source` as a new file with a temporary name in the folder of
// `target`, flushed to the disk, with the permissions of `target` when it exists (otherwise
// readable by the user only). Returns its path; on failure nothing of it is left.
QString copyToTemporary(const QString& source, const QString& target) {
  const QFileInfo destino(target);
  const QString folder = destino.absolutePath();

  Descriptor in(::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) fail(QStringLiteral("não foi possível ler"), source, errno);
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) fail(QStringLiteral("não foi possível ler"), source, errno);
  if (!S_ISREG(info.st_mode)) fail(QStringLiteral("não foi possível ler"), source, EISDIR);

  QByteArray pattern =
      encoded(QDir(folder).filePath(QLatin1Char('.') + destino.fileName() + ".XXXXXX"));
  Descriptor out(::mkostemp(pattern.data(), O_CLOEXEC));
  if (out.get() < 0) fail(QStringLiteral("não foi possível gravar"), target, errno);
  const QString temporary = QFile::decodeName(pattern);

  auto abandon = [&](const QString& what, const QString& path, int error) {
    out.close();
    ::unlink(pattern.constData());
    fail(what, path, error);
  };

  struct stat existing {};
  if (::stat(encoded(target).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::fchmod(out.get(), existing.st_mode & 07777);

  static constexpr ssize_t kBlock = 1 << 16;
  QByteArray buffer(kBlock, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), kBlock);
    if (got < 0) {
      if (errno == EINTR) continue;
      abandon(QStringLiteral("não foi possível ler"), source, errno);
    }
    if (got == 0) break;
    if (!writeAll(out.get(), buffer.constData(), got))
      abandon(QStringLiteral("não foi possível gravar"), target, errno);
  }
  if (::fsync(out.get()) != 0) abandon(QStringLiteral("não foi possível gravar"), target, errno);
  if (const int error = out.close(); error != 0) {
    ::unlink(pattern.constData());
    fail(QStringLiteral("não foi possível gravar"), target, error);
  }
  return temporary;
}

// Renames `from` over `to` in one step; `from` is removed when that fails.
void renameOver(const QString& from, const QString& to) {
  if (::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
    const int error = errno;
    ::unlink(encoded(from).constData());
    fail(QStringLiteral("não foi possível substituir"), to, error);
  }
  syncFolder(QFileInfo(to).absolutePath());
}

bool exists(const QString& path) {
  struct stat info {};
  return ::lstat(encoded(path).constData(), &info) == 0;
}

// The tables every data file has, read from the one schema that makes new data files.
QSet<QString> dataFileTables() {
  static const QSet<QString> tables = [] {
    QSet<QString> names;
    static const QRegularExpression create(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto it = create.globalMatch(datafile::schema());
    while (it.hasNext()) names.insert(it.next().captured(1).toLower());
    return names;
  }();
  return tables;
}

// Lets go of the data file: the connection is closed, with every statement finalized.
void releaseDataFile() { database::close(); }

void reconnect() { database::reopen(); }

QString notADataFile(const QString& path) {
  return QStringLiteral(
             "o arquivo \"%1\" não é um backup do banco de dados do software, ou não abre com "
             "a senha do banco de dados.")
      .arg(QDir::toNativeSeparators(path));
}

void showError(const QString& description) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + description, msgbox::vbCritical,
                 QStringLiteral("Erro"));
}

}  // namespace

QString previousFileName(const QString& dataFile) { return dataFile + QStringLiteral(".anterior"); }

void copyReplacing(const QString& source, const QString& target) {
  renameOver(copyToTemporary(source, target), target);
}

void checkDataFile(const QString& path, const QString& key) {
  try {
    ado::Connection connection;
    connection.open(path, key);
    QSet<QString> missing = dataFileTables();
    ado::Recordset tables =
        connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (; !tables.eof(); tables.moveNext())
      missing.remove(tables.text(QStringLiteral("name")).toLower());
    connection.close();
    if (missing.isEmpty()) return;
  } catch (const std::exception&) {
  }
  throw FileError(notADataFile(path));
}

void replaceDataFile(const QString& chosen, const QString& dataFile, const QString& key) {
  const QString temporary = copyToTemporary(chosen, dataFile);
  try {
    checkDataFile(temporary, key);
  } catch (const FileError&) {
    ::unlink(encoded(temporary).constData());
    throw FileError(notADataFile(chosen));
  }

  // Keep the file being replaced, with the journal that belongs to it: a journal left beside
  // the restored file would be played back into it and spoil it.
  const QString previous = previousFileName(dataFile);
  const QString journal = dataFile + QStringLiteral("-journal");
  const QString previousJournal = previous + QStringLiteral("-journal");
  bool journalMoved = false;
  try {
    if (exists(dataFile)) copyReplacing(dataFile, previous);
    if (exists(journal)) {
      if (::rename(encoded(journal).constData(), encoded(previousJournal).constData()) != 0)
        fail(QStringLiteral("não foi possível mover"), journal, errno);
      journalMoved = true;
    } else if (exists(previousJournal)) {
      ::unlink(encoded(previousJournal).constData());
    }
    renameOver(temporary, dataFile);
  } catch (const FileError&) {
    ::unlink(encoded(temporary).constData());
    if (journalMoved) ::rename(encoded(previousJournal).constData(), encoded(journal).constData());
    throw;
  }
}

void makeBackup(controls::CommonDialog& dialogo) {
  dialogo.setFileName(QString());
  dialogo.setDialogTitle(QStringLiteral("Realizar backup do banco de dados"));
  dialogo.setFilter(kFileFilter);
  dialogo.showSave();
  const QString destino = dialogo.fileName();
  if (destino.isEmpty()) return;

  const QString dados = ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName);
  releaseDataFile();
  try {
    copyReplacing(dados, destino);
    msgbox::MsgBox(QStringLiteral("Backup realizado com sucesso!"), msgbox::vbInformation,
                   QStringLiteral("Backup"));
  } catch (const FileError& erro) {
    showError(erro.description());
  }
  reconnect();
}

void restoreBackup(controls::CommonDialog& dialogo) {
  dialogo.setFileName(QString());
  dialogo.setDialogTitle(QStringLiteral("Restaurar backup do banco de dados"));
  dialogo.setFilter(kFileFilter);
  dialogo.showOpen();
  const QString escolhido = dialogo.fileName();
  if (escolhido.isEmpty()) return;

  const QString dados = ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName);
  releaseDataFile();
  try {
    replaceDataFile(escolhido, dados, config::databasePassword());
    msgbox::MsgBox(QStringLiteral("Backup restaurado com sucesso!"), msgbox::vbInformation,
                   QStringLiteral("Backup"));
  } catch (const FileError& erro) {
    showError(erro.description());
  }
  reconnect();
  skipOnError("reload the entries list", [] { modgeral::carregarpagar(); });
  skipOnError("reload the accounts list", [] { modgeral::carregarcaixabanco(); });
}

}  // namespace backup
