#pragma once

#include <QDate>
#include <QList>

#include "app/registers/appointments.h"

namespace controls {
class ListView;
class Toolbar;
}  // namespace controls

// Fills an appointment list (the agenda's, or the appointment reports'), already cleared and
// holding the five appointment columns, with one row per appointment, in the order given:
// "Data" the date shown "dd/mm/yyyy" (a date that does not read as one is shown as stored),
// "Hora", "Título do compromisso" and "Local do compromisso" as stored, and "Estatus" the whole
// days from `today` to the date followed by " dias" ("-1 dias", "0 dias", "365 dias"), empty
// when the date does not read as one.
void PreencherCompromissos(const QList<appointments::Appointment>& rows, controls::ListView& list,
                           const QDate& today);

// Gives the buttons of an appointment list's toolbar (the agenda's, the report view's) their
// tooltips, found by their keys.
void setAppointmentToolTips(controls::Toolbar& bar);
