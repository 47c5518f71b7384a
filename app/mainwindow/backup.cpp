#include "app/mainwindow/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "app/core/mainwindowlink.h"
#include "platform/ado/connection.h"
#include "platform/controls/commondialog.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace backup {

namespace {

const QString kFileFilter = QStringLiteral("Arquivo de banco de dados(*.tesmobd)|*.tesmobd");

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool exists(const QString& path) {
  struct stat info {};
  return ::lstat(encoded(path).constData(), &info) == 0;
}

// Lets go of the data file: the connection is closed, with every statement finalized.
void releaseDataFile() { database::close(); }

void reconnect() { database::reopen(); }

// `text` naming the file `path` as the user reads its name, in place of %1.
QString naming(const QString& text, const QString& path) {
  return text.arg(QDir::toNativeSeparators(path));
}

QString notADataFile(const QString& path) {
  return naming(QStringLiteral("o arquivo \"%1\" não é um backup do banco de dados do software, "
                               "ou não abre com a senha do banco de dados."),
                path);
}

QString damaged(const QString& path) {
  return naming(
      QStringLiteral("o arquivo \"%1\" está danificado: parte dos dados não pode ser lida."), path);
}

// Another copy of the program held `file` for writing past the wait (a read waits for nothing
// else); `what` is the step refused ("não foi possível copiar").
QString busy(const QString& what, const QString& file) {
  return naming(what + QStringLiteral(" \"%1\" (outra cópia do programa está gravando nele; "
                                      "tente de novo em instantes)."),
                file);
}

QString unreadable(const QString& dataFile) {
  return naming(QStringLiteral("não foi possível ler \"%1\" (o arquivo não abre com a senha do "
                               "banco de dados, ou está danificado)."),
                dataFile);
}

QString damagedCopy(const QString& dataFile, const QString& target) {
  // Both names in one step, so that a "%2" in the first is never taken for the second's place.
  return QStringLiteral(
             "a cópia de \"%1\" para \"%2\" está danificada: parte dos dados não pode ser lida. "
             "A cópia foi descartada.")
      .arg(QDir::toNativeSeparators(dataFile), QDir::toNativeSeparators(target));
}

// Whether the engine's check `pragma` (integrity_check, or the lighter quick_check) finds every
// page of the open file whole; a page the engine cannot read at all fails it too.
bool passes(ado::Connection& connection, const QString& pragma) {
  try {
    const ado::Recordset result = connection.query(QStringLiteral("PRAGMA ") + pragma);
    return result.recordCount() == 1 && result.textAt(0, 0) == QStringLiteral("ok");
  } catch (const ado::Error&) {
    return false;
  }
}

// What a read of a data file's committed content reads: the data file in use (a backup) or the
// backup chosen to be restored. A file that is not a data file of the program is refused in the
// words each has always used.
enum class Source { DataFile, ChosenBackup };

QString cannotRead() { return QStringLiteral("não foi possível ler"); }

QString cannotCopy() { return QStringLiteral("não foi possível copiar"); }

// Why `file` could not be opened with the key to be read.
FileError notOpened(const QString& file, const ado::Error& failure, Source source) {
  if (failure.isBusy()) return FileError(busy(cannotCopy(), file));
  if (::access(encoded(file).constData(), R_OK) != 0) {
    const int reason = errno;
    return atomicfile::error(cannotRead(), file, reason);
  }
  // A journal that a copy which stopped while writing left beside the file is played back at
  // the first read; where the file or its folder cannot be written, it cannot be.
  if ((failure.code() & 0xff) == SQLITE_READONLY)
    return atomicfile::error(cannotRead(), file,
                             QStringLiteral("o arquivo tem uma gravação interrompida, que só pode "
                                            "ser desfeita onde o arquivo e a sua pasta podem ser "
                                            "gravados"));
  return FileError(source == Source::DataFile ? unreadable(file) : notADataFile(file));
}

// Appends to `copy` the content of the data file `file` as committed at one moment, as the
// engine reads it: opened with `key`, which plays back a journal that a copy which stopped while
// writing left beside it; holding every table of the program; its bytes read under the engine's
// read lock, so that another copy of the program can write no part of a change into it
// meanwhile, and a copy holding it for writing is waited for as every write waits. Throws
// FileError naming `file`.
void appendCommittedContent(atomicfile::ReplacingFile& copy, const QString& file,
                            const QString& key, Source source) {
  // The engine refuses a name that is no regular file without saying what it is.
  struct stat info {};
  if (::stat(encoded(file).constData(), &info) == 0 && !S_ISREG(info.st_mode))
    throw atomicfile::error(cannotRead(), file, atomicfile::notARegularFile(info.st_mode));
  ado::Connection connection;
  try {
    connection.open(file, key);
  } catch (const ado::Error& failure) {
    throw notOpened(file, failure, source);
  }
  try {
    if (!datafile::missingTables(connection).isEmpty()) {
      if (source == Source::ChosenBackup) throw FileError(notADataFile(file));
      throw atomicfile::error(cannotCopy(), file, datafile::notADataFileOfTheProgram());
    }
    connection.readStoredBytes(
        [&copy](const char* bytes, qsizetype size) { copy.write(bytes, size); });
  } catch (const ado::Error& failure) {
    if (failure.isBusy()) throw FileError(busy(cannotCopy(), file));
    if ((failure.code() & 0xff) == SQLITE_IOERR) throw atomicfile::error(cannotRead(), file, EIO);
    throw atomicfile::error(cannotRead(), file, failure.description());
  }
}

// Copies the data file to `target`, replacing a file of that name only with a copy that opens
// with `key`, holds every table of the program and passes the engine's quick check; a copy that
// does not is removed.
void copyDataFile(const QString& dataFile, const QString& target, const QString& key) {
  atomicfile::ReplacingFile copy(target, atomicfile::Kind::PrivateDocument);
  appendCommittedContent(copy, dataFile, key, Source::DataFile);
  copy.finish();
  ado::Connection check;
  bool whole = false;
  try {
    check.open(copy.contentPath(), key, ado::Links::AsGiven);
    // The check reads each page once: a page cache of the usual size would only hold memory.
    check.execute(QStringLiteral("PRAGMA cache_size=16"));
    whole =
        datafile::missingTables(check).isEmpty() && passes(check, QStringLiteral("quick_check"));
  } catch (const ado::Error&) {
  }
  check.close();
  if (!whole) throw FileError(damagedCopy(dataFile, target));
  copy.commit();
}

// The data file that a restore replaces, held with the engine's exclusive lock from before its
// ".anterior" copy is made until the restored file has taken its name: a copy of the program
// writing it is waited for as every write waits, and a journal that a copy which stopped while
// writing left is played back first, so the kept copy is whole by itself and no other copy's
// write lands in the file being replaced. A file that does not open with the key as a database
// (damaged, another password, no database) is held by nobody and replaced as it is.
class HeldDataFile {
 public:
  HeldDataFile(const QString& path, const QString& key) : path_(path) {
    const QString refused = QStringLiteral("não foi possível substituir");
    try {
      connection_.open(path, key);
    } catch (const ado::Error& failure) {
      // Only a copy writing the file holds up the open's first read.
      if (failure.isBusy()) throw FileError(busy(refused, path));
      return;
    }
    // The exclusive lock waits for a copy reading the file as for one writing it, and cannot
    // tell which held it.
    try {
      exclusive_.emplace(connection_, ado::Transaction::Mode::Exclusive);
    } catch (const ado::Error& failure) {
      if (failure.isBusy()) throw atomicfile::error(refused, path, datafile::inUseByAnotherCopy());
      throw atomicfile::error(refused, path, failure.description());
    }
  }

