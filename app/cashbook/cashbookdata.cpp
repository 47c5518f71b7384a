#include "app/cashbook/cashbookdata.h"

#include "app/core/database.h"
#include "platform/format.h"
#include "platform/steps.h"

namespace cashbookdata {

namespace {

const QString kEntryKey = QStringLiteral("\"código\"");

// The condition of a selection, "" or " WHERE ..." with ? placeholders, and its parameters in
// order. Only fixed SQL text is built here; the day's patterns and the account name travel as
// parameters.
QString whereClause(const EntrySelection& selection) {
  QStringList conditions;
  switch (selection.period) {
    case Period::AllData:
      break;
    case Period::Today:
      conditions << QStringLiteral("data = ?");
      break;
    case Period::Last7Days:
    case Period::Last15Days:
      conditions << QStringLiteral("data BETWEEN ? AND ?");
      break;
    case Period::ThisMonth:
      conditions << QStringLiteral("data LIKE ? AND data LIKE ?");
      break;
    case Period::ThisYear:
      conditions << QStringLiteral("data LIKE ?");
      break;
  }
  // An entry stored without an account counts as one with an empty name.
  if (!selection.allAccounts)
    conditions << QStringLiteral("COALESCE(origem, '') = ? COLLATE CASELESS");
  if (conditions.isEmpty()) return QString();
  return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QVariantList parameters(const EntrySelection& selection) {
  QVariantList values;
  const QDate& day = selection.day;
  const QString year = QString::number(day.year()).rightJustified(4, u'0');
  switch (selection.period) {
    case Period::AllData:
      break;
    case Period::Today:
      values << format::storedDate(day);
      break;
    case Period::Last7Days:
      values << format::storedDate(day.addDays(-7)) << format::storedDate(day);
      break;
    case Period::Last15Days:
      values << format::storedDate(day.addDays(-15)) << format::storedDate(day);
      break;
    case Period::ThisMonth:
      values << QStringLiteral("%/") + QString::number(day.month()).rightJustified(2, u'0') +
                    QStringLiteral("/%")
             << QStringLiteral("%") + year + QStringLiteral("/%");
      break;
    case Period::ThisYear:
      values << QStringLiteral("%") + year + QStringLiteral("/%");
      break;
  }
  if (!selection.allAccounts) values << selection.account;
  return values;
}

ado::FieldValues entryFields(const Entry& entry) {
  return {
      {QStringLiteral("origem"), entry.origem},   {QStringLiteral("data"), entry.data},
      {QStringLiteral("descricao"), entry.descricao}, {QStringLiteral("debito"), entry.debito},
      {QStringLiteral("credito"), entry.credito},
  };
}

// The rowid of the first account of a name; ado::Error (isRowNotFound) when there is none.
QVariant firstAccountRow(const QString& name) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT rowid FROM banco WHERE banco = ? COLLATE CASELESS "
                     "ORDER BY rowid LIMIT 1"),
      {name});
  if (rows.eof()) throw ado::Error::rowNotFound();
  return rows.value(QStringLiteral("rowid"));
}

}  // namespace

// ---- Entries ----

void readEntries(const EntrySelection& selection,
                 const std::function<void(const ado::Row&)>& eachEntry) {
  database::connection().read(
      QStringLiteral("SELECT \"código\", data, id, descricao, debito, credito, origem "
                     "FROM pagar") +
          whereClause(selection) + QStringLiteral(" ORDER BY rowid"),
      parameters(selection), eachEntry);
}

int countEntries(const EntrySelection& selection) {
  return database::connection()
      .query(QStringLiteral("SELECT count(*) FROM pagar") + whereClause(selection),
             parameters(selection))
      .valueAt(0, 0)
      .toInt();
}

