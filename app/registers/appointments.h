#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

// The agenda's data: the appointments of table `compromisso`. Every list comes in the order the
// rows were stored. Each appointment keeps the identity of its stored row and the values it was
// read with, so that an edit or a removal reaches exactly the appointment the user chose, even
// when two share a title, and never one that took its place: the engine gives a freed rowid to
// the next new row.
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
  // The columns read, as stored (a NULL is an invalid QVariant): data, hora, titulo, local, and
  // descricao when find() read it.
  QVariantList stored;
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

// The appointment `listed`, with its description, while its row still holds what the list
// read; nothing when it is gone or holds other values now.
std::optional<Appointment> find(const Appointment& listed);

// Stores a new appointment (its id is not read) and returns the new row's id.
qint64 add(const Appointment& appointment);

// Rewrites the date, hour, place and description of the appointment `read` (as find() gave
// it) with those of `changed`; the title is never rewritten. Throws ado::Error::rowNotFound(),
// writing nothing, when the row is gone or any of its columns, the description included, holds
// another value than find() read.
void update(const Appointment& read, const Appointment& changed);

// Removes the appointment `listed`. Throws ado::Error::rowNotFound(), removing nothing, when
// its row is gone or holds other values than the list read.
void remove(const Appointment& listed);

}  // namespace appointments
