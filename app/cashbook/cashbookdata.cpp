/*
 * Turns a selection of cash book entries into SQL, steps through the matching rows and packs them
 * into a compact form that lists can show, sort and filter; it also writes and deletes entries and
 * accounts. An EntryQuery becomes a condition and an order, and readEntries hands each row as a
 * StoredEntry to a callback such as EntryRows::add. Rewrites and deletions of rows read earlier
 * compare the values read with those stored now, and leave a changed row alone. EntryRemoval opens
 * its transaction and reads the rows again when constructed, so its remove calls come next and
 * commit last.
 */
#include "app/cashbook/cashbookdata.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <numeric>

#include "app/core/database.h"
#include "platform/format.h"
#include "platform/steps.h"

namespace cashbookdata {

namespace {

const QString kEntryKey = ado::Connection::quoted(QStringLiteral("código"));

// The condition of a query, "" or " WHERE ..." with ? placeholders, and its parameters in
// order. Only fixed SQL text is built here; the dates and the account name travel as
// parameters.
QString whereClause(const EntryQuery& query, QVariantList& parameters) {
  QStringList conditions;
  // Each condition is added together with its parameters, because the placeholders are filled by
  // position: those of the dates first, the account last.
  switch (query.dates) {
    case EntryQuery::Dates::All: break;
    case EntryQuery::Dates::On:
      conditions << QStringLiteral("data = ?");
      parameters << query.values.value(0);
      break;
    case EntryQuery::Dates::Between:
      conditions << QStringLiteral("data BETWEEN ? AND ?");
      parameters << query.values.value(0) << query.values.value(1);
      break;
    // One condition per part, joined by AND, so a date must contain all of them. instr gives % and
    // _ no special meaning, as LIKE would.
    case EntryQuery::Dates::Containing:
      for (const QString& part : query.values) {
        conditions << QStringLiteral("instr(data, ?) > 0");
        parameters << part;
      }
      break;
  }
  if (query.account) {
    // COALESCE turns a missing account into an empty name, so an empty query.account finds entries
    // stored with NULL as well as with an empty text.
    conditions << QStringLiteral("COALESCE(origem, '') = ? COLLATE CASELESS");
    parameters << *query.account;
  }
  if (conditions.isEmpty()) return QString();
  return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// The order of a query: one of three fixed clauses.
QString orderClause(EntryQuery::Order order) {
  switch (order) {
    case EntryQuery::Order::Table: break;
    // The rowid breaks ties, so entries of one date keep a fixed order from one read to the next.
    case EntryQuery::Order::DateAscending: return QStringLiteral(" ORDER BY data ASC, rowid");
    case EntryQuery::Order::DateDescending: return QStringLiteral(" ORDER BY data DESC, rowid");
  }
  return QStringLiteral(" ORDER BY rowid");
}

// Keeps one rule for its callers: when the amount is set, unreadText is empty.
// EntryRows::sameEntry compares both members and depends on it.
EntryAmount entryAmount(const ado::Row& row, int column) {
  EntryAmount read;
  const ado::Row::Raw raw = row.raw(column);
  switch (raw.type) {
    case SQLITE_TEXT:
      read.amount = currency::Currency::parseBrazilian(raw.bytes);
      if (!read.amount) read.unreadText = QString::fromUtf8(raw.bytes);
      break;
    case SQLITE_NULL: break;
    default:
      // Numbers and blobs are parsed through their text form. The text is held in unreadText
      // meanwhile and cleared once it reads as an amount.
      read.unreadText = row.text(column);
      read.amount = currency::Currency::parseBrazilian(read.unreadText);
      if (read.amount) read.unreadText.clear();
      break;
  }
  return read;
}

// yyyymmdd for a text of exactly the form "yyyy/mm/dd" (digits and slashes), else -1.
int storedDateNumber(QByteArrayView text) {
  // The length is tested first, which makes the fixed positions below valid.
  if (text.size() != 10 || text[4] != '/' || text[7] != '/') return -1;
  int number = 0;
  // "2024/03/15" becomes 20240315. The calendar is not checked, so "2024/13/40" gives 20241340;
  // that is enough for a lookup key, since different texts of this form give different numbers.
  // The largest, 99999999, fits an int.
  for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// A value that is no text, told apart from the others by its type.
QByteArray otherKey(const ado::Row::Raw& raw) {
  // The leading type character keeps apart values with equal bytes, such as the integer 0 and the
  // real 0.0, which are both eight zero bytes.
  QByteArray key(1, static_cast<char>('0' + raw.type));
  if (raw.type == SQLITE_INTEGER) {
    key.append(reinterpret_cast<const char*>(&raw.integer), sizeof raw.integer);
  } else if (raw.type == SQLITE_FLOAT) {
    key.append(reinterpret_cast<const char*>(&raw.real), sizeof raw.real);
  } else {
    key.append(raw.bytes);
  }
  return key;
}

// The columns an entry is written with, in the order of Entry, which the entry window also
// loads.
const QStringList& entryColumns() {
  // entryFields takes these by position and readEntry selects the same order after the rowid, so a
  // change here must be made in both.
  static const QStringList columns{QStringLiteral("origem"), QStringLiteral("data"),
                                   QStringLiteral("descricao"), QStringLiteral("debito"),
                                   QStringLiteral("credito")};
  return columns;
}

ado::FieldValues entryFields(const Entry& entry) {
  const QStringList& columns = entryColumns();
  return {{columns[0], entry.origem}, {columns[1], entry.data}, {columns[2], entry.descricao},
          {columns[3], entry.debito}, {columns[4], entry.credito}};
}

// The columns of an account, which the account editor loads.
const QStringList& accountColumns() {
  static const QStringList columns{QStringLiteral("banco"), QStringLiteral("saldo"),
                                   QStringLiteral("informacoes")};
  return columns;
}

// The first row of `rows`, which selected the rowid and then `columns`: its values as stored.
ReadRow firstRow(const ado::Recordset& rows, const QStringList& columns) {
  // The caller makes sure there is a row. Column 0 is the rowid, so the value for columns[0] comes
  // from result column 1.
  ReadRow read;
  read.rowid = rows.valueAt(0, 0).toLongLong();
  for (int k = 1; k <= columns.size(); ++k) read.values << rows.valueAt(0, k);
  return read;
}

// Rewrites `fields` of the row `read` of `table` while it holds every value of `columns` read.
void rewriteUnchanged(const QString& table, const QStringList& columns, const ReadRow& read,
                      const ado::FieldValues& fields) {
  QVariantList params;
  // The comparison is part of the UPDATE's own condition, so no other writer can change the row
  // between check and write. unchangedRow fills params in the order of its placeholders.
  const QString condition = database::unchangedRow(read.rowid, columns, read.values, params);
  database::connection().update(table, fields, condition, params);
}

}  // namespace

// ---- Entries ----

EntryQuery entryQuery(const EntrySelection& selection) {
  EntryQuery query;
  const QDate& day = selection.day;
  // Padded to four digits to match stored dates: the year 987 is searched as "0987".
  const QString year = QString::number(day.year()).rightJustified(4, u'0');
  switch (selection.period) {
    case Period::AllData: break;
    case Period::Today:
      query.dates = EntryQuery::Dates::On;
      query.values << format::storedDate(day);
      break;
    case Period::Last7Days:
    case Period::Last15Days:
      query.dates = EntryQuery::Dates::Between;
      // Both ends are included, so seven days back from 2024/03/15 starts at 2024/03/08 and covers
      // eight dates. Comparing texts works because year, month and day stand in that order with
      // fixed widths.
      query.values << format::storedDate(
                          day.addDays(selection.period == Period::Last7Days ? -7 : -15))
                   << format::storedDate(day);
      break;
    case Period::ThisMonth:
      query.dates = EntryQuery::Dates::Containing;
      // March 2024 gives the parts "/03/" and "2024/". The slash on both sides keeps the month
      // from matching a day: "2024/05/03" contains "/03" but not "/03/".
      query.values << QLatin1Char('/') + QString::number(day.month()).rightJustified(2, u'0') +
                          QLatin1Char('/')
                   << year + QLatin1Char('/');
      break;
    case Period::ThisYear:
      query.dates = EntryQuery::Dates::Containing;
      query.values << year + QLatin1Char('/');
      break;
  }
  // Leaving the account unset selects every account, whereas setting it to an empty name selects
  // the entries without one.
  if (!selection.allAccounts) query.account = selection.account;
  return query;
}

StoredEntry::StoredEntry(const ado::Row& row)
    : row_(row), debit_(entryAmount(row, kEntryDebit)), credit_(entryAmount(row, kEntryCredit)) {}

QByteArray StoredEntry::accountName() const {
  const ado::Row::Raw raw = row_.raw(kEntryAccount);
  // fromRawData copies nothing, so a caller that keeps the name must make its own copy of the
  // bytes.
  if (raw.type == SQLITE_TEXT) return QByteArray::fromRawData(raw.bytes.data(), raw.bytes.size());
  if (raw.type == SQLITE_NULL) return QByteArray();
  return row_.text(kEntryAccount).toUtf8();
}

void readEntries(const EntryQuery& query,
                 const std::function<void(const StoredEntry&)>& eachEntry) {
  QVariantList parameters;
  // The NULLs hold the places of the columns not read, so the EntryColumn indexes stay valid for
  // both forms of the statement.
  const QString sql =
      (query.amountsOnly
           ? QStringLiteral("SELECT NULL, NULL, NULL, NULL, debito, credito, origem FROM pagar")
           : QStringLiteral("SELECT ") + kEntryKey +
                 QStringLiteral(", data, id, descricao, debito, credito, origem FROM pagar")) +
      whereClause(query, parameters) + orderClause(query.order);
  database::connection().read(sql, parameters,
                              [&eachEntry](const ado::Row& row) { eachEntry(StoredEntry(row)); });
}

int countEntries(const EntryQuery& query) {
  QVariantList parameters;
  const QString sql = QStringLiteral("SELECT count(*) FROM pagar") + whereClause(query, parameters);
  // count(*) gives one row even for an empty table, so the first cell is there to read.
  return database::connection().query(sql, parameters).valueAt(0, 0).toInt();
}

// ---- Entries kept as rows ----

quint32 EntryRows::Dates::indexOf(const StoredEntry& entry) {
  // Finds the index of the entry's date, adding the date when it is new. Three maps serve three
  // kinds of value, and the usual form "yyyy/mm/dd" is looked up by an int without building a
  // string.
  const ado::Row::Raw raw = entry.raw(kEntryDate);
  if (raw.type != SQLITE_TEXT) {
    const QByteArray key = otherKey(raw);
    const auto known = byOther.constFind(key);
    if (known != byOther.cend()) return *known;
    const quint32 index = add(raw, entry.text(kEntryDate));
    byOther.insert(key, index);
    return index;
  }
  if (const int number = storedDateNumber(raw.bytes); number >= 0) {
    const auto known = byNumber.constFind(number);
    if (known != byNumber.cend()) return *known;
    // Latin-1 is enough here, since storedDateNumber accepted only digits and slashes.
    const quint32 index = add(raw, QString::fromLatin1(raw.bytes));
    byNumber.insert(number, index);
    return index;
  }
  // The lookup borrows the engine's bytes and copies nothing. The insertion below needs a copy of
  // its own, because those bytes are gone after the current row.
  const auto known = byText.constFind(QByteArray::fromRawData(raw.bytes.data(), raw.bytes.size()));
  if (known != byText.cend()) return *known;
  const quint32 index = add(raw, QString::fromUtf8(raw.bytes));
  byText.insert(raw.bytes.toByteArray(), index);
  return index;
}

quint32 EntryRows::Dates::add(const ado::Row::Raw& raw, const QString& text) {
  // The three lists grow together, so one index names the same date in each of them.
  values.push_back(ado::OrderedValue::of(raw));
  stored.append(text);
  shown.append(format::showStoredDate(text));
  return static_cast<quint32>(values.size() - 1);
}

EntryRows::Texts& EntryRows::textsOf(Row& row) {
  // Zero means that the row keeps no texts, so the index is stored plus one: the first block is
  // texts_[0] and row.texts is 1. Later calls for the same row reuse its block. The reference
  // returned is good only until another block is added, which may move them all.
  if (row.texts == 0) {
    texts_.emplace_back();
    row.texts = static_cast<quint32>(texts_.size());
  }
  return texts_[row.texts - 1];
}

const EntryRows::Texts* EntryRows::textsOf(const Row& row) const {
  return row.texts ? &texts_[row.texts - 1] : nullptr;
}

void EntryRows::reserve(int rows) {
  // Most descriptions are a few words long.
  constexpr qsizetype kUsualDescription = 32;
  // A negative count would turn into a huge size in the cast below.
  rows = std::max(0, rows);
  rows_.reserve(static_cast<size_t>(rows));
  descriptions_.reserve(rows * kUsualDescription);
}

void EntryRows::squeeze() {
  rows_.shrink_to_fit();
  descriptions_.squeeze();
}

void EntryRows::add(const StoredEntry& entry) {
  Row row;
  const ado::Row::Raw code = entry.raw(kEntryCode);
  if (code.type == SQLITE_INTEGER) {
    row.code = code.integer;
  } else {
    row.flags |= CodeAsText;
    textsOf(row).code = entry.text(kEntryCode);
  }
  row.date = dates_.indexOf(entry);

  const ado::Row::Raw description = entry.raw(kEntryDescription);
  // Descriptions lie end to end, and the row keeps offset and size. After "ab", the text "cde"
  // gets offset 2 and size 3; a NULL gets size 0.
  row.description = descriptions_.size();
  if (description.type == SQLITE_TEXT || description.type == SQLITE_BLOB)
    descriptions_.append(description.bytes);
  else if (description.type != SQLITE_NULL)
    descriptions_.append(entry.text(kEntryDescription).toUtf8());
  row.descriptionSize = static_cast<quint32>(descriptions_.size() - row.description);

  // A text block is made only for an unread amount that has some text. An empty or NULL amount
  // needs none, because cell() and debit() give an empty text when there is no block.
  if (const EntryAmount& debit = entry.debit(); debit.amount) {
    row.flags |= DebitRead;
    row.debit = *debit.amount;
  } else if (!debit.unreadText.isEmpty()) {
    textsOf(row).debit = debit.unreadText;
  }
  if (const EntryAmount& credit = entry.credit(); credit.amount) {
    row.flags |= CreditRead;
    row.credit = *credit.amount;
  } else if (!credit.unreadText.isEmpty()) {
    textsOf(row).credit = credit.unreadText;
  }
  rows_.push_back(row);
}

QString EntryRows::cell(int index, int column) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  const Texts* texts = textsOf(row);
  switch (column) {
    // texts is not null here: add() sets CodeAsText and makes the text block together.
    case 0: return row.flags & CodeAsText ? texts->code : QString::number(row.code);
    case 1: return dates_.shown[row.date];
    case 2:
      return QString::fromUtf8(descriptions_.constData() + row.description,
                               static_cast<qsizetype>(row.descriptionSize));
    case 3:
      if (row.flags & DebitRead) return format::formatAmount(row.debit, format::kListAmount);
      return texts ? texts->debit : QString();
    case 4:
      if (row.flags & CreditRead) return format::formatAmount(row.credit, format::kListAmount);
      return texts ? texts->credit : QString();
    default: return QString();
  }
}

std::optional<qint64> EntryRows::code(int index) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  if (row.flags & CodeAsText) return std::nullopt;
  return row.code;
}

bool EntryRows::sameEntry(int index, const EntryRows& other, int otherIndex) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  const Row& otherRow = other.rows_[static_cast<size_t>(otherIndex)];
  const auto description = [](const EntryRows& rows, const Row& of) {
    return QByteArrayView(rows.descriptions_.constData() + of.description,
                          static_cast<qsizetype>(of.descriptionSize));
  };
  const auto sameAmount = [](const EntryAmount& a, const EntryAmount& b) {
    // Two unread amounts both hold no value, so only their texts tell them apart.
    return a.amount == b.amount && a.unreadText == b.unreadText;
  };
  // Dates are compared by value, not by index, because each EntryRows numbers its dates in the
  // order it met them. Two rows without a whole-number key count as having the same key, so
  // EntryRemoval::remove compares only rows that have one.
  return code(index) == other.code(otherIndex) &&
         dates_.values[row.date] == other.dates_.values[otherRow.date] &&
         description(*this, row) == description(other, otherRow) &&
         sameAmount(debit(index), other.debit(otherIndex)) &&
         sameAmount(credit(index), other.credit(otherIndex));
}

