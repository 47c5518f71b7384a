/*
 * Opens the shared appointments view with a heading and a function that fetches the matching
 * appointments, so the view itself decides when to read them.
 */
#include "app/reports/appointmentreports.h"

#include "app/registers/appointments.h"
#include "app/reports/frmretcompromisso.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/locale.h"

namespace appointmentreports {

void showAll() {
  // The heading ends with a blank before its line break.
  forms::shared<frmretcompromisso>().showReport(QStringLiteral("Mostrando todos os compromissos "),
                                                [] { return appointments::all(); });
}

void showToday() {
  // The clock is read once and the day captured by value, so heading and query name the same day
  // even if midnight passes between them.
  const QDate today = Clock::today();
  forms::shared<frmretcompromisso>().showReport(
      QStringLiteral("Mostrando todos os compromissos de hoje - ") + Locale::longDate(today),
      [today] { return appointments::onDay(format::storedDate(today)); });
}

void showThisMonth() {
  const int month = Clock::today().month();
  forms::shared<frmretcompromisso>().showReport(
      QStringLiteral("Mostrando todos os compromissos do mês - ") + Locale::monthName(month),
      [month] { return appointments::inMonth(month); });
}

}  // namespace appointmentreports
