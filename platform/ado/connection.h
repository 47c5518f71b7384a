#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <compare>
#include <functional>

#include "platform/ado/error.h"
#include "platform/ado/recordset.h"

struct sqlite3;
struct sqlite3_stmt;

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

// One row of a statement that Connection::read is stepping through: its columns by index (from
// 0), good only during the call that hands it over.
class Row {
 public:
  // A column's value as the engine holds it, read with the fewest calls its type needs: the
  // type (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL), and the bytes
  // of a TEXT (UTF-8) or BLOB value or the number of an INTEGER or FLOAT one.
  struct Raw {
    int type;
    QByteArrayView bytes;
    qint64 integer = 0;
    double real = 0;
  };
  Raw raw(int column) const;

  // The bytes of a TEXT (UTF-8) or BLOB column as stored; empty for any other type.
  QByteArrayView bytes(int column) const;
  // The column as a Recordset holds it (NULL an invalid QVariant), and its text form as
  // Recordset::textAt gives it (NULL is "").
  QVariant value(int column) const;
  QString text(int column) const;

  // The index of the statement's column named `name` ignoring letter case (the first such), or
  // -1 when it has none.
  int columnIndex(const QString& name) const;

 private:
  friend class Connection;
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
  sqlite3_stmt* statement_;
};

// A column's value as the engine orders the values of a column that names no collation: NULL
// first, then numbers by their value (an integer and a real compared exactly), then texts,
// then blobs, each by its bytes.
class OrderedValue {
 public:
  OrderedValue() = default;
  static OrderedValue of(const Row::Raw& raw);
  static OrderedValue ofInteger(qint64 value);

  friend std::weak_ordering operator<=>(const OrderedValue& a, const OrderedValue& b);
  friend bool operator==(const OrderedValue& a, const OrderedValue& b) {
    return (a <=> b) == 0;
  }

 private:
  enum class Kind { Null, Number, Text, Blob };
  Kind kind_ = Kind::Null;
  bool isInteger_ = false;
  qint64 integer_ = 0;
  double real_ = 0;
  QByteArray bytes_;
};

// How a path names the file to open.
enum class Links {
  // As the engine names its files: symbolic links followed, so that every connection to one
  // file, by whatever path, finds the same journal beside it.
  Follow,
  // As given, never followed: "/proc/self/fd/N" of a file that has no name yet reaches the
  // file that descriptor N holds. Only for a file that nobody else opens (one being checked).
  AsGiven,
};

// A connection is used by one thread at a time (each thread opens its own).
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing data file (a missing file is an error, never created), keys it and
  // proves the key with a first read; a wrong key or a file that is no database fails here, and
  // so does an empty key (a file without encryption is never read or made), and a name that is
  // not of a regular file (a folder, a device, a pipe that would never answer). A file that
  // another connection holds locked is waited for up to 5 seconds, the first read included.
  // Sets the DELETE journal mode, and registers the CASELESS collation (equality ignoring letter
  // case, accents counting) and the function CONTAINS_CASELESS(text, part) (whether `part`
  // occurs in `text` ignoring letter case in the same way; no character of `part` is a
  // wildcard). A connection already open is closed first.
  void open(const QString& path, const QString& key, Links links = Links::Follow);

  // Opens `path` as open() does, except that a missing file is made as a new, empty database
  // keyed with `key`. Only the making of a new data file uses this.
  void create(const QString& path, const QString& key);

  bool isOpen() const { return db_ != nullptr; }
  void close();

  // Whether a transaction is open on the connection (between BEGIN and its end).
  bool inTransaction() const;

  // Whether the file the connection holds is no longer the file at the path it was opened by:
  // renamed over (a restore puts a new file in its place), moved away or removed. A connection
  // to such a file reads it still, but every write fails (Error::isFileMoved).
  bool fileReplaced() const;

  // One statement that returns rows, read completely.
  Recordset query(const QString& sql, const QVariantList& params = {});

  // One statement that returns rows, each handed to `eachRow` as the engine steps to it; the
  // statement is finalized when the call returns, or when `eachRow` throws.
  void read(const QString& sql, const QVariantList& params,
            const std::function<void(const Row&)>& eachRow);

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

  // Hands the bytes of the open data file, as they lie on the disk (encrypted), to `sink` in
  // blocks from the first to the last, inside a read transaction that holds the engine's
  // shared lock on the file: the committed content at one moment, never another connection's
  // unfinished write. The bytes are read through the engine's own handle of the file, so that
  // no other descriptor of it is opened or closed (closing one would drop this process's locks
  // on the file). A writer holding the file is waited for as open() waits; a file still held
  // then fails with SQLITE_BUSY. A journal that a writer which stopped left behind is played
  // back first, as at any read. Inside a transaction of the caller's (an exclusive one), the
  // bytes are read under that transaction's lock instead.
  void readStoredBytes(const std::function<void(const char*, qsizetype)>& sink);

  // The connection's present stamp (see ChangeStamp).
  ChangeStamp changeStamp();

  // A name quoted for SQL: `name` with inner grave accents doubled. The engine takes a name in
  // grave accents that names no column for an error ("no such column"), where it would take a
  // double-quoted one for a text and read the name itself as the column's value.
  static QString quoted(const QString& identifier);

 private:
  sqlite3* handle() const;
  void openHandle(const QString& path, const QString& key, bool create, Links links);
  // Opens `file` with `flags`, gives the engine `secret` (a password, or a raw key "x'...'"),
  // and proves it with a first read; wipes `secret`.
  void openKeyed(const QByteArray& file, int flags, QByteArray secret, Links links);

  sqlite3* db_ = nullptr;
  quint64 opening_ = 0;
};

// Calls `observer` whenever an operation on any connection fails because its file was replaced
// (Error::isFileMoved), just before the error is thrown; none: nothing is called. The observer
// must not use or close the connection that failed. Returns the observer it replaces.
std::function<void()> setFileMovedObserver(std::function<void()> observer);

// A transaction: BEGIN IMMEDIATE on construction for one that writes (the file is held for
// writing at once), a plain BEGIN for one that only reads (the engine takes its shared lock at
// the first read), BEGIN EXCLUSIVE for one that holds the file against every other connection,
// readers too (a journal that a stopped writer left is played back first; other connections'
// reads and writes are waited for as open() waits, then it fails with SQLITE_BUSY); COMMIT
// with commit(); ROLLBACK when destroyed uncommitted.
class Transaction {
 public:
  enum class Mode { Write, Read, Exclusive };
  explicit Transaction(Connection& connection, Mode mode = Mode::Write);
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
