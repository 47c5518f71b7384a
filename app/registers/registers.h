#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// The registers of customers and suppliers: their tables, the stored form of their texts, and
// every query that the register windows run. Each call works on the open data file
// (database::connection()) and throws ado::Error when it fails.
namespace registers {

// How a register keeps and shows the values of one of its columns.
enum class ColumnKind {
  Name,  // the register's name: stored exactly as typed, shown as stored
  Date,  // a day: typed in a date field, stored "yyyy/mm/dd", shown "dd/mm/yyyy"
  Text,  // any other text: stored as storedText() gives it, listed with one more blank
};

// One column of a register and all that the windows need of it: the record form's field that
// types it (its object name), its heading, and its widths in twips in the register's list
// window and in the report viewer.
struct Column {
  QString name;
  ColumnKind kind;
  QString field;
  QString heading;
  int listWidth;
  int reportWidth;
};

// One register table: its name and its columns in the order the windows show them, the name
// column first. The list window, the record form's writes and the report read the columns from
// here, so a new column is named here, in the schema and in the record form's definition.
struct Table {
  QString name;
  QList<Column> columns;

  QStringList columnNames() const;
};

const Table& customers();  // cliente
const Table& suppliers();  // fornecedor

// A stored value as the register's lists show it: a date as "dd/mm/yyyy", any other value as
// stored, a NULL as "". The list window adds one blank to a text column's value.
QString shownValue(const Column& column, const QVariant& stored);

// The text with the blanks (U+0020) at both ends removed; tabs, line breaks and other spaces
// stay where they are.
QString trimBlanks(const QString& text);

// How a register stores a text column other than the name and the date: trimmed of blanks, with
// one blank appended (an empty field is stored as one blank).
QString storedText(const QString& typed);

// A stored row as it was read: its identity and its values in the table's column order, as
// stored (a NULL is an invalid QVariant).
//
// The engine gives a freed rowid to the next new row, so the identity alone may name another
// row by the time it is written: a rewrite or a removal reaches the row only while it still
// holds every value read, and throws ado::Error::rowNotFound() otherwise, writing nothing.
struct Row {
  qint64 rowid = 0;
  QVariantList values;
};

// Every row of the table, in table order.
std::vector<Row> readAll(const Table& table);

// Appends one row; `values` are in the table's column order and already in their stored forms.
// Returns the new row's identity.
qint64 add(const Table& table, const QStringList& values);

// Rewrites every column of the row `read` (see Row). A row that is gone or holds other values
// now is an error: nothing is written.
void rewrite(const Table& table, const Row& read, const QStringList& values);

// Deletes the rows as they were read (see Row): all of them or, when one is gone or holds other
// values now, or a deletion fails, none.
void remove(const Table& table, const std::vector<Row>& rows);

// The values stored in one column, each once, in the order they were first stored; values that
// differ only in letter case count as one (the first stored spelling). NULLs are left out.
QStringList distinctValues(const Table& table, const QString& column);

}  // namespace registers