EntryAmount EntryRows::debit(int index) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  if (row.flags & DebitRead) return {row.debit, QString()};
  const Texts* texts = textsOf(row);
  return {std::nullopt, texts ? texts->debit : QString()};
}

EntryAmount EntryRows::credit(int index) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  if (row.flags & CreditRead) return {row.credit, QString()};
  const Texts* texts = textsOf(row);
  return {std::nullopt, texts ? texts->credit : QString()};
}

// Sorts indexes instead of the dates, as rows refer to dates by index. Stored dates 2024/03/02 and
// 2024/03/01 give the order 1, 0 and the ranks 1, 0.
std::vector<quint32> EntryRows::dateRanks() const {
  const std::vector<ado::OrderedValue>& values = dates_.values;
  std::vector<quint32> byOrder(values.size());
  std::iota(byOrder.begin(), byOrder.end(), 0u);
  std::sort(byOrder.begin(), byOrder.end(),
            [&values](quint32 a, quint32 b) { return values[a] < values[b]; });
  std::vector<quint32> rank(values.size());
  // A value equal to the one before it takes the same rank, and the next different one takes its
  // own position: two equal values and a larger one get 0, 0, 2.
  for (size_t k = 0; k < byOrder.size(); ++k)
    rank[byOrder[k]] = k > 0 && values[byOrder[k]] == values[byOrder[k - 1]]
                           ? rank[byOrder[k - 1]]
                           : static_cast<quint32>(k);
  return rank;
}

