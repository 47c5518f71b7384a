#pragma once

#include <QLineEdit>

// The box in which an amount of money is typed. It is light yellow while it has the focus,
// lets only what an amount can hold be typed (digits, dots, one comma and at most two
// characters after it), and rewrites its text as an amount ("#,##0.00") when it gains the
// focus and when it loses it. In the currency form it shows the amount behind "R$ " once it
// has lost the focus; the plain form shows the bare amount.
//
// Pasting (context menu, Shift+Insert) is not filtered: a text that does not read as an
// amount is left as it is. Enter moves the focus on, as Tab does, and types nothing.
class MoneyLineEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(bool currencyForm READ currencyForm WRITE setCurrencyForm)

 public:
  explicit MoneyLineEdit(QWidget* parent = nullptr);

  bool currencyForm() const { return currencyForm_; }
  void setCurrencyForm(bool currency) { currencyForm_ = currency; }

  // Whether the text can be stored: empty (the window decides whether that is allowed), or an
  // amount within the currency's range.
  bool holdsStorableAmount() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Whether the key, a character that an amount may hold, is refused where the caret stands.
  bool refusesCharacter(QChar typed) const;

  bool currencyForm_ = false;
  bool focused_ = false;  // the focus is in the box (a popup or another program does not count)
};

// Refuses a save whose money box holds no storable amount: the message "Valor inválido: " and
// the box's text, over `window` (the error box of the data-entry windows). True when refused.
bool refuseInvalidAmount(QWidget* window, const MoneyLineEdit* box);