  ~HeldDataFile() {
    exclusive_.reset();
    connection_.close();
  }

  bool held() const { return exclusive_.has_value(); }

  // Appends the file's content to `copy`: through the engine's own handle while it is held,
  // since opening and closing another descriptor of the file would drop this process's locks.
  void copyTo(atomicfile::ReplacingFile& copy) {
    if (!held()) {
      copy.copyFrom(path_);
      return;
    }
    try {
      connection_.readStoredBytes(
          [&copy](const char* bytes, qsizetype size) { copy.write(bytes, size); });
    } catch (const ado::Error& failure) {
      throw atomicfile::error(cannotRead(), path_, failure.description());
    }
  }

 private:
  QString path_;
  ado::Connection connection_;
  std::optional<ado::Transaction> exclusive_;
};

void showError(const QString& description) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + description, msgbox::vbCritical,
                 QStringLiteral("Erro"));
}

}  // namespace

void checkDataFile(const QString& path, const QString& key, const QString& shownName,
                   ado::Links links) {
  // A backup must be whole: every table of a data file is there.
  ado::Connection connection;
  bool complete = false;
  try {
    datafile::open(connection, path, key, links);
    complete = datafile::missingTables(connection).isEmpty();
  } catch (const std::exception&) {
  }
  if (!complete) throw FileError(notADataFile(shownName));
  if (!passes(connection, QStringLiteral("integrity_check"))) throw FileError(damaged(shownName));
}