// Moves rows in place along the cycles of the permutation, holding one row aside. For order 2, 0,
// 1, row 0 is held, row 2 goes to place 0, row 1 to place 2, and the held row to place 1. The
// order must name every row exactly once; with a repeated index such as 1, 1 the inner loop would
// not end. Descriptions and texts stay where they are, since each row carries its offsets along.
void EntryRows::reorder(const std::vector<quint32>& order) {
  std::vector<bool> placed(rows_.size(), false);
  for (size_t start = 0; start < rows_.size(); ++start) {
    if (placed[start] || order[start] == start) continue;
    const Row held = rows_[start];
    size_t to = start;
    for (;;) {
      placed[to] = true;
      const size_t from = order[to];
      if (from == start) {
        rows_[to] = held;
        break;
      }
      rows_[to] = rows_[from];
      to = from;
    }
  }
}

EntryRows EntryRows::withDateContaining(const QString& part) const {
  EntryRows kept;
  // All dates are copied, even those no kept row uses, so that the date indexes in the copied rows
  // stay valid.
  kept.dates_ = dates_;
  std::vector<bool> matches(dates_.stored.size());
  // Each distinct date is searched once, and the rows then only look up the answer.
  for (qsizetype k = 0; k < dates_.stored.size(); ++k)
    matches[static_cast<size_t>(k)] = dates_.stored[k].contains(part);
  for (const Row& row : rows_) {
    if (!matches[row.date]) continue;
    Row copy = row;
    // The description is appended to the new buffer, so its offset must be taken anew. The text
    // block below is renumbered for the same reason.
    copy.description = kept.descriptions_.size();
    kept.descriptions_.append(descriptions_.constData() + row.description,
                              static_cast<qsizetype>(row.descriptionSize));
    if (row.texts) {
      kept.texts_.push_back(texts_[row.texts - 1]);
      copy.texts = static_cast<quint32>(kept.texts_.size());
    }
    kept.rows_.push_back(copy);
  }
  return kept;
}

