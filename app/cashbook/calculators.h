#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "platform/currency.h"

class QFocusEvent;
class QKeyEvent;

// What the two financial calculators share: their focus rules and the texts they write (their
// look is the appearance module's).
namespace calculators {

// Whether the focus really leaves the input: not when a popup (the combo's list, a context
// menu) opens over it, nor when the whole window is deactivated.
bool leavesTheField(const QFocusEvent* event);

// Whether the key would change the text of a box: a typed character (Enter, Backspace and
// control characters included) or paste, cut, undo and redo. Arrows, Tab and Delete are
// not.
bool typesText(const QKeyEvent* key);

// "R$ " followed by the plain number form of the amount ("R$ 220", "R$ 0,1234").
QString currencyCell(currency::Currency amount);

// The day `offsetDays` after `start` (a fraction is a time of day, taken to the nearest
// second), as the instalment list shows it: "dd/mm/yyyy", followed by " hh:mm:ss" when the
// moment is not midnight. std::nullopt when the moment falls outside the years 1 to 9999.
std::optional<QString> dueDateText(const QDate& start, double offsetDays);

}  // namespace calculators
