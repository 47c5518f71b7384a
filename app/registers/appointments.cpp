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
  for (int i = 0; i < rows.recordCount(); ++i)
    result.append({rows.valueAt(i, id).toLongLong(), rows.textAt(i, data), rows.textAt(i, hora),
                   rows.textAt(i, titulo), rows.textAt(i, local), QString()});
  return result;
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

std::optional<Appointment> find(qint64 id) {
  const ado::Recordset row = database::connection().query(
      QStringLiteral("SELECT data, hora, titulo, local, descricao FROM compromisso "
                     "WHERE rowid = ?1"),
      {id});
  if (row.recordCount() == 0) return std::nullopt;
  return Appointment{id,
                     row.text(QStringLiteral("data")),
                     row.text(QStringLiteral("hora")),
                     row.text(QStringLiteral("titulo")),
                     row.text(QStringLiteral("local")),
                     row.text(QStringLiteral("descricao"))};
}

qint64 add(const Appointment& appointment) {
  return database::connection().insert(QStringLiteral("compromisso"),
                                       {{QStringLiteral("data"), appointment.data},
                                        {QStringLiteral("hora"), appointment.hora},
                                        {QStringLiteral("Titulo"), appointment.titulo},
                                        {QStringLiteral("local"), appointment.local},
                                        {QStringLiteral("descricao"), appointment.descricao}});
}

void update(const Appointment& appointment) {
  database::connection().update(QStringLiteral("compromisso"),
                                {{QStringLiteral("data"), appointment.data},
                                 {QStringLiteral("hora"), appointment.hora},
                                 {QStringLiteral("local"), appointment.local},
                                 {QStringLiteral("descricao"), appointment.descricao}},
                                QStringLiteral("rowid = ?1"), {appointment.id});
}

void remove(qint64 id) {
  database::connection().execute(QStringLiteral("DELETE FROM compromisso WHERE rowid = ?1"), {id});
}

}  // namespace appointments