EntryRows readEntryRows(const EntryQuery& query) {
  // The rows are made in place: room for every entry of the table (which the engine counts
  // quickly) is set aside before the read, and what the read leaves unused is given back.
  EntryRows rows;
  rows.reserve(countEntries(EntryQuery()));
  readEntries(query, [&rows](const StoredEntry& entry) { rows.add(entry); });
  rows.squeeze();
  return rows;
}

QStringList entryDescriptions() {
  return database::firstSpellings(QStringLiteral("pagar"), QStringLiteral("descricao"));
}

std::optional<LoadedEntry> readEntry(qint64 code) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT rowid, origem, data, descricao, debito, credito FROM pagar WHERE ") +
          kEntryKey + QStringLiteral(" = ?"),
      {code});
  if (rows.eof()) return std::nullopt;
  // The entry holds texts for editing, while the row holds the values as stored, which updateEntry
  // later compares with the table.
  return LoadedEntry{Entry{rows.textAt(0, 1), rows.textAt(0, 2), rows.textAt(0, 3),
                           rows.textAt(0, 4), rows.textAt(0, 5)},
                     firstRow(rows, entryColumns())};
}

void addEntry(const Entry& entry) {
  database::connection().insert(QStringLiteral("pagar"), entryFields(entry));
}

void updateEntry(const ReadRow& read, const Entry& entry) {
  rewriteUnchanged(QStringLiteral("pagar"), entryColumns(), read, entryFields(entry));
}

