#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"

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

// The columns of the rows that readEntries hands over, by index.
enum EntryColumn { kEntryCode, kEntryDate, kEntryId, kEntryDescription, kEntryDebit,
                   kEntryCredit, kEntryAccount };

// The selected entries in table order, each handed to `eachEntry` as it is read, with the
// columns of EntryColumn ("código", data, id, descricao, debito, credito, origem). The entries
// list puts them in its own order (by `data`, then `id`).
void readEntries(const EntrySelection& selection,
                 const std::function<void(const ado::Row&)>& eachEntry);

// The number of entries that `selection` selects.
int countEntries(const EntrySelection& selection);

// `origem`, `debito` and `credito` (columns 0 to 2) of every entry, or of the entries of one
// account name, in table order, each handed to `eachEntry` as it is read.
void readEntryAmounts(const std::optional<QString>& account,
                      const std::function<void(const ado::Row&)>& eachEntry);

// The descriptions already used, each letter-case variant once.
QStringList entryDescriptions();

// One entry as it is stored.
struct Entry {
  QString origem;
  QString data;
  QString descricao;
  QString debito;
  QString credito;
};

// The entry with the key `code`; none when there is no such entry.
std::optional<Entry> readEntry(qint64 code);

// Stores a new entry; the database gives it its key.
void addEntry(const Entry& entry);

// Rewrites the entry with the key `code`; throws ado::Error (isRowNotFound) when it is gone.
void updateEntry(qint64 code, const Entry& entry);

// Deletes entries one at a time inside one transaction: an entry whose deletion fails stays,
// the others go, and a crash leaves the file as it was before. Nothing is kept unless
// commit() is called.
class EntryRemoval {
 public:
  EntryRemoval();

  // Deletes the entry with the key `code`; false when that failed (the failure is logged).
  bool remove(qint64 code);
  void commit();

 private:
  std::shared_ptr<ado::Connection> connection_;
  ado::Transaction transaction_;
};

// ---- Accounts ----

// One account as it is stored.
struct Account {
  QString banco;
  QString saldo;
  QString informacoes;
};

// Every account in table order, with the fields banco, saldo and informacoes.
ado::Recordset readAccounts();

// The name of every account, in table order.
QStringList accountNames();

// The first account (in table order) with the name `name`; none when there is none.
std::optional<Account> readAccount(const QString& name);

// Stores a new account. A second account of an existing name is accepted.
void addAccount(const Account& account);

// Rewrites the notes, and the opening balance when one is given, of the first account with
// the name `name`; throws ado::Error (isRowNotFound) when there is none.
void updateAccount(const QString& name, const QString& informacoes,
                   const std::optional<QString>& saldo);

// Deletes every account with the name `name`. Its entries stay.
void deleteAccounts(const QString& name);

}  // namespace cashbookdata
