/*
 * Copies the cash book's data file out to a chosen file, and puts such a copy back in its place.
 * Both commands take an empty file name as a cancelled dialog, close the shared connection before
 * touching the file, and open it again after success and after a FileError alike. A restore goes
 * through replaceDataFile, which has checkDataFile try a temporary copy before the current file is
 * touched, and keeps the replaced file beside it under another name. Failures travel as FileError
 * and end in a message box.
 */
#include "app/cashbook/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/controls/commondialog.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace backup {

namespace {

const QString kFiltro = QStringLiteral("Arquivo de banco de dados(*.tesmobd)|*.tesmobd");

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// lstat does not follow a symbolic link, so a link whose target is gone still counts as existing.
// A path that cannot be examined counts as absent.
bool exists(const QString& path) {
  struct stat info {};
  return ::lstat(encoded(path).constData(), &info) == 0;
}

// The tables every data file has, read from the one schema that makes new data files.
QSet<QString> dataFileTables() {
  static const QSet<QString> tables = [] {
    QSet<QString> names;
    // The name must follow TABLE directly: "CREATE TABLE pagar (" yields "pagar". It is kept in
    // lower case because SQLite ignores letter case in table names, and checkDataFile lowers its
    // names too.
    static const QRegularExpression create(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto it = create.globalMatch(datafile::schema());
    while (it.hasNext()) names.insert(it.next().captured(1).toLower());
    return names;
  }();
  return tables;
}

// Lets go of the data file: the connection is closed, with every statement finalized.
void releaseDataFile() {
  skipOnError([] {
    if (conexao) conexao->close();
  });
}

void reconnect() {
  ModfuncBasicas::conectarbd(ModfuncBasicas::kArquivoDados, configuracoes::senhaBancoDeDados());
}

QString notADataFile(const QString& path) {
  return QStringLiteral(
             "o arquivo \"%1\" não é um backup do banco de dados do software, ou não abre com "
             "a senha do banco de dados.")
      .arg(QDir::toNativeSeparators(path));
}

void showError(const QString& description) {
  MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + description, vbCritical,
         QStringLiteral("Erro"));
}

}  // namespace

// The kept file stays in the data file's own directory, so moving the journal beside it is a
// rename within one directory.
QString previousFileName(const QString& dataFile) { return dataFile + QStringLiteral(".anterior"); }

void checkDataFile(const QString& path, const QString& key) {
  try {
    ado::Connection connection;
    connection.open(path, key);
    // Starts with every required table and strikes out those found; additional tables in the file
    // do no harm.
    QSet<QString> missing = dataFileTables();
    ado::Recordset tables =
        connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (; !tables.eof(); tables.moveNext())
      missing.remove(tables.text(QStringLiteral("name")).toLower());
    connection.close();
    if (missing.isEmpty()) return;
  } catch (const std::exception&) {
  }
  // Reached when a table is missing and also when opening, reading or closing threw, so callers
  // handle one kind of error.
  throw FileError(notADataFile(path));
}

void replaceDataFile(const QString& chosen, const QString& dataFile, const QString& key) {
  // The copy lies complete under a temporary name until it is checked and renamed into place;
  // on any failure it is removed.
  atomicfile::ReplacingFile copy(dataFile);
  copy.copyFrom(chosen);
  copy.finish();
  try {
    checkDataFile(copy.temporaryPath(), key);
  } catch (const FileError&) {
    // Thrown again with the chosen file's name, since the first message names a temporary path the
    // user never picked.
    throw FileError(notADataFile(chosen));
  }

  // Keep the file being replaced, with the journal that belongs to it: a journal left beside
  // the restored file would be played back into it and spoil it.
  const QString previous = previousFileName(dataFile);
  const QString journal = dataFile + QStringLiteral("-journal");
  const QString previousJournal = previous + QStringLiteral("-journal");
  bool journalMoved = false;
  try {
    // Copied, not moved, so that the data file's name still holds a whole file until commit()
    // replaces it.
    if (exists(dataFile)) atomicfile::copyReplacing(dataFile, previous);
    // The rename overwrites a journal kept by an earlier restore. With no journal now, that older
    // one is deleted, because it does not belong to the file just kept.
    if (exists(journal)) {
      if (::rename(encoded(journal).constData(), encoded(previousJournal).constData()) != 0)
        throw atomicfile::error(QStringLiteral("não foi possível mover"), journal, errno);
      journalMoved = true;
    } else if (exists(previousJournal)) {
      ::unlink(encoded(previousJournal).constData());
    }
    // Comes last, when no journal is left under the data file's name to be applied to the restored
    // file.
    copy.commit();
  } catch (const FileError&) {
    // The old data file is still in place when a step fails, so its journal goes back beside it.
    if (journalMoved) ::rename(encoded(previousJournal).constData(), encoded(journal).constData());
    throw;
  }
}

void makeBackup(CommonDialog& dialogo) {
  // Cleared so that a name left from an earlier use of the dialog is not taken for a choice.
  dialogo.setFileName(QString());
  dialogo.setDialogTitle(QStringLiteral("Realizar backup do banco de dados"));
  dialogo.setFilter(kFiltro);
  dialogo.showSave();
  const QString destino = dialogo.fileName();
  if (destino.isEmpty()) return;

  const QString dados = ModfuncBasicas::caminhoDoBanco(ModfuncBasicas::kArquivoDados);
  releaseDataFile();
  try {
    atomicfile::copyReplacing(dados, destino);
    MsgBox(QStringLiteral("Backup realizado com sucesso!"), vbInformation,
           QStringLiteral("Backup"));
  } catch (const FileError& erro) {
    showError(erro.description());
  }
  reconnect();
}

void restoreBackup(CommonDialog& dialogo) {
  dialogo.setFileName(QString());
  dialogo.setDialogTitle(QStringLiteral("Restaurar backup do banco de dados"));
  dialogo.setFilter(kFiltro);
  dialogo.showOpen();
  const QString escolhido = dialogo.fileName();
  if (escolhido.isEmpty()) return;

  const QString dados = ModfuncBasicas::caminhoDoBanco(ModfuncBasicas::kArquivoDados);
  releaseDataFile();
  try {
    // The password checked here is the one reconnect() uses, so a backup that passes the check can
    // be opened afterwards.
    replaceDataFile(escolhido, dados, configuracoes::senhaBancoDeDados());
    MsgBox(QStringLiteral("Backup restaurado com sucesso!"), vbInformation,
           QStringLiteral("Backup"));
  } catch (const FileError& erro) {
    showError(erro.description());
  }
  // Must precede the two reloads, which need the connection open again. Each reload is a step of
  // its own, so a failure in the first does not keep the second from running.
  reconnect();
  skipOnError([] { modgeral::carregarpagar(); });
  skipOnError([] { modgeral::carregarcaixabanco(); });
}

}  // namespace backup
