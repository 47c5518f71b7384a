#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "platform/ado/error.h"
#include "platform/ado/recordset.h"

struct sqlite3;

// The database layer: one encrypted data file, opened with its key, queried and written only
// through bound parameters. Every statement is finalized before the call that prepared it
// returns, so closing a connection never waits on an open statement.
namespace ado {

using FieldValues = QList<QPair<QString, QVariant>>;

// What a connection has seen of its file: two equal stamps taken on one open connection mean
// that nothing was written to the file in between, through it or any other connection (of this
// process or another). A reopened connection gives stamps unequal to any taken before.
struct ChangeStamp {
  quint64 opening = 0;    // which opening of a connection, counted over the process
  qint64 fileVersion = 0;  // changes committed by other connections (PRAGMA data_version)
  qint64 ownChanges = 0;   // rows this connection inserted, changed or deleted
  qint64 schemaVersion = 0;  // tables and indexes made, altered or dropped by any connection

  friend bool operator==(const ChangeStamp&, const ChangeStamp&) = default;
};

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing data file (a missing file is an error, never created), keys it and
  // proves the key with a first read; a wrong key or a file that is no database fails here, and
  // so does an empty key (a file without encryption is never read or made). A file that
  // another connection holds locked is waited for up to 5 seconds, the first read included.
  // Sets the DELETE journal mode, and registers the CASELESS collation (equality ignoring letter
  // case, accents counting) and the function CONTAINS_CASELESS(text, part) (whether `part`
  // occurs in `text` ignoring letter case in the same way; no character of `part` is a
  // wildcard). A connection already open is closed first.
  void open(const QString& path, const QString& key);

  // Opens `path` as open() does, except that a missing file is made as a new, empty database
  // keyed with `key`. Only the making of a new data file uses this.
  void create(const QString& path, const QString& key);

  bool isOpen() const { return db_ != nullptr; }
  void close();

  // One statement that returns rows, read completely.
  Recordset query(const QString& sql, const QVariantList& params = {});

  // One statement that returns no rows; the number of rows it inserted, changed or deleted.
  int execute(const QString& sql, const QVariantList& params = {});

  // Several statements without parameters, run in order (fixed text of the program only).
  void executeScript(const QString& sql);

  // Inserts one row and returns its rowid. Column names are quoted.
  qint64 insert(const QString& table, const FieldValues& fields);

  // Sets the fields of the rows that `whereSql` selects (its parameters are `whereParams`,
  // written as ? or ?1...). Returns the number of rows changed; throws ado::Error when the
  // condition selects no row.
  int update(const QString& table, const FieldValues& fields, const QString& whereSql,
             const QVariantList& whereParams = {});

  // The connection's present stamp (see ChangeStamp).
  ChangeStamp changeStamp();

  // A name quoted for SQL: "name" with inner quotes doubled.
  static QString quoted(const QString& identifier);

 private:
  sqlite3* handle() const;
  void openHandle(const QString& path, const QString& key, bool create);

  sqlite3* db_ = nullptr;
  quint64 opening_ = 0;
};

// BEGIN IMMEDIATE on construction; COMMIT with commit(); ROLLBACK when destroyed uncommitted.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();
  void rollback();

 private:
  Connection& connection_;
  bool open_ = true;
};

// A savepoint inside a transaction (or on its own). release() keeps its changes, rollback()
// undoes them; destroyed while still open, it rolls back.
class Savepoint {
 public:
  explicit Savepoint(Connection& connection);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  void release();
  void rollback();

 private:
  Connection& connection_;
  QString name_;
  bool open_ = true;
};

}  // namespace ado
