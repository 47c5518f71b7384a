#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/currency.h"

// The cash book's data: every query and write of the tables `pagar` (one row per movement:
// `origem` names its account, `data` is "yyyy/mm/dd", `debito` and `credito` are amounts written
// "#,##0.00") and `banco` (one row per account: `banco` the name, `saldo` the opening balance,
// `informacoes` the notes), on the open connection (database::connection(), which throws
// ado::Error when no data file is open). Every text reaches SQL as a bound parameter; names are
// compared with the CASELESS collation (letter case ignored, accents counting); "table order"
// is the order of insertion. Every function throws ado::Error when the database fails.
namespace cashbookdata {

// ---- Entries ----

// The six periods of the entries list, in the order of its period box's items.
enum class Period { AllData, Today, Last7Days, Last15Days, ThisMonth, ThisYear };

// What one load of the entries list selects: a period computed for one day, and either every
// account or the entries of one account name. An empty name selects the entries without one.
struct EntrySelection {
  Period period = Period::AllData;
  QDate day;  // "today" when the period was computed
  bool allAccounts = true;
  QString account;  // used when !allAccounts

  friend bool operator==(const EntrySelection&, const EntrySelection&) = default;
};

// ---- Reading entries ----

// Which entries a read selects, and in what order. Dates are compared as the stored texts, so
// an entry whose date is written otherwise is never refused, only left out of a period.
struct EntryQuery {
  enum class Dates {
    All,         // every entry
    On,          // `data` equals values[0]
    Between,     // `data` from values[0] to values[1], both included
    Containing,  // `data` contains each of `values` anywhere; every character stands for itself
  };
  enum class Order {
    Table,           // table order
    DateAscending,   // by `data`, entries of one date in table order
    DateDescending,  // by `data` turned round, entries of one date in table order
  };

  Dates dates = Dates::All;
  QStringList values;
  // Only the entries of this account name, matched ignoring letter case (an entry stored
  // without one counts as one with an empty name); every account when none.
  std::optional<QString> account;
  Order order = Order::Table;
  // A read that sums amounts by account takes only `origem`, `debito` and `credito`; the other
  // columns then read as NULL, which spares a long read the work of reading them.
  bool amountsOnly = false;
};

// The query of an entries list's selection, in table order.
EntryQuery entryQuery(const EntrySelection& selection);

// The columns of an entry as a read hands it over, by index.
enum EntryColumn { kEntryCode, kEntryDate, kEntryId, kEntryDescription, kEntryDebit,
                   kEntryCredit, kEntryAccount };

// A stored debit or credit as it was read: the amount when its text reads as one; otherwise
// none, and the text itself, which a list cell shows unchanged (empty for an empty text or
// NULL).
struct EntryAmount {
  std::optional<currency::Currency> amount;
  QString unreadText;
};

// One entry as a read steps to it: its columns (EntryColumn: "código", data, id, descricao,
// debito, credito, origem) as the engine holds them, good only during the call that hands it
// over, and its debit and credit read once.
class StoredEntry {
 public:
  explicit StoredEntry(const ado::Row& row);

  ado::Row::Raw raw(EntryColumn column) const { return row_.raw(column); }
  QString text(EntryColumn column) const { return row_.text(column); }
  // The account name's text in UTF-8 (NULL as empty); when it is stored as text, it is read
  // where the engine holds it, and is good only during the call as well.
  QByteArray accountName() const;
  const EntryAmount& debit() const { return debit_; }
  const EntryAmount& credit() const { return credit_; }

 private:
  const ado::Row& row_;
  EntryAmount debit_;
  EntryAmount credit_;
};

// The entries that `query` selects, each handed to `eachEntry` as the engine steps to it;
// nothing stays open once the call returns, also when `eachEntry` throws.
void readEntries(const EntryQuery& query, const std::function<void(const StoredEntry&)>& eachEntry);

// The number of entries that `query` selects.
int countEntries(const EntryQuery& query);

// Entries as a read handed them over, kept compactly for lists of many rows: each one's key,
// its date (every date the rows hold kept once), its description and its debit and credit as
// read, in the order they were added. The cells that every list of entries shows are written
// when they are read.
class EntryRows {
 public:
  // Sets aside room for `rows` rows and their descriptions at a usual length, so that a long
  // read makes its rows in place; squeeze() gives back what the read left unused.
  void reserve(int rows);
  void squeeze();
  void add(const StoredEntry& entry);
  int size() const { return static_cast<int>(rows_.size()); }

  // A cell of the row (from 0): "código" (column 0); the date shown "dd/mm/yyyy", or as stored
  // when it is no stored date (1); the description (2); the debit and the credit (3 and 4),
  // "##,##0.00" when they read as amounts and as stored otherwise. Empty for other columns.
  QString cell(int row, int column) const;

  // The debit and credit of the row, as they were read.
  EntryAmount debit(int row) const;
  EntryAmount credit(int row) const;

  // The row's date as an index among the dates the rows hold (equal dates share it), and each
  // such date's rank in the engine's order of a column (NULL first, then numbers, texts and
  // blobs), by index; equal dates share their rank.
  quint32 dateIndex(int row) const { return rows_[static_cast<size_t>(row)].date; }
  std::vector<quint32> dateRanks() const;

  // Moves every row to its place: the row at order[k] goes to k.
  void reorder(const std::vector<quint32>& order);

  // The rows whose date, as text, contains `part`, in their order.
  EntryRows withDateContaining(const QString& part) const;

  // The row's key when it is a whole number, as every stored key is; none otherwise.
  std::optional<qint64> code(int row) const;

  // Whether the row holds what the row `otherRow` of `other` holds: the same key, the same date
  // and description as stored, and the same debit and credit as read (the same amounts, or the
  // same texts that read as none).
  bool sameEntry(int row, const EntryRows& other, int otherRow) const;