// Members are initialised in the order they are declared, so the transaction is open before the
// entries are read below. What remove() compares is therefore still what the file holds when it
// deletes.
EntryRemoval::EntryRemoval(const EntryRows& listed, const std::vector<int>& rows)
    : connection_(database::sharedConnection()), transaction_(*connection_), listed_(listed) {
  // The entries are read by their keys, some hundreds to a statement, with the columns that a
  // list shows (in the order of EntryColumn; the others NULL).
  constexpr size_t kKeysPerRead = 500;
  QVariantList keys;
  const auto readKeys = [this, &keys] {
    // The last call may find nothing left: 1000 keys are read as two batches of 500 and then an
    // empty one, while 1200 leave 200 for it. An empty IN list would be a wasted read.
    if (keys.isEmpty()) return;
    QStringList marks(keys.size(), QStringLiteral("?"));
    connection_->read(QStringLiteral("SELECT ") + kEntryKey +
                          QStringLiteral(", data, NULL, descricao, debito, credito, NULL "
                                         "FROM pagar WHERE ") +
                          kEntryKey + QStringLiteral(" IN (") + marks.join(u',') + u')',
                      keys, [this](const ado::Row& row) {
                        // The engine may return the rows in another order than the keys, and
                        // returns none for a deleted entry, so each row found is filed under its
                        // key.
                        stored_.add(StoredEntry(row));
                        const int added = stored_.size() - 1;
                        if (const std::optional<qint64> code = stored_.code(added))
                          storedRows_.insert(*code, added);
                      });
    keys.clear();
  };
  stored_.reserve(static_cast<int>(rows.size()));
  for (const int row : rows) {
    // A row without a whole-number key is not read; remove() reports it as Failed.
    if (const std::optional<qint64> code = listed_.code(row)) keys << *code;
    if (static_cast<size_t>(keys.size()) == kKeysPerRead) readKeys();
  }
  readKeys();
}

