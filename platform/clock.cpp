/*
 * Holds one static moment that replaces the system clock while it is valid; today() follows now().
 */
#include "platform/clock.h"

namespace Clock {
namespace {
QDateTime& fixed() {
  static QDateTime moment;
  return moment;
}
}  // namespace

QDateTime now() { return fixed().isValid() ? fixed() : QDateTime::currentDateTime(); }

QDate today() { return now().date(); }

void setFixedNow(const QDateTime& moment) { fixed() = moment; }

}  // namespace Clock