 private:
  enum Flag : quint8 {
    DebitRead = 1,   // the stored debit reads as an amount
    CreditRead = 2,  // the stored credit reads as an amount
    CodeAsText = 4,  // "código" is not a whole number: its text is kept
  };
  struct Row {
    qint64 code = 0;
    currency::Currency debit, credit;  // zero when unread
    qint64 description = 0;            // where its text begins in descriptions_
    quint32 descriptionSize = 0;       // its size there
    quint32 date = 0;                  // index into the dates
    quint32 texts = 0;                 // 1 + index into texts_ when a cell keeps a stored text
    quint8 flags = 0;
  };
  // The cells kept as stored texts, for the few rows that need them.
  struct Texts {
    QString code, debit, credit;
  };
  // Each date once: its text as stored and as shown, and its value as the engine orders it. A
  // date in the stored form "yyyy/mm/dd" is found by its number, any other text by its bytes,
  // and a value that is no text by its type and bytes.
  struct Dates {
    quint32 indexOf(const StoredEntry& entry);
    quint32 add(const ado::Row::Raw& raw, const QString& stored);

    QStringList stored, shown;
    std::vector<ado::OrderedValue> values;
    QHash<int, quint32> byNumber;
    QHash<QByteArray, quint32> byText;
    QHash<QByteArray, quint32> byOther;
  };

  Texts& textsOf(Row& row);
  const Texts* textsOf(const Row& row) const;

  std::vector<Row> rows_;
  QByteArray descriptions_;  // every row's description as stored (UTF-8), one after the other
  std::vector<Texts> texts_;
  Dates dates_;
};

// The entries that `query` selects, kept as rows.
EntryRows readEntryRows(const EntryQuery& query);

// The descriptions already used, in table order, each once (letter case ignored, accents
// counting) under the spelling of its first row.
QStringList entryDescriptions();

// One entry as it is stored.
struct Entry {
  QString origem;
  QString data;
  QString descricao;
  QString debito;
  QString credito;
};

// A row as an editor read it: its rowid and the values of every column the editor loaded, as
// stored (a NULL is an invalid QVariant). A rewrite goes through only while the row still holds
// each of them, in one statement; when the row is gone, or another copy of the program changed
// any of them meanwhile, it throws ado::Error::rowNotFound() and writes nothing.
struct ReadRow {
  qint64 rowid = 0;
  QVariantList values;
};

// An entry as the entry window loads it for an edit: its values, and its row as read.
struct LoadedEntry {
  Entry entry;
  ReadRow row;
};

// The entry with the key `code`; none when there is no such entry.
std::optional<LoadedEntry> readEntry(qint64 code);

// Stores a new entry; the database gives it its key.
void addEntry(const Entry& entry);

// Rewrites the entry `read` (as readEntry gave it) with `entry` (see ReadRow).
void updateEntry(const ReadRow& read, const Entry& entry);

// Deletes entries that a list shows, one at a time inside one transaction, each only while it
// still holds what the list shows of it: an entry that another copy of the program changed or
// removed since the list read it, or whose key now names another movement (after a restored
// backup), stays as it is stored. An entry whose deletion fails stays, the others go, and a
// crash leaves the file as it was before. Nothing is kept unless commit() is called.
class EntryRemoval {
 public:
  // Holds the data file for writing, and reads the entries of the rows `rows` (from 0) of
  // `listed` as they are stored now. `listed` must outlive the removal.
  EntryRemoval(const EntryRows& listed, const std::vector<int>& rows);

  enum class Result { Removed, Changed, Failed };
  // Deletes the entry of the row `row` of the list, one of those given, while it is stored as
  // the list shows it (Changed when it is not, or is gone). Failed when the deletion failed or
  // the row has no whole-number key (the failure is logged).
  Result remove(int row);
  void commit();

 private:
  std::shared_ptr<ado::Connection> connection_;
  ado::Transaction transaction_;
  const EntryRows& listed_;
  EntryRows stored_;
  QHash<qint64, int> storedRows_;  // by key, the row of `stored_` that holds it
};

// ---- Accounts ----

// One account as it is stored.
struct Account {
  QString banco;
  QString saldo;
  QString informacoes;
};

// Every account in table order, with the fields banco, saldo and informacoes, and its rowid.
ado::Recordset readAccounts();

// The name of every account, in table order.
QStringList accountNames();

// An account as the account editor loads it: its values, and its row as read.
struct LoadedAccount {
  Account account;
  ReadRow row;
};

// The first account (in table order) with the name `name`; none when there is none.
std::optional<LoadedAccount> readAccount(const QString& name);

// Stores a new account. A second account of an existing name is accepted.
void addAccount(const Account& account);

// Rewrites the notes, and the opening balance when one is given, of the account `read` (as
// readAccount gave it; see ReadRow). Its name is never rewritten.
void updateAccount(const ReadRow& read, const QString& informacoes,
                   const std::optional<QString>& saldo);

// The accounts as a list read them, in its order: each one's row (ReadRow: the rowid, then
// banco, saldo and informacoes as stored).
using ListedAccounts = std::vector<ReadRow>;

// The row `k` of readAccounts() as a list keeps it.
ReadRow listedAccount(const ado::Recordset& accounts, int k);

// Deletes the account `name` that a list showed, with every other account the list showed
// under that name in another letter case, in one transaction; their entries stay. Each goes
// only while the data file still holds it as the list read it (`listed`). False when the data
// file holds the name otherwise than the list showed it: one of those accounts is gone or
// changed since the list read it, or the file holds an account of the name that the list never
// showed; such accounts stay as they are stored.
bool deleteListedAccounts(const QString& name, const ListedAccounts& listed);

}  // namespace cashbookdata
