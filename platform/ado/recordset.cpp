/*
 * Serves a query result from memory: the cells lie in one flat list, row after row, and a cursor
 * index marks the current row. Reads by name first turn the name into a field index, then go
 * through cell(), which checks both indexes before touching the list. Failed moves and reads throw
 * Error with SQLITE_MISUSE and leave the cursor where it was.
 */
#include "platform/ado/recordset.h"

#include <sqlcipher/sqlite3.h>

#include "platform/ado/error.h"

namespace ado {

namespace {

[[noreturn]] void noCurrentRecord() { throw Error(SQLITE_MISUSE, descriptions::noCurrentRecord()); }

}  // namespace

QString fieldText(const QVariant& value) {
  if (value.isNull()) return QString(QStringLiteral(""));
  if (value.typeId() == QMetaType::QByteArray) return QString::fromUtf8(value.toByteArray());
  return value.toString();
}

// The division rounds down, so cells of an incomplete last row are not counted: 7 cells over 3
// fields give 2 rows.
Recordset::Recordset(QStringList fields, QVariantList cells)
    : fields_(std::move(fields)),
      cells_(std::move(cells)),
      rowCount_(fields_.isEmpty() ? 0 : static_cast<int>(cells_.size() / fields_.size())) {}

void Recordset::moveFirst() {
  if (rowCount_ == 0) noCurrentRecord();
  position_ = 0;
}

void Recordset::moveLast() {
  if (rowCount_ == 0) noCurrentRecord();
  position_ = rowCount_ - 1;
}

// From -1 this steps onto row 0; from the last row it steps to rowCount_, where eof() holds and a
// further call throws.
void Recordset::moveNext() {
  if (eof()) noCurrentRecord();
  ++position_;
}

void Recordset::movePrevious() {
  if (bof()) noCurrentRecord();
  --position_;
}

// When names repeat, the first match wins; later ones are reachable only by index.
int Recordset::fieldIndex(const QString& field) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int Recordset::requireField(const QString& field) const {
  const int index = fieldIndex(field);
  if (index < 0) throw Error(SQLITE_MISUSE, descriptions::fieldNotFound());
  return index;
}

const QVariant& Recordset::cell(int row, int field) const {
  if (row < 0 || row >= rowCount_) noCurrentRecord();
  if (field < 0 || field >= fields_.size())
    throw Error(SQLITE_MISUSE, descriptions::fieldNotFound());
  // With 3 fields, row 2 and field 1 give 2 * 3 + 1 = 7.
  return cells_[static_cast<qsizetype>(row) * fields_.size() + field];
}

QVariant Recordset::value(const QString& field) const {
  // Looked up before the cursor is checked, so an unknown field is reported as such even without a
  // current row.
  const int index = requireField(field);
  if (bof() || eof()) noCurrentRecord();
  return cell(position_, index);
}

QString Recordset::text(const QString& field) const { return fieldText(value(field)); }

QVariant Recordset::valueAt(int row, const QString& field) const {
  return cell(row, requireField(field));
}

QString Recordset::textAt(int row, const QString& field) const {
  return fieldText(cell(row, requireField(field)));
}

QVariant Recordset::valueAt(int row, int field) const { return cell(row, field); }

QString Recordset::textAt(int row, int field) const { return fieldText(cell(row, field)); }

}  // namespace ado
