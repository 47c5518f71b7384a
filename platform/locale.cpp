/*
 * Gives dates, times and calendar names in Brazilian Portuguese whatever the system's locale;
 * invalid or out-of-range input gives an empty string.
 */
#include "platform/locale.h"

namespace Locale {

QLocale ptBR() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

QString monthName(int month) {
  if (month < 1 || month > 12) return QString();
  return ptBR().monthName(month, QLocale::LongFormat);
}

QString weekdayAbbreviation(int dayOfWeek) {
  // Days count as in Qt, from 1 for Monday to 7 for Sunday.
  if (dayOfWeek < 1 || dayOfWeek > 7) return QString();
  QString name = ptBR().dayName(dayOfWeek, QLocale::ShortFormat);
  if (name.endsWith(u'.')) name.chop(1);
  return name;
}

QString longDate(const QDate& date) {
  if (!date.isValid()) return QString();
  return ptBR().toString(date, QLocale::LongFormat);
}

QString longTime(const QTime& time) {
  if (!time.isValid()) return QString();
  return ptBR().toString(time, QStringLiteral("HH:mm:ss"));
}

}  // namespace Locale
