#pragma once

class QLabel;
class QLineEdit;
class QWidget;

// What the windows that take a user name and password share: the start-up login and the lock
// screen look alike, and they and the user manager have name and password boxes that behave
// alike.
namespace loginwindow {

// The name and password boxes: the password shows as '#', both are light yellow while they
// have the focus and white otherwise, and Enter moves on as Tab does.
void setUpNameAndPassword(QLineEdit* name, QLineEdit* password);

// The start-up login and the lock screen: a fixed border with a minimise box, the program's
// icon, the title at 14.25 pt, and the name and password boxes as above.
void setUpLoginWindow(QWidget* window, QLabel* title, QLineEdit* name, QLineEdit* password);

// Their blue background, painted from their paintEvent.
void paintBackground(QWidget* window);

}  // namespace loginwindow
