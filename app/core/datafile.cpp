#include "app/core/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "app/core/config.h"
#include "platform/ado/connection.h"
#include "platform/paths.h"

namespace datafile {

QString schema() {
  // Value columns are TEXT, so the engine never turns stored text into numbers.
  return QStringLiteral(R"sql(
CREATE TABLE pagar (
  "código" INTEGER PRIMARY KEY AUTOINCREMENT,
  id INTEGER,
  origem TEXT, data TEXT, descricao TEXT, debito TEXT, credito TEXT,
  fornecedor TEXT, estatus TEXT, Valor TEXT
);
CREATE TRIGGER pagar_assign_id AFTER INSERT ON pagar
  FOR EACH ROW WHEN NEW.id IS NULL
  BEGIN
    UPDATE pagar SET id = NEW."código" WHERE "código" = NEW."código";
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
  auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  const QFileInfo target(path);
  if (target.exists()) return fail(QStringLiteral("O arquivo já existe: ") + path);
  if (!QDir().mkpath(target.absolutePath()))
    return fail(QStringLiteral("Não foi possível criar a pasta: ") + target.absolutePath());

  // Built under a temporary name beside the target, so that a crash leaves no half-made file
  // under the real name.
  QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
  if (!temporary.open())
    return fail(QStringLiteral("Não foi possível criar o arquivo: ") + temporary.errorString());
  const QString building = temporary.fileName();
  temporary.close();
  try {
    ado::Connection connection;
    connection.create(building, key);
    connection.executeScript(QStringLiteral("BEGIN IMMEDIATE;") + schema() +
                             QStringLiteral("COMMIT;"));
    connection.close();
  } catch (const ado::Error& e) {
    return fail(e.description());
  }
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(building, path))
    return fail(QStringLiteral("Não foi possível criar o arquivo: ") + path);
  temporary.setAutoRemove(false);
  return true;
}

QString localPath() {
  return QDir(paths::programFolder()).filePath(QStringLiteral("dados.tesmobd"));
}

bool ensureLocalDataFile() {
  const QString path = localPath();
  if (QFileInfo::exists(path)) return true;
  return create(path, config::databasePassword());
}

}  // namespace datafile
