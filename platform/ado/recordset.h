#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ado {

// The rows of one query, read completely when the query runs: nothing stays open on the
// connection. A cursor walks the rows as the program expects of a recordset: after the query
// the first row is current; bof() is true before the first row, eof() after the last, and both
// are true when there are no rows. Fields are found by name ignoring letter case; a NULL reads
// as an invalid QVariant, and as "" through text().
class Recordset {
 public:
  Recordset() = default;
  // `cells` holds the rows one after the other, each with one value per field.
  Recordset(QStringList fields, QVariantList cells);

  bool bof() const { return rowCount_ == 0 || position_ < 0; }
  bool eof() const { return rowCount_ == 0 || position_ >= rowCount_; }
  int recordCount() const { return rowCount_; }

  // moveFirst and moveLast throw ado::Error on an empty recordset; moveNext at eof() and
  // movePrevious at bof() throw as well.
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();

  // The current row's field; throws ado::Error when there is no current row or no such field.
  QVariant value(const QString& field) const;
  QString text(const QString& field) const;

  // Any row by its index (0 to recordCount() - 1), without moving the cursor.
  QVariant valueAt(int row, const QString& field) const;
  QString textAt(int row, const QString& field) const;
  // The same by the field's index (from fieldIndex()), for loops over many rows.
  QVariant valueAt(int row, int field) const;
  QString textAt(int row, int field) const;

  const QStringList& fields() const { return fields_; }
  // The index of the field, or -1.
  int fieldIndex(const QString& field) const;
  // The cursor's position: the current row's index, -1 at bof(), recordCount() at eof().
  int position() const { return position_; }

 private:
  int requireField(const QString& field) const;
  const QVariant& cell(int row, int field) const;

  QStringList fields_;
  QVariantList cells_;
  int rowCount_ = 0;
  int position_ = 0;
};

// The text form of a field value: NULL is "".
QString fieldText(const QVariant& value);

}  // namespace ado
