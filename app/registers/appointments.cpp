#include "app/registers/appointments.h"

#include "app/core/database.h"
#include "platform/ado/connection.h"

namespace appointments {

namespace {

const QString kListColumns =
    QStringLiteral("SELECT rowid AS id, data, hora, titulo, local FROM compromisso ");

QList<Appointment> listed(const QString& where, const QVariantList& params = {}) {
  const ado::Recordset rows = database::connection().query(
      kListColumns + where + QStringLiteral(" ORDER BY rowid"), params);
  const int id = rows.fieldIndex(QStringLiteral("id"));
  const int data = rows.fieldIndex(QStringLiteral("data"));
  const int hora = rows.fieldIndex(QStringLiteral("hora"));
  const int titulo = rows.fieldIndex(QStringLiteral("titulo"));
  const int local = rows.fieldIndex(QStringLiteral("local"));
  QList<Appointment> result;
  result.reserve(rows.recordCount());
  for (int i = 0; i < rows.recordCount(); ++i) {
    Appointment appointment;
    appointment.id = rows.valueAt(i, id).toLongLong();
    appointment.data = rows.textAt(i, data);
    appointment.hora = rows.textAt(i, hora);
    appointment.titulo = rows.textAt(i, titulo);
    appointment.local = rows.textAt(i, local);
    appointment.stored = {rows.valueAt(i, data), rows.valueAt(i, hora), rows.valueAt(i, titulo),
                          rows.valueAt(i, local)};
    result.append(std::move(appointment));
  }
  return result;
}

// The columns an appointment is read with, in the order of Appointment::stored: the listed
// ones, then the description, which only find() reads.
const QStringList& storedColumns() {
  static const QStringList columns{QStringLiteral("data"), QStringLiteral("hora"),
                                   QStringLiteral("titulo"), QStringLiteral("local"),
                                   QStringLiteral("descricao")};
  return columns;
}

// The row `read` while every column it was read with still holds what was read: the listed
// columns for a list row, every column for an appointment that find() read.
QString sameRow(const Appointment& read, QVariantList& params) {
  return database::unchangedRow(read.id, storedColumns().mid(0, read.stored.size()), read.stored,
                                params);
}

}  // namespace

QList<Appointment> all() { return listed(QString()); }

QList<Appointment> between(const QString& first, const QString& last) {
  return listed(QStringLiteral("WHERE data BETWEEN ?1 AND ?2"), {first, last});
}

QList<Appointment> onDay(const QString& storedDate) {
  return listed(QStringLiteral("WHERE data = ?1"), {storedDate});
}

QList<Appointment> inMonth(int month) {
  // "/05/" can only be the month of a "yyyy/mm/dd" text; the year is not looked at.
  const QString pattern = QStringLiteral("%/%1/%").arg(month, 2, 10, QLatin1Char('0'));
  return listed(QStringLiteral("WHERE data LIKE ?1"), {pattern});
}

std::optional<Appointment> find(const Appointment& listed) {
  QVariantList params;
  const QString condition = sameRow(listed, params);
  const ado::Recordset row = database::connection().query(
      QStringLiteral("SELECT descricao FROM compromisso WHERE ") + condition, params);
  if (row.recordCount() == 0) return std::nullopt;
  // The other columns hold what the list read.
  Appointment found = listed;
  found.descricao = row.textAt(0, 0);
  found.stored.append(row.valueAt(0, 0));
  return found;
}

qint64 add(const Appointment& appointment) {
  return database::connection().insert(QStringLiteral("compromisso"),
                                       {{QStringLiteral("data"), appointment.data},
                                        {QStringLiteral("hora"), appointment.hora},
                                        {QStringLiteral("Titulo"), appointment.titulo},
                                        {QStringLiteral("local"), appointment.local},
                                        {QStringLiteral("descricao"), appointment.descricao}});
}

void update(const Appointment& read, const Appointment& changed) {
  // The form shows every column, the description too: a change to any of them since find()
  // read it stops the rewrite.
  QVariantList params;
  const QString condition =
      database::unchangedRow(read.id, storedColumns(), read.stored, params);
  database::connection().update(QStringLiteral("compromisso"),
                                {{QStringLiteral("data"), changed.data},
                                 {QStringLiteral("hora"), changed.hora},
                                 {QStringLiteral("local"), changed.local},
                                 {QStringLiteral("descricao"), changed.descricao}},
                                condition, params);
}

void remove(const Appointment& listed) {
  QVariantList params;
  const QString condition = sameRow(listed, params);
  if (database::connection().execute(QStringLiteral("DELETE FROM compromisso WHERE ") + condition,
                                     params) == 0)
    throw ado::Error::rowNotFound();
}

}  // namespace appointments