void readEntryAmounts(const std::optional<QString>& account,
                      const std::function<void(const ado::Row&)>& eachEntry) {
  if (!account) {
    database::connection().read(
        QStringLiteral("SELECT origem, debito, credito FROM pagar ORDER BY rowid"), {},
        eachEntry);
    return;
  }
  database::connection().read(
      QStringLiteral("SELECT origem, debito, credito FROM pagar "
                     "WHERE COALESCE(origem, '') = ? COLLATE CASELESS ORDER BY rowid"),
      {*account}, eachEntry);
}

QStringList entryDescriptions() {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT DISTINCT descricao COLLATE CASELESS AS descricao FROM pagar "
                     "WHERE descricao IS NOT NULL"));
  QStringList descriptions;
  for (int i = 0; i < rows.recordCount(); ++i) descriptions << rows.textAt(i, 0);
  return descriptions;
}

std::optional<Entry> readEntry(qint64 code) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT origem, data, descricao, debito, credito FROM pagar WHERE ") +
          kEntryKey + QStringLiteral(" = ?"),
      {code});
  if (rows.eof()) return std::nullopt;
  return Entry{rows.text(QStringLiteral("origem")), rows.text(QStringLiteral("data")),
               rows.text(QStringLiteral("descricao")), rows.text(QStringLiteral("debito")),
               rows.text(QStringLiteral("credito"))};
}

void addEntry(const Entry& entry) {
  database::connection().insert(QStringLiteral("pagar"), entryFields(entry));
}

void updateEntry(qint64 code, const Entry& entry) {
  database::connection().update(QStringLiteral("pagar"), entryFields(entry),
                                kEntryKey + QStringLiteral(" = ?"), {code});
}

EntryRemoval::EntryRemoval()
    : connection_(database::sharedConnection()), transaction_(*connection_) {}

bool EntryRemoval::remove(qint64 code) {
  return skipOnError("delete one selected entry", [&] {
    ado::Savepoint point(*connection_);
    connection_->execute(QStringLiteral("DELETE FROM pagar WHERE ") + kEntryKey +
                            QStringLiteral(" = ?"),
                        {code});
    point.release();
  });
}

void EntryRemoval::commit() { transaction_.commit(); }

// ---- Accounts ----

ado::Recordset readAccounts() {
  return database::connection().query(
      QStringLiteral("SELECT banco, saldo, informacoes FROM banco ORDER BY rowid"));
}

QStringList accountNames() {
  const ado::Recordset rows =
      database::connection().query(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"));
  QStringList names;
  for (int i = 0; i < rows.recordCount(); ++i) names << rows.textAt(i, 0);
  return names;
}

std::optional<Account> readAccount(const QString& name) {
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT banco, saldo, informacoes FROM banco "
                     "WHERE banco = ? COLLATE CASELESS ORDER BY rowid LIMIT 1"),
      {name});
  if (rows.eof()) return std::nullopt;
  return Account{rows.text(QStringLiteral("banco")), rows.text(QStringLiteral("saldo")),
                 rows.text(QStringLiteral("informacoes"))};
}

void addAccount(const Account& account) {
  database::connection().insert(QStringLiteral("banco"),
                                {{QStringLiteral("banco"), account.banco},
                                 {QStringLiteral("informacoes"), account.informacoes},
                                 {QStringLiteral("saldo"), account.saldo}});
}

void updateAccount(const QString& name, const QString& informacoes,
                   const std::optional<QString>& saldo) {
  ado::Connection& connection = database::connection();
  ado::Transaction transaction(connection);
  // A name stored twice is edited in its first row only.
  const QVariant row = firstAccountRow(name);
  ado::FieldValues fields = {{QStringLiteral("informacoes"), informacoes}};
  if (saldo) fields.append({QStringLiteral("saldo"), *saldo});
  connection.update(QStringLiteral("banco"), fields, QStringLiteral("rowid = ?"), {row});
  transaction.commit();
}

void deleteAccounts(const QString& name) {
  database::connection().execute(
      QStringLiteral("DELETE FROM banco WHERE banco = ? COLLATE CASELESS"), {name});
}

}  // namespace cashbookdata
