#include "platform/ado/connection.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>

#include "platform/ado/derivedkeys.h"
#include "platform/steps.h"

namespace ado {

namespace {

QString engineText(int code) { return QString::fromUtf8(sqlite3_errstr(code)); }

std::function<void()>& fileMovedObserver() {
  static std::function<void()> observer;
  return observer;
}

// Throws the connection's last error, with its extended code, so that a file replaced under
// the connection (SQLITE_READONLY_DBMOVED) is told apart from one that is only read-only.
[[noreturn]] void raise(sqlite3* db) {
  Error error(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
  if (error.isFileMoved() && fileMovedObserver()) fileMovedObserver()();
  throw error;
}

// Equality ignoring letter case, accents counting: both sides case-folded, then compared.
int caselessCompare(void*, int leftSize, const void* left, int rightSize, const void* right) {
  const QString a = QString::fromUtf8(static_cast<const char*>(left), leftSize).toCaseFolded();
  const QString b = QString::fromUtf8(static_cast<const char*>(right), rightSize).toCaseFolded();
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString argumentText(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                           sqlite3_value_bytes(value));
}

// CONTAINS_CASELESS(text, part): 1 when `part` occurs in `text` ignoring letter case (accents
// counting, as CASELESS compares), 0 when it does not, NULL when either is NULL. Every
// character of `part` stands for itself: "%" and "_" are no wildcards.
void containsCaseless(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL ||
      sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const QString text = argumentText(arguments[0]).toCaseFolded();
  const QString part = argumentText(arguments[1]).toCaseFolded();
  sqlite3_result_int(context, text.contains(part) ? 1 : 0);
}

bool onlyBlanksAndSemicolons(const char* text) {
  for (; text && *text; ++text) {
    const char c = *text;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
  }
  return true;
}

// The system's file layer under a name of its own, that takes a file's path as given. The
// engine's own follows symbolic links to name a file, and "/proc/self/fd/N" of a file with no
// name leads to no name that opens.
int pathAsGiven(sqlite3_vfs*, const char* name, int size, char* out) {
  const size_t length = std::strlen(name);
  if (name[0] != '/' || length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, length + 1);
  return SQLITE_OK;
}

const char* pathAsGivenLayer() {
  static const char* const name = [] {
    static sqlite3_vfs layer = *sqlite3_vfs_find(nullptr);
    layer.zName = "tesmarin-path-as-given";
    layer.xFullPathname = pathAsGiven;
    layer.pNext = nullptr;
    sqlite3_vfs_register(&layer, 0);
    return layer.zName;
  }();
  return name;
}

// One prepared statement, finalized when the object goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()) + 1, &stmt_,
                           &tail) != SQLITE_OK)
      raise(db);
    if (!stmt_) throw Error(SQLITE_MISUSE, QStringLiteral("not an SQL statement"));
    if (!onlyBlanksAndSemicolons(tail)) {
      // The destructor does not run for a constructor that throws.
      sqlite3_finalize(stmt_);
      throw Error(SQLITE_MISUSE, QStringLiteral("only one SQL statement is allowed here"));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void bind(const QVariantList& params) {
    if (sqlite3_bind_parameter_count(stmt_) != params.size())
      throw Error(SQLITE_RANGE, engineText(SQLITE_RANGE));
    for (int i = 0; i < params.size(); ++i) bindOne(i + 1, params[i]);
  }

  // True while a row is available; false when the statement is done.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raise(db_);
  }

  QStringList columnNames() const {
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
      names << QString::fromUtf8(sqlite3_column_name(stmt_, i));
    return names;
  }

  sqlite3_stmt* handle() const { return stmt_; }

 private:
  void bindOne(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
      rc = sqlite3_bind_null(stmt_, index);
    } else {
      switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::QChar: {
          const QByteArray text = value.toString().toUtf8();
          rc = sqlite3_bind_text(stmt_, index, text.constData(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
          break;
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
          rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
          break;
        case QMetaType::Double:
        case QMetaType::Float:
          rc = sqlite3_bind_double(stmt_, index, value.toDouble());
          break;
        case QMetaType::QByteArray: {
          const QByteArray bytes = value.toByteArray();
          rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT);
          break;
        }
        default:
          throw Error(SQLITE_MISMATCH, engineText(SQLITE_MISMATCH));
      }
    }
    if (rc != SQLITE_OK) raise(db_);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

Row::Raw Row::raw(int column) const {
  // The column's value is fetched once and read through the value calls, which do not each
  // look the column up again (a long read makes millions of these).
  sqlite3_value* value = sqlite3_column_value(statement_, column);
  Raw raw{sqlite3_value_type(value), QByteArrayView()};
  switch (raw.type) {
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      raw.bytes = QByteArrayView(text, sqlite3_value_bytes(value));
      break;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
      raw.bytes = QByteArrayView(bytes, sqlite3_value_bytes(value));
      break;
    }
    case SQLITE_INTEGER: raw.integer = sqlite3_value_int64(value); break;
    case SQLITE_FLOAT: raw.real = sqlite3_value_double(value); break;
    default:
      break;
  }
  return raw;
}

QByteArrayView Row::bytes(int column) const { return raw(column).bytes; }

QVariant Row::value(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_TEXT: {
      const QByteArrayView text = bytes(column);
      return QVariant(QString::fromUtf8(text.data(), text.size()));
    }
    case SQLITE_BLOB: {
      const QByteArrayView blob = bytes(column);
      return QVariant(QByteArray(blob.data(), blob.size()));
    }
    default:
      return QVariant();
  }
}