void replaceDataFile(const QString& chosen, const QString& dataFile, const QString& key) {
  // The copy has no name until it is checked and renamed into place; on any failure it goes.
  atomicfile::ReplacingFile copy(dataFile, atomicfile::Kind::DataFile);
  appendCommittedContent(copy, chosen, key, Source::ChosenBackup);
  copy.finish();
  checkDataFile(copy.contentPath(), key, chosen, ado::Links::AsGiven);

  HeldDataFile held(dataFile, key);
  const QString previous = datafile::previousPath(dataFile);
  std::optional<atomicfile::ReplacingFile> kept;
  if (exists(dataFile)) {
    kept.emplace(previous, atomicfile::Kind::DataFile);
    // A new kept copy belongs to whom the file it keeps belonged, and is open to whoever that
    // file was open to.
    struct stat keptFile {};
    if (::stat(encoded(dataFile).constData(), &keptFile) == 0) {
      kept->setOwnerIfNew(keptFile.st_uid, keptFile.st_gid);
      kept->setModeIfNew(keptFile.st_mode);
    }
    held.copyTo(*kept);
    kept->finish();
  }

  // Every step from here may have to be undone: the earlier kept copy stays whole until the
  // restored file has its name. A journal beside the kept copy would be played back into it.
  // The journal of a held file has been played back; one beside a file that does not open
  // belongs to nobody living, and would spoil the restored file: it goes aside with the file.
  const QString journal = dataFile + QStringLiteral("-journal");
  const QString previousJournal = previous + QStringLiteral("-journal");
  atomicfile::SecondName earlier(previous);
  bool journalMoved = false;
  try {
    if (exists(previousJournal) && ::unlink(encoded(previousJournal).constData()) != 0)
      throw atomicfile::error(QStringLiteral("não foi possível remover"), previousJournal, errno);
    if (kept) kept->commit();
    if (!held.held() && exists(journal)) {
      if (::rename(encoded(journal).constData(), encoded(previousJournal).constData()) != 0)
        throw atomicfile::error(QStringLiteral("não foi possível mover"), journal, errno);
      journalMoved = true;
    }
    copy.commit();
  } catch (const FileError&) {
    if (journalMoved) ::rename(encoded(previousJournal).constData(), encoded(journal).constData());
    if (kept) skipOnError("put the earlier kept copy back", [&] { earlier.putBack(); });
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
    copyDataFile(dados, destino, config::databasePassword());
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
  // Open lists would otherwise show rows of the replaced file.
  mainWindowLink().reloadLists();
}

}  // namespace backup
