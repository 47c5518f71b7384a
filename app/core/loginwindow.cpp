/*
 * Applies the shared look and key behaviour to widgets that the calling window owns; nothing is
 * stored here.
 */
#include "app/core/loginwindow.h"

#include <QLabel>
#include <QLineEdit>

#include "app/core/appearance.h"
#include "platform/forms.h"

namespace loginwindow {

void setUpNameAndPassword(QLineEdit* name, QLineEdit* password) {
  forms::maskPassword(password, QLatin1Char('#'));
  for (QLineEdit* box : {name, password}) {
    forms::focusColours(box, appearance::fieldFocusColour(), appearance::fieldColour());
    forms::enterMovesFocus(box);
  }
}

// The boxes are left to setUpNameAndPassword, so a change there reaches these windows as well as
// callers that use it alone.
void setUpLoginWindow(QWidget* window, QLabel* title, QLineEdit* name, QLineEdit* password) {
  forms::setFixedBorder(window, true);
  window->setWindowIcon(appearance::programIcon());
  appearance::loginTitle(title);
  setUpNameAndPassword(name, password);
}

void paintBackground(QWidget* window) {
  appearance::paintLoginBackground(window);
}

}  // namespace loginwindow
