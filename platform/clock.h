#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" for the whole program, from one place that a test can fix.
namespace Clock {

QDate today();
QDateTime now();

// Fixes the clock at `moment` (tests); an invalid QDateTime returns to the real clock.
void setFixedNow(const QDateTime& moment);

}  // namespace Clock
