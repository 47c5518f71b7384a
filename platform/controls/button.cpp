/*
 * Stores the caption apart from the text shown, and works out the twips position from the pixels
 * at each call.
 */
#include "platform/controls/button.h"

#include "platform/units.h"

namespace controls {

Button::Button(QWidget* parent) : QPushButton(parent) {
  // Inside a QDialog, Qt makes push buttons auto-default unless told otherwise.
  setAutoDefault(false);
  setDefault(false);
}

Button::Button(const QString& caption, QWidget* parent) : Button(parent) { setCaption(caption); }

void Button::setCaption(const QString& caption) {
  caption_ = caption;
  setText(caption);
}

int Button::left() const { return units::pixelsToTwips(x()); }
int Button::top() const { return units::pixelsToTwips(y()); }

}  // namespace controls