QString Row::text(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_TEXT) {
    const QByteArrayView text = bytes(column);
    return QString::fromUtf8(text.data(), text.size());
  }
  return fieldText(value(column));
}

int Row::columnIndex(const QString& name) const {
  for (int i = 0; i < sqlite3_column_count(statement_); ++i)
    if (QString::fromUtf8(sqlite3_column_name(statement_, i)).compare(name, Qt::CaseInsensitive) ==
        0)
      return i;
  return -1;
}

OrderedValue OrderedValue::of(const Row::Raw& raw) {
  OrderedValue value;
  switch (raw.type) {
    case SQLITE_INTEGER:
      return ofInteger(raw.integer);
    case SQLITE_FLOAT:
      value.kind_ = Kind::Number;
      value.real_ = raw.real;
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
      value.kind_ = raw.type == SQLITE_TEXT ? Kind::Text : Kind::Blob;
      value.bytes_ = raw.bytes.toByteArray();
      break;
    default:
      break;
  }
  return value;
}

OrderedValue OrderedValue::ofInteger(qint64 integer) {
  OrderedValue value;
  value.kind_ = Kind::Number;
  value.isInteger_ = true;
  value.integer_ = integer;
  return value;
}

std::weak_ordering operator<=>(const OrderedValue& a, const OrderedValue& b) {
  using Kind = OrderedValue::Kind;
  if (a.kind_ != b.kind_) return a.kind_ <=> b.kind_;
  switch (a.kind_) {
    case Kind::Null:
      return std::weak_ordering::equivalent;
    case Kind::Number: {
      if (a.isInteger_ && b.isInteger_) return a.integer_ <=> b.integer_;
      // A long double holds every 64-bit integer and every double exactly.
      const long double x = a.isInteger_ ? static_cast<long double>(a.integer_) : a.real_;
      const long double y = b.isInteger_ ? static_cast<long double>(b.integer_) : b.real_;
      return x < y ? std::weak_ordering::less
                   : (y < x ? std::weak_ordering::greater : std::weak_ordering::equivalent);
    }
    case Kind::Text:
    case Kind::Blob: {
      const qsizetype common = std::min(a.bytes_.size(), b.bytes_.size());
      const int order =
          std::memcmp(a.bytes_.constData(), b.bytes_.constData(), static_cast<size_t>(common));
      if (order != 0) return order < 0 ? std::weak_ordering::less : std::weak_ordering::greater;
      return a.bytes_.size() <=> b.bytes_.size();
    }
  }
  return std::weak_ordering::equivalent;
}

Connection::~Connection() { close(); }

void Connection::open(const QString& path, const QString& key, Links links) {
  openHandle(path, key, false, links);
}

void Connection::create(const QString& path, const QString& key) {
  openHandle(path, key, true, Links::Follow);
}

void Connection::openHandle(const QString& path, const QString& key, bool create, Links links) {
  close();
  if (path.isEmpty()) throw Error(SQLITE_CANTOPEN, engineText(SQLITE_CANTOPEN));
  // Without a key the engine would read and make files in the clear.
  if (key.isEmpty()) throw Error(SQLITE_AUTH, descriptions::emptyKey());
  // An absolute file name: no special names (":memory:") and no URIs reach the engine.
  // (Qt would read a leading ':' as one of its resources, so the path is joined by hand.)
  const QString absolute =
      path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
  const QByteArray file = QFile::encodeName(QDir::cleanPath(absolute));
  // A data file is a regular file; the engine would wait for ever on a pipe.
  struct stat info {};
  if (::stat(file.constData(), &info) == 0 && !S_ISREG(info.st_mode))
    throw Error(SQLITE_CANTOPEN, engineText(SQLITE_CANTOPEN));
  if (create) {
    openKeyed(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key.toUtf8(), links);
    return;
  }
  // A file opened before with this password opens with the key derived then.
  const QByteArray salt = derivedkeys::saltOf(file);
  if (const std::optional<QByteArray> rawKey = derivedkeys::keyFor(salt, key)) {
    try {
      openKeyed(file, SQLITE_OPEN_READWRITE, *rawKey, links);
      derivedkeys::opened(salt, key, *rawKey);
      return;
    } catch (const Error& e) {
      // Once a derived key has opened a file, one that does not is a password that does not.
      if (e.code() != SQLITE_NOTADB || derivedkeys::proven()) throw;
    }
    openKeyed(file, SQLITE_OPEN_READWRITE, key.toUtf8(), links);
    // The password opened what its derived key did not: the derivation is not the engine's.
    derivedkeys::disable();
    return;
  }
  openKeyed(file, SQLITE_OPEN_READWRITE, key.toUtf8(), links);
}

