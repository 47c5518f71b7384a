/*
 * Describes the customer and supplier registers as ordered columns and builds their reads and
 * writes from that description, so one set of functions serves both. Values travel as plain lists
 * in column order, without names. A row that was read carries its rowid and values, and rewrite
 * and remove take it back to build a condition that holds only while the stored row is unchanged.
 * Everything goes through the shared database connection, which the windows reopen before they
 * call in.
 */
#include "app/registers/registers.h"

#include "app/core/database.h"
#include "platform/ado/connection.h"
#include "platform/format.h"

namespace registers {

namespace {

// Table and column names become part of the SQL text, since SQL parameters can stand only for
// values.
QString quoted(const QString& name) { return ado::Connection::quoted(name); }

ado::FieldValues fieldValues(const Table& table, const QStringList& values) {
  // Values meet their columns by position alone, so a list of another length is refused before
  // anything is written.
  if (values.size() != table.columns.size())
    throw ado::Error(0, QStringLiteral("a row of %1 needs %2 values, not %3")
                            .arg(table.name)
                            .arg(table.columns.size())
                            .arg(values.size()));
  ado::FieldValues fields;
  for (int i = 0; i < values.size(); ++i) fields.append({table.columns[i].name, values[i]});
  return fields;
}

}  // namespace

// Built on the first call and kept until the program ends, so windows can hold a reference to it.
// The order of the entries is shared by the SELECT, the list columns, the form fields and the
// saved values. The name must stay first: the empty-name test looks at the first field, and the
// removal question quotes the first column.
const Table& customers() {
  using enum ColumnKind;
  // column, kind, form field, heading, list width, report width
  static const Table table{QStringLiteral("cliente"),
                           {
                               {"cliente", Name, "txtnome", "Nome do cliente", 3511, 3511},
                               {"cpf", Text, "txtcpf", "CPF/CNPJ", 1440, 1640},
                               {"nascimento", Date, "txtnascimento", "Nascimento", 1440, 1640},
                               {"telefone", Text, "txttelefone", "Telefone", 1440, 1640},
                               {"cep", Text, "txtcep", "CEP", 1440, 1640},
                               {"estado", Text, "txtestado", "Estado", 1940, 1940},
                               {"cidade", Text, "txtcidade", "Cidade", 2840, 2940},
                               {"bairro", Text, "txtbairro", "Bairro", 3440, 3640},
                               {"endereco", Text, "txtendereco", "Endereço", 3440, 3640},
                               {"email", Text, "txtemail", "E-mail", 2440, 2640},
                               {"site", Text, "txtsite", "Site", 2940, 2940},
                           }};
  return table;
}

// The order differs from the customers' table: cep comes before telefone. No column is a Date, so
// the date test in the record form finds nothing to check.
const Table& suppliers() {
  using enum ColumnKind;
  // column, kind, form field, heading, list width, report width
  static const Table table{QStringLiteral("fornecedor"),
                           {
                               {"fornecedor", Name, "txtnome", "Fornecedor", 3511, 3511},
                               {"cpf", Text, "txtcpf", "CPF/CNPJ", 1440, 1640},
                               {"cep", Text, "txtcep", "CEP", 1440, 1640},
                               {"telefone", Text, "txttelefone", "Telefone", 1440, 1640},
                               {"estado", Text, "txtestado", "Estado", 1940, 1940},
                               {"cidade", Text, "txtcidade", "Cidade", 2840, 2940},
                               {"bairro", Text, "txtbairro", "Bairro", 3440, 3540},
                               {"endereco", Text, "txtendereco", "Endereço", 3440, 3640},
                               {"email", Text, "txtemail", "E-mail", 2440, 2840},
                               {"site", Text, "txtsite", "Site", 2940, 2940},
                               {"informacoes", Text, "txtinformacoes", "Informações", 2840, 2840},
                           }};
  return table;
}

QStringList Table::columnNames() const {
  QStringList names;
  for (const Column& column : columns) names << column.name;
  return names;
}

QString shownValue(const Column& column, const QVariant& stored) {
  const QString text = ado::fieldText(stored);
  return column.kind == ColumnKind::Date ? format::showStoredDate(text) : text;
}

// Strips only the space character, so tabs and line breaks stay. For "  ab " first stops at 2 and
// end at 4, which leaves "ab"; a text of blanks alone gives an empty one.
QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == u' ') ++first;
  while (end > first && text[end - 1] == u' ') --end;
  return text.mid(first, end - first);
}

// Trimming first keeps the stored form stable over repeated edits: "SP" and "SP  " both become "SP
// ". An empty field is stored as a single blank.
QString storedText(const QString& typed) { return trimBlanks(typed) + u' '; }

std::vector<Row> readAll(const Table& table) {
  QStringList columns;
  for (const Column& column : table.columns) columns << quoted(column.name);
  // Stepped through row by row: the rows are kept once, as the lists and reports take them.
  std::vector<Row> result;
  // The rowid is selected first, so value 0 is the rowid and value k belongs to table column k -
  // 1. Ordering by rowid gives the table order that the lists show.
  database::connection().read(
      QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
          .arg(columns.join(QStringLiteral(", ")), quoted(table.name)),
      {}, [&](const ado::Row& stored) {
        Row row;
        row.rowid = stored.value(0).toLongLong();
        for (int k = 1; k <= table.columns.size(); ++k) row.values << stored.value(k);
        result.push_back(std::move(row));
      });
  return result;
}

qint64 add(const Table& table, const QStringList& values) {
  return database::connection().insert(table.name, fieldValues(table, values));
}

void rewrite(const Table& table, const Row& read, const QStringList& values) {
  QVariantList params;
  // The condition comes from the values as read, while the fields written come from the new ones.
  // Building it also fills params, so it has to be complete before the update call.
  const QString condition =
      database::unchangedRow(read.rowid, table.columnNames(), read.values, params);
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
                 database::unchangedRow(row.rowid, table.columnNames(), row.values, params));
    // No row deleted means that this one is gone or has changed. With three rows and the second
    // one stale, the throw skips the third and the commit is never reached.
    if (connection.execute(sql, params) == 0) throw ado::Error::rowNotFound();
  }
  transaction.commit();
}

QStringList distinctValues(const Table& table, const QString& column) {
  // The column name is passed on bare, without the quoting done for the SQL built above.
  return database::firstSpellings(table.name, column);
}

}  // namespace registers
