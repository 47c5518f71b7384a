#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The users and the login flag: every query and write of the tables `login` (one row per user:
// `codigo` given by the database, `nome` unique whatever its letter case, `senha` the stored
// form of the password) and `login_inicia` (its first row's `exigirlogin`, "1" to ask for a
// login at start), on the open connection (database::connection()). Names are compared with the
// CASELESS collation and passed as bound parameters. Every function throws ado::Error when the
// database fails.
namespace logindata {

// The stored login flag: `exigirlogin` of the first row of `login_inicia`. Throws when it
// cannot be read, also when the table has no row.
QString loginFlag();

// Stores "1" (on) or "0" in the first row of `login_inicia`; a table without a row keeps none.
void setLoginFlag(bool on);

// Whether `login` holds any user.
bool hasUsers();

// Every user's name, in the order of their codes.
QStringList userNames();

struct User {
  qint64 code = 0;
  QString name;
};

// The first user (by code) with the name `name`; none when there is none.
std::optional<User> findUser(const QString& name);

// Whether a user other than the one with the code `except` has the name `name`.
bool nameInUse(const QString& name, qint64 except);

// Stores a new user with a password in its stored form. A name already taken is refused by the
// database (ado::Error, isConstraint).
void addUser(const QString& name, const QString& storedPassword);

// Renames the user with the code `code`, and replaces its stored password when one is given.
// Throws ado::Error: isConstraint for a name already taken, isRowNotFound for a user gone.
void updateUser(qint64 code, const QString& name, const std::optional<QString>& storedPassword);

// What a removal of users came to.
enum class Removal {
  Removed,   // the users with the name are gone, and another user stays
  LastUser,  // nothing deleted: no user of another name is stored, so none would be left
  NoUser,    // nothing deleted: no user has the name (any more)
};

// Deletes every user with the name `name`, but only while a user of another name stays in
// `login`. The data file decides, in the one write that deletes, so that two copies of the
// program removing users at once cannot leave it without a user between them.
Removal removeUsers(const QString& name);

// The stored passwords of the users with the name `name`, by code.
struct StoredPassword {
  qint64 code = 0;
  QString stored;
};
QList<StoredPassword> passwordsOf(const QString& name);

// Replaces one user's stored password.
void replacePassword(qint64 code, const QString& storedPassword);

}  // namespace logindata
