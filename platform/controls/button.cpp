#include "platform/controls/button.h"

#include "platform/units.h"

Button::Button(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

Button::Button(const QString& caption, QWidget* parent) : Button(parent) { setCaption(caption); }

void Button::setCaption(const QString& caption) {
  caption_ = caption;
  setText(caption);
}

int Button::left() const { return pixelsToTwips(x()); }
int Button::top() const { return pixelsToTwips(y()); }
void Button::setLeft(int twips) { move(twipsToPixels(twips), y()); }
void Button::setTop(int twips) { move(x(), twipsToPixels(twips)); }
