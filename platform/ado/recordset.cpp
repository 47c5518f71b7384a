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

Recordset::Recordset(QStringList fields, QList<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {}

void Recordset::moveFirst() {
  if (rows_.isEmpty()) noCurrentRecord();
  position_ = 0;
}

void Recordset::moveLast() {
  if (rows_.isEmpty()) noCurrentRecord();
  position_ = static_cast<int>(rows_.size()) - 1;
}

void Recordset::moveNext() {
  if (eof()) noCurrentRecord();
  ++position_;
}

void Recordset::movePrevious() {
  if (bof()) noCurrentRecord();
  --position_;
}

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

QVariant Recordset::value(const QString& field) const {
  const int index = requireField(field);
  if (bof() || eof()) noCurrentRecord();
  return rows_[position_][index];
}

QString Recordset::text(const QString& field) const { return fieldText(value(field)); }

QVariant Recordset::valueAt(int row, const QString& field) const {
  const int index = requireField(field);
  if (row < 0 || row >= rows_.size()) noCurrentRecord();
  return rows_[row][index];
}

QString Recordset::textAt(int row, const QString& field) const {
  return fieldText(valueAt(row, field));
}

}  // namespace ado
