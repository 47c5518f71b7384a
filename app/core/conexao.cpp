// The program-wide connection to the data file and the routine that opens it afresh.
#include <QDir>
#include <exception>

#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

std::shared_ptr<ado::Connection> conexao;

namespace ModfuncBasicas {

QString caminhoDoBanco(const QString& arquivo) {
  const QString local = configuracoes::ler(configuracoes::RedeLocal);
  if (local != QStringLiteral("SemRede")) return local;
  QString nome = arquivo;
  while (nome.startsWith(QLatin1Char('\\')) || nome.startsWith(QLatin1Char('/'))) nome.remove(0, 1);
  return QDir(paths::programFolder()).filePath(nome);
}

void conectarbd(const QString& arquivo, const QString& senhabd) {
  QString descricao;
  try {
    conexao = std::make_shared<ado::Connection>();
    datafile::open(*conexao, caminhoDoBanco(arquivo), senhabd);
    return;
  } catch (const ado::Error& erro) {
    descricao = erro.description();
  } catch (const std::exception& erro) {
    descricao = QString::fromLocal8Bit(erro.what());
  }
  MsgBox(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ") + descricao +
             QStringLiteral(" o banco de dados foi definido como local, reinicie o software."),
         vbCritical, QStringLiteral("Erro"));
  configuracoes::salvar(configuracoes::EmRede, QStringLiteral("0"));
  configuracoes::salvar(configuracoes::RedeLocal, QStringLiteral("SemRede"));
  configuracoes::salvar(configuracoes::BackupID, QStringLiteral("0"));
}

}  // namespace ModfuncBasicas
