#include "app/registers/registers.h"

#include "app/core/database.h"
#include "platform/ado/connection.h"

namespace registers {

namespace {

QString quoted(const QString& name) { return ado::Connection::quoted(name); }

ado::FieldValues fieldValues(const Table& table, const QStringList& values) {
  if (values.size() != table.columns.size())
    throw ado::Error(0, QStringLiteral("a row of %1 needs %2 values, not %3")
                            .arg(table.name)
                            .arg(table.columns.size())
                            .arg(values.size()));
  ado::FieldValues fields;
  for (int i = 0; i < values.size(); ++i) fields.append({table.columns[i], values[i]});
  return fields;
}

}  // namespace

const Table& customers() {
  static const Table table{
      QStringLiteral("cliente"),
      {QStringLiteral("cliente"), QStringLiteral("cpf"), QStringLiteral("nascimento"),
       QStringLiteral("telefone"), QStringLiteral("cep"), QStringLiteral("estado"),
       QStringLiteral("cidade"), QStringLiteral("bairro"), QStringLiteral("endereco"),
       QStringLiteral("email"), QStringLiteral("site")},
      QStringLiteral("nascimento")};
  return table;
}

const Table& suppliers() {
  static const Table table{
      QStringLiteral("fornecedor"),
      {QStringLiteral("fornecedor"), QStringLiteral("cpf"), QStringLiteral("cep"),
       QStringLiteral("telefone"), QStringLiteral("estado"), QStringLiteral("cidade"),
       QStringLiteral("bairro"), QStringLiteral("endereco"), QStringLiteral("email"),
       QStringLiteral("site"), QStringLiteral("informacoes")},
      QString()};
  return table;
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == u' ') ++first;
  while (end > first && text[end - 1] == u' ') --end;
  return text.mid(first, end - first);
}

QString storedText(const QString& typed) { return trimBlanks(typed) + u' '; }

std::vector<Row> readAll(const Table& table) {
  QStringList columns;
  for (const QString& column : table.columns) columns << quoted(column);
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT rowid AS row_id, %1 FROM %2 ORDER BY rowid")
          .arg(columns.join(QStringLiteral(", ")), quoted(table.name)));
  std::vector<Row> result;
  result.reserve(rows.recordCount());
  for (int i = 0; i < rows.recordCount(); ++i) {
    Row row;
    row.rowid = rows.valueAt(i, 0).toLongLong();
    for (int k = 1; k <= table.columns.size(); ++k) row.values << rows.valueAt(i, k);
    result.push_back(std::move(row));
  }
  return result;
}

qint64 add(const Table& table, const QStringList& values) {
  return database::connection().insert(table.name, fieldValues(table, values));
}

void rewrite(const Table& table, const Row& read, const QStringList& values) {
  QVariantList params;
  const QString condition = database::unchangedRow(read.rowid, table.columns, read.values, params);
  database::connection().update(table.name, fieldValues(table, values), condition, params);
}

void remove(const Table& table, const std::vector<Row>& rows) {
  ado::Connection& connection = database::connection();
  ado::Transaction transaction(connection);
  for (const Row& row : rows) {
    QVariantList params;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2")
            .arg(quoted(table.name),
                 database::unchangedRow(row.rowid, table.columns, row.values, params));
    if (connection.execute(sql, params) == 0) throw ado::Error::rowNotFound();
  }
  transaction.commit();
}

QStringList distinctValues(const Table& table, const QString& column) {
  // The bare column of a query with MIN() takes its value from the row that holds the minimum,
  // so each group gives the spelling stored first.
  const ado::Recordset rows = database::connection().query(
      QStringLiteral("SELECT %1 AS value, MIN(rowid) AS first_row FROM %2 WHERE %1 IS NOT NULL "
                     "GROUP BY %1 COLLATE CASELESS ORDER BY first_row")
          .arg(quoted(column), quoted(table.name)));
  QStringList values;
  for (int i = 0; i < rows.recordCount(); ++i) values << rows.textAt(i, 0);
  return values;
}

}  // namespace registers
