// The program-wide connection to the data file and the routine that opens it afresh.
#include <QDir>
#include <QStringList>
#include <exception>
#include <optional>

#include <sqlcipher/sqlite3.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace ModfuncBasicas {

namespace {
std::shared_ptr<ado::Connection> current;
}  // namespace

std::shared_ptr<ado::Connection> conexao() { return current; }

QStringList openedDataFiles() { return datafile::openedPaths(); }

QString dataFilePath(const QString& arquivo) {
  const QString local = config::read(config::RedeLocal);
  if (local != QStringLiteral("SemRede")) return local;
  QString nome = arquivo;
  while (nome.startsWith(QLatin1Char('\\')) || nome.startsWith(QLatin1Char('/'))) nome.remove(0, 1);
  return QDir(paths::programFolder()).filePath(nome);
}

void conectarbd(const QString& arquivo, const QString& senhabd) {
  const QString lead = QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ");
  // While the program is locked, only the file it was locked on may unlock it.
  const std::optional<QString> pinned = database::pinnedDataFile();
  QString descricao;
  int codigo = 0;
  QString path;
  try {
    current = std::make_shared<ado::Connection>();
    path = pinned ? *pinned : dataFilePath(arquivo);
    datafile::open(*current, path, senhabd);
    datafile::remember(path);
    database::noteOpening(database::Opening::Opened);
    return;
  } catch (const ado::Error& erro) {
    // A file that another copy of the program holds while it writes opens once it is done:
    // the setting stays, and the next call opens the same file again.
    if (erro.isBusy()) {
      const QString busy = database::heldDescription(path);
      msgbox::MsgBox(lead + busy, msgbox::vbCritical, QStringLiteral("Erro"));
      database::noteOpening(database::Opening::FailedForNow, erro.code(), busy);
      return;
    }
    descricao = erro.description();
    codigo = erro.code();
  } catch (const std::exception& erro) {
    descricao = QString::fromLocal8Bit(erro.what());
  }
  if (pinned) {
    // The locked program waits for its own file: nothing is switched to another one.
    msgbox::MsgBox(lead + descricao, msgbox::vbCritical, QStringLiteral("Erro"));
    database::noteOpening(database::Opening::FailedForNow, codigo ? codigo : SQLITE_CANTOPEN,
                          descricao);
    return;
  }
  database::noteOpening(database::Opening::Failed);
  msgbox::MsgBox(
      lead + descricao +
          QStringLiteral(" o banco de dados foi definido como local, reinicie o software."),
      msgbox::vbCritical, QStringLiteral("Erro"));
  config::save(config::EmRede, QStringLiteral("0"));
  config::save(config::RedeLocal, QStringLiteral("SemRede"));
  config::save(config::BackupID, QStringLiteral("0"));
}

}  // namespace ModfuncBasicas
