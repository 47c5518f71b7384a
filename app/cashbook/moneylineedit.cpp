#include "app/cashbook/moneylineedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/core/appearance.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/forms.h"

namespace {

// Focus that only goes to a popup (the context menu) or away with the whole window has not
// left the box, and coming back from there has not entered it.
bool staysInBox(const QFocusEvent* event) {
  return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

// Keys that type a control character with Ctrl held (Ctrl+letter, Ctrl+Backspace and the
// like): such characters are never part of an amount. Ctrl with a navigation key, and
// Ctrl+Insert, type nothing and pass.
bool typesControlCharacter(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)) return false;
  const int key = event->key();
  if (key == Qt::Key_Insert || key == Qt::Key_Delete) return false;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return true;
  if (key == Qt::Key_Backspace || key == Qt::Key_BracketLeft || key == Qt::Key_BracketRight ||
      key == Qt::Key_Backslash)
    return true;
  for (QKeySequence::StandardKey clipboard :
       {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
        QKeySequence::Redo, QKeySequence::SelectAll})
    if (event->matches(clipboard)) return true;
  return false;
}

}  // namespace

MoneyLineEdit::MoneyLineEdit(QWidget* parent) : QLineEdit(parent) {
  setToolTip(QStringLiteral("Digite o valor"));
  setFont(appearance::formFont(true));
  forms::setFieldBackground(this, appearance::fieldColour());
}

void MoneyLineEdit::focusInEvent(QFocusEvent* event) {
  if (!focused_) {
    focused_ = true;
    forms::setFieldBackground(this, appearance::fieldFocusColour());
    setText(format::formatAmountText(text(), format::kAmount));
  }
  QLineEdit::focusInEvent(event);
}

void MoneyLineEdit::focusOutEvent(QFocusEvent* event) {
  if (focused_ && !staysInBox(event)) {
    focused_ = false;
    forms::setFieldBackground(this, appearance::windowColour());
    QString amount = format::formatAmountText(text(), format::kAmount);
    if (amount.isEmpty() || amount.startsWith(QLatin1Char('.')) ||
        amount.startsWith(QLatin1Char(',')))
      amount = currencyForm_ ? QStringLiteral("R$ 00,00") : QStringLiteral("00,00");
    setText(format::formatAmountText(amount,
                                     currencyForm_ ? format::kCurrencyAmount : format::kAmount));
  }
  QLineEdit::focusOutEvent(event);
}

void MoneyLineEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    focusNextChild();
    event->accept();
    return;
  }
  if (key == Qt::Key_Backspace && !(mods & Qt::ControlModifier)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (typesControlCharacter(event)) {
    event->accept();
    return;
  }
  const QString typed = event->text();
  // Keys that type nothing (arrows, Home, End, Delete, function keys, Shift+Insert) and
  // Alt combinations pass untouched.
  if (key == Qt::Key_Delete || typed.isEmpty() || (mods & Qt::AltModifier)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  for (QChar c : typed) {
    const bool amountCharacter = c.isDigit() && c.unicode() < 128;
    if (!(amountCharacter || c == QLatin1Char(',') || c == QLatin1Char('.')) ||
        refusesCharacter(c)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

bool MoneyLineEdit::holdsStorableAmount() const {
  return text().trimmed().isEmpty() || currency::Currency::parseBrazilian(text()).has_value();
}

bool refuseInvalidAmount(QWidget* window, const MoneyLineEdit* box) {
  if (box->holdsStorableAmount()) return false;
  appearance::showError(window, QStringLiteral("Valor inválido: ") + box->text());
  return true;
}

bool MoneyLineEdit::refusesCharacter(QChar typed) const {
  const QString current = text();
  const qsizetype comma = current.indexOf(QLatin1Char(','));
  if (comma < 0) return false;
  if (typed == QLatin1Char(',')) return true;
  // The caret as the number of characters in front of it; a selection counts from its start.
  const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
  return caret > comma && current.size() - (comma + 1) == 2;
}
