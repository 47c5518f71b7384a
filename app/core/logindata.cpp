/*
 * Runs the SQL for the users and the login flag, with a fresh call to database::connection() in
 * each function, so nothing is cached here between calls. Passwords pass through in their stored
 * form; hashing or comparing them is left to the caller.
 */
#include "app/core/logindata.h"

#include "app/core/database.h"

namespace logindata {

QString loginFlag() {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT exigirlogin FROM login_inicia ORDER BY rowid LIMIT 1"));
  return rows.text(QStringLiteral("exigirlogin"));
}

void setLoginFlag(bool on) {
  // The lowest rowid is the same row that loginFlag reads. In an empty table min(rowid) is NULL,
  // which equals nothing, so no row is updated.
  database::connection().execute(
      QStringLiteral("UPDATE login_inicia SET exigirlogin = ? "
                     "WHERE rowid = (SELECT min(rowid) FROM login_inicia)"),
      {on ? QStringLiteral("1") : QStringLiteral("0")});
}

bool hasUsers() {
  return !database::connection().query(QStringLiteral("SELECT codigo FROM login LIMIT 1")).eof();
}

QStringList userNames() {
  const ado::Recordset rows =
      database::connection().query(QStringLiteral("SELECT nome FROM login ORDER BY codigo"));
  QStringList names;
  for (int i = 0; i < rows.recordCount(); ++i) names << rows.textAt(i, 0);
  return names;
}

std::optional<User> findUser(const QString& name) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT codigo, nome FROM login WHERE nome = ? COLLATE CASELESS "
                     "ORDER BY codigo LIMIT 1"),
      {name});
  if (rows.eof()) return std::nullopt;
  return User{rows.value(QStringLiteral("codigo")).toLongLong(), rows.text(QStringLiteral("nome"))};
}

// Leaving out `except` lets a user keep the name or change only its letter case: renaming "ana" to
// "Ana" does not clash with the user's own row.
bool nameInUse(const QString& name, qint64 except) {
  return !database::connection()
              .query(QStringLiteral("SELECT codigo FROM login WHERE nome = ?1 COLLATE CASELESS "
                                    "AND codigo <> ?2 LIMIT 1"),
                     {name, except})
              .eof();
}

void addUser(const QString& name, const QString& storedPassword) {
  database::connection().insert(
      QStringLiteral("login"),
      {{QStringLiteral("nome"), name}, {QStringLiteral("senha"), storedPassword}});
}

void updateUser(qint64 code, const QString& name, const std::optional<QString>& storedPassword) {
  ado::FieldValues fields{{QStringLiteral("nome"), name}};
  // Without a new password `senha` is not among the fields, so the update leaves the stored one as
  // it is.
  if (storedPassword) fields.append({QStringLiteral("senha"), *storedPassword});
  database::connection().update(QStringLiteral("login"), fields, QStringLiteral("codigo = ?"),
                                {code});
}

Removal removeUsers(const QString& name) {
  ado::Connection& connection = database::connection();
  // Held for writing from the start, so that the look after a delete that deleted nothing sees
  // the file as the delete saw it.
  ado::Transaction transaction(connection);
  // With Ana and Bia stored, "ANA" deletes Ana, because Bia satisfies the EXISTS. Then "bia"
  // deletes nothing, as no other name is left.
  const int deleted = connection.execute(
      QStringLiteral("DELETE FROM login WHERE nome = ?1 COLLATE CASELESS AND EXISTS "
                     "(SELECT 1 FROM login WHERE NOT (nome = ?1 COLLATE CASELESS))"),
      {name});
  // A count of 0 has two causes, and findUser tells them apart: in the example "bia" is still
  // found, giving LastUser, while an unknown "Rui" gives NoUser. It uses the same connection, so
  // it runs inside this transaction.
  const Removal removal =
      deleted > 0 ? Removal::Removed : (findUser(name) ? Removal::LastUser : Removal::NoUser);
  transaction.commit();
  return removal;
}

// An unknown name gives an empty list. Each password comes with its code so that replacePassword
// can address exactly that row.
QList<StoredPassword> passwordsOf(const QString& name) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT codigo, senha FROM login WHERE nome = ? COLLATE CASELESS "
                     "ORDER BY codigo"),
      {name});
  QList<StoredPassword> passwords;
  for (int i = 0; i < rows.recordCount(); ++i)
    passwords.append({rows.valueAt(i, QStringLiteral("codigo")).toLongLong(),
                      rows.textAt(i, QStringLiteral("senha"))});
  return passwords;
}

void replacePassword(qint64 code, const QString& storedPassword) {
  database::connection().update(QStringLiteral("login"),
                                {{QStringLiteral("senha"), storedPassword}},
                                QStringLiteral("codigo = ?"), {code});
}

}  // namespace logindata
