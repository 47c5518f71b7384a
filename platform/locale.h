#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The program's locale. Its interface is Brazilian Portuguese, so names and long forms of dates
// are always Portuguese (Brazil), whatever the desktop's language.
namespace Locale {

QLocale ptBR();

// Full month name, lower case: 1 -> "janeiro", 3 -> "março". Empty outside 1 to 12.
QString monthName(int month);

// Abbreviated weekday name without the dot Qt adds, lower case. Days are counted as Qt counts
// them (Qt::Monday = 1 ... Qt::Sunday = 7): Qt::Tuesday -> "ter", Qt::Saturday -> "sáb".
// Empty outside 1 to 7.
QString weekdayAbbreviation(int dayOfWeek);

// The long date: 2024-05-07 -> "terça-feira, 7 de maio de 2024". Empty for an invalid date.
QString longDate(const QDate& date);

// The long time, "HH:mm:ss" (14:05:09). Qt's long form for Brazil adds a time-zone name, which
// no text of the program shows. Empty for an invalid time.
QString longTime(const QTime& time);

}  // namespace Locale
