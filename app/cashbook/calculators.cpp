/*
 * Decides which focus and key events matter to the calculators' boxes, and writes amounts and due
 * dates as display text.
 */
#include "app/cashbook/calculators.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTime>

#include <cmath>

#include "platform/format.h"

namespace calculators {

bool leavesTheField(const QFocusEvent* event) {
  return event->reason() != Qt::PopupFocusReason &&
         event->reason() != Qt::ActiveWindowFocusReason;
}

bool typesText(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
      key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
    return true;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      break;
  }
  const QString text = key->text();
  // Arrow keys carry no text, and the character 0x7f is the delete control code, so neither counts
  // as typing.
  return !text.isEmpty() && text.at(0) != QChar(0x7f);
}

QString currencyCell(currency::Currency amount) {
  return QStringLiteral("R$ ") + format::currencyText(amount);
}

std::optional<QString> dueDateText(const QDate& start, double offsetDays) {
  constexpr double kSecondsPerDay = 86400;
  // Farther than any two days of the years 1 to 9999 can lie apart.
  constexpr double kWidestSpan = 10000.0 * 366 * kSecondsPerDay;
  const double seconds = std::round(offsetDays * kSecondsPerDay);
  // Tested before the cast below, since converting a NaN or an out-of-range double to an integer
  // is undefined.
  if (!start.isValid() || !std::isfinite(seconds) || std::fabs(seconds) > kWidestSpan)
    return std::nullopt;
  const auto whole = static_cast<qint64>(seconds);
  qint64 days = whole / 86400;
  qint64 secondOfDay = whole % 86400;
  // Integer division truncates toward zero, so a negative offset leaves a negative remainder. For
  // -0.25 days, -21600 seconds give day 0 and remainder -21600, which become day -1 and 64800:
  // 18:00 on the day before.
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  const QDate day = start.addDays(days);
  if (!day.isValid() || day.year() < 1 || day.year() > 9999) return std::nullopt;
  QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
  if (secondOfDay != 0)
    text += QLatin1Char(' ') +
            QTime(0, 0).addSecs(static_cast<int>(secondOfDay)).toString(QStringLiteral("HH:mm:ss"));
  return text;
}

}  // namespace calculators