EntryRemoval::Result EntryRemoval::remove(int row) {
  const std::optional<qint64> code = listed_.code(row);
  // No match among the rows read again means that the entry is gone, which counts as Changed just
  // as a different content does.
  const auto stored = code ? storedRows_.constFind(*code) : storedRows_.cend();
  if (code && (stored == storedRows_.cend() || !listed_.sameEntry(row, stored_, *stored)))
    return Result::Changed;
  const bool removed = skipOnError("delete one selected entry", [&] {
    // Thrown inside the step so that a missing key is logged and reported in the same way as a
    // failed DELETE.
    if (!code) throw ado::Error(SQLITE_MISMATCH, QStringLiteral("the entry's key is no number"));
    // A statement that fails is undone by the engine alone, the transaction going on.
    connection_->execute(
        QStringLiteral("DELETE FROM pagar WHERE ") + kEntryKey + QStringLiteral(" = ?"), {*code});
  });
  return removed ? Result::Removed : Result::Failed;
}

void EntryRemoval::commit() { transaction_.commit(); }

// ---- Accounts ----

ado::Recordset readAccounts() {
  // listedAccount reads these columns by position, with the rowid as column 3.
  return database::connection().query(
      QStringLiteral("SELECT banco, saldo, informacoes, rowid FROM banco ORDER BY rowid"));
}

