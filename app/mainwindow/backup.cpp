#include "app/mainwindow/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "app/registers/openlists.h"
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

// The permissions of the file `path` leads to; the owner's only when they cannot be read.
mode_t permissionsOf(const QString& path) {
  struct stat info {};
  return ::stat(encoded(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0600;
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

QString damaged(const QString& path) {
  return QStringLiteral("o arquivo \"%1\" está danificado: parte dos dados não pode ser lida.")
      .arg(QDir::toNativeSeparators(path));
}

void showError(const QString& description) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + description, msgbox::vbCritical,
                 QStringLiteral("Erro"));
}

}  // namespace

void checkDataFile(const QString& path, const QString& key, const QString& shownName) {
  // A backup must be whole: every table of a data file is there.
  ado::Connection connection;
  bool complete = false;
  try {
    datafile::open(connection, path, key);
    complete = datafile::missingTables(connection).isEmpty();
  } catch (const std::exception&) {
  }
  if (!complete) throw FileError(notADataFile(shownName));
  // Every page is read back; a damaged one fails the check or makes the engine refuse.
  bool whole = false;
  try {
    const ado::Recordset result = connection.query(QStringLiteral("PRAGMA integrity_check"));
    whole = result.recordCount() == 1 && result.textAt(0, 0) == QStringLiteral("ok");
  } catch (const ado::Error&) {
  }
  if (!whole) throw FileError(damaged(shownName));
}

void replaceDataFile(const QString& chosen, const QString& dataFile, const QString& key) {
  // The copy lies complete under a temporary name until it is checked and renamed into place;
  // on any failure it is removed.
  atomicfile::ReplacingFile copy(dataFile, atomicfile::Kind::DataFile);
  copy.copyFrom(chosen);
  copy.finish();
  checkDataFile(copy.temporaryPath(), key, chosen);

  // Keep the file being replaced, with the journal that belongs to it: a journal left beside
  // the restored file would be played back into it and spoil it.
  const QString previous = datafile::previousPath(dataFile);
  const QString journal = dataFile + QStringLiteral("-journal");
  const QString previousJournal = previous + QStringLiteral("-journal");
  bool journalMoved = false;
  try {
    if (exists(dataFile)) {
      atomicfile::ReplacingFile kept(previous, atomicfile::Kind::DataFile);
      // A new kept copy is open to whoever the file it keeps was open to.
      kept.setModeIfNew(permissionsOf(dataFile));
      kept.copyFrom(dataFile);
      kept.commit();
    }
    if (exists(journal)) {
      if (::rename(encoded(journal).constData(), encoded(previousJournal).constData()) != 0)
        throw atomicfile::error(QStringLiteral("não foi possível mover"), journal, errno);
      journalMoved = true;
    } else if (exists(previousJournal)) {
      ::unlink(encoded(previousJournal).constData());
    }
    copy.commit();
  } catch (const FileError&) {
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
    atomicfile::copyReplacing(dados, destino, atomicfile::Kind::PrivateDocument);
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
  modgeral::reloadLists(true);
  // Open lists would otherwise show rows of the replaced file.
  reloadOpenRegisterLists();
}

}  // namespace backup
