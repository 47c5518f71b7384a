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

// One register table: its name, its columns in the order the windows show them (the name
// column first), and the column that holds a date ("yyyy/mm/dd"), if any.
struct Table {
  QString name;
  QStringList columns;
  QString dateColumn;
};

const Table& customers();  // cliente
const Table& suppliers();  // fornecedor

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