void Connection::openKeyed(const QByteArray& file, int flags, QByteArray secret, Links links) {
  sqlite3* db = nullptr;
  // A connection is used by one thread at a time, so the engine need not lock it on every call
  // (a list load makes millions of them).
  const int rc = sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX,
                                 links == Links::AsGiven ? pathAsGivenLayer() : nullptr);
  if (rc != SQLITE_OK) {
    std::fill(secret.begin(), secret.end(), '\0');
    const QString description = db ? QString::fromUtf8(sqlite3_errmsg(db)) : engineText(rc);
    sqlite3_close_v2(db);
    throw Error(rc, description);
  }
  db_ = db;
  static quint64 openings = 0;
  opening_ = ++openings;
  try {
    const int keyed = sqlite3_key(db_, secret.constData(), static_cast<int>(secret.size()));
    std::fill(secret.begin(), secret.end(), '\0');
    if (keyed != SQLITE_OK) raise(db_);
    // Another program writing the file holds it for a moment; the first read waits that out.
    sqlite3_busy_timeout(db_, 5000);
    // The engine checks the key only when it first reads the file.
    query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    query(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Every page read from the file is decrypted: keep a large cash book's pages in memory
    // (up to 64 MB) and sort in memory, so that a list load reads and decrypts each page once.
    execute(QStringLiteral("PRAGMA cache_size=-65536"));
    execute(QStringLiteral("PRAGMA temp_store=MEMORY"));
    if (sqlite3_create_collation_v2(db_, "CASELESS", SQLITE_UTF8, nullptr, caselessCompare,
                                    nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(db_, "CONTAINS_CASELESS", 2,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, containsCaseless,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
      raise(db_);
  } catch (...) {
    close();
    throw;
  }
}

void Connection::close() {
  if (!db_) return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Connection::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

bool Connection::fileReplaced() const {
  int moved = 0;
  return db_ && sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

std::function<void()> setFileMovedObserver(std::function<void()> observer) {
  return std::exchange(fileMovedObserver(), std::move(observer));
}

sqlite3* Connection::handle() const {
  if (!db_) throw Error(SQLITE_MISUSE, descriptions::objectClosed());
  return db_;
}

Recordset Connection::query(const QString& sql, const QVariantList& params) {
  Statement statement(handle(), sql);
  statement.bind(params);
  const QStringList names = statement.columnNames();
  const Row row(statement.handle());
  const int count = static_cast<int>(names.size());
  QVariantList cells;
  while (statement.step())
    for (int i = 0; i < count; ++i) cells.append(row.value(i));
  return Recordset(names, std::move(cells));
}

void Connection::read(const QString& sql, const QVariantList& params,
                      const std::function<void(const Row&)>& eachRow) {
  Statement statement(handle(), sql);
  statement.bind(params);
  const Row row(statement.handle());
  while (statement.step()) eachRow(row);
}

int Connection::execute(const QString& sql, const QVariantList& params) {
  sqlite3* db = handle();
  Statement statement(db, sql);
  statement.bind(params);
  const int before = sqlite3_total_changes(db);
  while (statement.step()) {
  }
  return sqlite3_total_changes(db) == before ? 0 : sqlite3_changes(db);
}

void Connection::executeScript(const QString& sql) {
  sqlite3* db = handle();
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) raise(db);
}

qint64 Connection::insert(const QString& table, const FieldValues& fields) {
  sqlite3* db = handle();
  QString sql = QStringLiteral("INSERT INTO ") + quoted(table);
  QVariantList values;
  if (fields.isEmpty()) {
    sql += QStringLiteral(" DEFAULT VALUES");
  } else {
    QStringList columns, placeholders;
    for (const auto& [column, value] : fields) {
      columns << quoted(column);
      values << value;
      placeholders << QStringLiteral("?%1").arg(values.size());
    }
    sql += QStringLiteral(" (%1) VALUES (%2)")
               .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
  }
  execute(sql, values);
  return sqlite3_last_insert_rowid(db);
}

int Connection::update(const QString& table, const FieldValues& fields, const QString& whereSql,
                       const QVariantList& whereParams) {
  handle();
  if (fields.isEmpty() || whereSql.trimmed().isEmpty())
    throw Error(SQLITE_MISUSE, QStringLiteral("an update needs fields and a condition"));
  // The condition comes first in the text, so that its parameters (? or ?1...) are numbered
  // from 1 whatever their form; the new values take the numbers after them.
  QStringList assignments;
  QVariantList values = whereParams;
  for (const auto& [column, value] : fields) {
    values << value;
    assignments << QStringLiteral("%1 = ?%2").arg(quoted(column)).arg(values.size());
  }
  const QString sql = QStringLiteral(
                          "WITH target_rows(row_id) AS (SELECT rowid FROM %1 WHERE %2) "
                          "UPDATE %1 SET %3 WHERE rowid IN (SELECT row_id FROM target_rows)")
                          .arg(quoted(table), whereSql, assignments.join(QStringLiteral(", ")));
  const int changed = execute(sql, values);
  if (changed == 0) throw Error::rowNotFound();
  return changed;
}

void Connection::readStoredBytes(const std::function<void(const char*, qsizetype)>& sink) {
  std::optional<Transaction> read;
  if (sqlite3_get_autocommit(handle())) read.emplace(*this, Transaction::Mode::Read);
  // The first read of the transaction takes the shared lock, held until its end.
  query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods)
    throw Error(SQLITE_IOERR, engineText(SQLITE_IOERR));
  sqlite3_int64 size = 0;
  int rc = file->pMethods->xFileSize(file, &size);
  if (rc != SQLITE_OK) throw Error(rc, engineText(rc));
  constexpr int kBlock = 1 << 18;
  QByteArray block(kBlock, Qt::Uninitialized);
  for (sqlite3_int64 offset = 0; offset < size;) {
    const int amount = static_cast<int>(std::min<sqlite3_int64>(kBlock, size - offset));
    rc = file->pMethods->xRead(file, block.data(), amount, offset);
    if (rc != SQLITE_OK) throw Error(rc, engineText(rc));
    sink(block.constData(), amount);
    offset += amount;
  }
  if (read) read->commit();
}

ChangeStamp Connection::changeStamp() {
  const qint64 fileVersion =
      query(QStringLiteral("PRAGMA data_version")).valueAt(0, 0).toLongLong();
  const qint64 schemaVersion =
      query(QStringLiteral("PRAGMA schema_version")).valueAt(0, 0).toLongLong();
  return ChangeStamp{opening_, fileVersion, sqlite3_total_changes(handle()), schemaVersion};
}

QString Connection::quoted(const QString& identifier) {
  QString inner = identifier;
  inner.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + inner + QLatin1Char('`');
}

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection) {
  switch (mode) {
    case Mode::Write: connection_.execute(QStringLiteral("BEGIN IMMEDIATE")); break;
    case Mode::Read: connection_.execute(QStringLiteral("BEGIN")); break;
    case Mode::Exclusive: connection_.execute(QStringLiteral("BEGIN EXCLUSIVE")); break;
  }
}

Transaction::~Transaction() {
  if (!open_) return;
  // A destructor cannot report; a rollback that fails is logged as every skipped step is, and
  // the engine rolls the transaction back itself when the connection closes.
  skipOnError("roll back an unfinished transaction",
              [this] { connection_.execute(QStringLiteral("ROLLBACK")); });
}

void Transaction::commit() {
  connection_.execute(QStringLiteral("COMMIT"));
  open_ = false;
}

void Transaction::rollback() {
  open_ = false;
  connection_.execute(QStringLiteral("ROLLBACK"));
}

Savepoint::Savepoint(Connection& connection) : connection_(connection) {
  static int counter = 0;
  name_ = QStringLiteral("savepoint_%1").arg(++counter);
  connection_.execute(QStringLiteral("SAVEPOINT ") + name_);
}

Savepoint::~Savepoint() {
  if (!open_) return;
  skipOnError("roll back to an unreleased savepoint", [this] { rollback(); });
}

void Savepoint::release() {
  connection_.execute(QStringLiteral("RELEASE ") + name_);
  open_ = false;
}

void Savepoint::rollback() {
  open_ = false;
  connection_.execute(QStringLiteral("ROLLBACK TO ") + name_);
  connection_.execute(QStringLiteral("RELEASE ") + name_);
}

}  // namespace ado
