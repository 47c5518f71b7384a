#pragma once

#include <QList>
#include <QString>
#include <optional>

// The agenda's data: the appointments of table `compromisso`. Every list comes in the order the
// rows were stored. Each appointment keeps the identity of its stored row, so that an edit or a
// removal reaches exactly the appointment the user chose, even when two share a title.
//
// Every function works on the open connection (database::connection()) and throws ado::Error
// when there is none or the engine fails.
namespace appointments {

struct Appointment {
  qint64 id = 0;  // the stored row's identity (its rowid); never shown
  QString data;   // "yyyy/mm/dd", or "" when the appointment has no date
  QString hora;
  QString titulo;
  QString local;
  QString descricao;  // read only by find(): the lists do not show it
};

// Every appointment.
QList<Appointment> all();

// The appointments whose date text lies between `first` and `last` ("yyyy/mm/dd"), both ends
// included. An appointment without a date is never between two dates.
QList<Appointment> between(const QString& first, const QString& last);

// The appointments of one day ("yyyy/mm/dd").
QList<Appointment> onDay(const QString& storedDate);

// The appointments whose month is `month` (1 to 12), in any year.
QList<Appointment> inMonth(int month);

// The appointment stored as row `id`, with its description; nothing when there is none.
std::optional<Appointment> find(qint64 id);

// Stores a new appointment (its id is not read) and returns the new row's id.
qint64 add(const Appointment& appointment);

// Rewrites the date, hour, place and description of the appointment stored as row
// `appointment.id`; the title is never rewritten. Throws ado::Error when there is no such row.
void update(const Appointment& appointment);

// Removes the appointment stored as row `id`; removing one that is gone does nothing.
void remove(qint64 id);

}  // namespace appointments