ReadRow listedAccount(const ado::Recordset& accounts, int k) {
  // The values follow the order of accountColumns(), because deleteListedAccounts pairs the two by
  // position.
  return ReadRow{accounts.valueAt(k, 3).toLongLong(),
                 {accounts.valueAt(k, 0), accounts.valueAt(k, 1), accounts.valueAt(k, 2)}};
}

QStringList accountNames() {
  const ado::Recordset rows =
      database::connection().query(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"));
  QStringList names;
  for (int i = 0; i < rows.recordCount(); ++i) names << rows.textAt(i, 0);
  return names;
}

std::optional<LoadedAccount> readAccount(const QString& name) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT rowid, banco, saldo, informacoes FROM banco "
                     "WHERE banco = ? COLLATE CASELESS ORDER BY rowid LIMIT 1"),
      {name});
  if (rows.eof()) return std::nullopt;
  return LoadedAccount{Account{rows.textAt(0, 1), rows.textAt(0, 2), rows.textAt(0, 3)},
                       firstRow(rows, accountColumns())};
}

void addAccount(const Account& account) {
  database::connection().insert(QStringLiteral("banco"),
                                {{QStringLiteral("banco"), account.banco},
                                 {QStringLiteral("informacoes"), account.informacoes},
                                 {QStringLiteral("saldo"), account.saldo}});
}

void updateAccount(const ReadRow& read, const QString& informacoes,
                   const std::optional<QString>& saldo) {
  ado::FieldValues fields = {{QStringLiteral("informacoes"), informacoes}};
  // Without a balance the stored one stays as it is. It is still compared, so a balance changed
  // elsewhere meanwhile also stops a rewrite of the notes alone.
  if (saldo) fields.append({QStringLiteral("saldo"), *saldo});
  rewriteUnchanged(QStringLiteral("banco"), accountColumns(), read, fields);
}

bool deleteListedAccounts(const QString& name, const ListedAccounts& listed) {
  const std::shared_ptr<ado::Connection> connection = database::sharedConnection();
  ado::Transaction transaction(*connection);
  // The accounts the list showed under the name, as CASELESS compares names: case-folded.
  const QString folded = name.toCaseFolded();
  bool asListed = true;
  for (const ReadRow& account : listed) {
    const QVariant banco = account.values.value(0);
    // A NULL name is passed over, since it equals no name in SQL either.
    if (banco.isNull() || banco.toString().toCaseFolded() != folded) continue;
    QVariantList params;
    const QString condition =
        database::unchangedRow(account.rowid, accountColumns(), account.values, params);
    // Added last, because its placeholder follows those of unchangedRow in the statement.
    params << name;
    // No row deleted means that the account is gone or changed. The loop goes on, so the other
    // accounts of the name are still deleted.
    if (connection->execute(QStringLiteral("DELETE FROM banco WHERE ") + condition +
                                QStringLiteral(" AND banco = ? COLLATE CASELESS"),
                            params) == 0)
      asListed = false;
  }
  // What is left of the name is what the list never showed, or showed otherwise.
  const ado::Recordset left = connection->query(
      QStringLiteral("SELECT 1 FROM banco WHERE banco = ? COLLATE CASELESS LIMIT 1"), {name});
  if (!left.eof()) asListed = false;
  // Commits in either case. If the list showed "Caixa" and "CAIXA" and the second has changed
  // since, the first is deleted, the second stays and the result is false.
  transaction.commit();
  return asListed;
}

}  // namespace cashbookdata
