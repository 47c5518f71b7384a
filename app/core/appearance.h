#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// The program's look in one place: its icon, the fonts of its windows, the window colour, the
// painted backgrounds, and the look and behaviour of the fields of its data-entry windows.
namespace appearance {

// The program's icon, which most of its windows carry.
QIcon programIcon();

// MS Sans Serif 9.75 pt, bold or regular (fontconfig maps the name to the desktop's sans).
QFont formFont(bool bold);

// Arial 9.75 pt, bold or regular: the boxes, options and combo of the two calculators.
QFont calculatorFont(bool bold);

// The title label of the login and lock windows (14.25 pt) and of the progress window
// (13.5 pt), in the label's own face.
void loginTitle(QLabel* title);
void progressTitle(QLabel* title);

// The system window colour (&H80000005) that a field takes when it loses the focus.
QColor windowColour();

// A text field of a data-entry window: light yellow while it has the focus, the window colour
// after; Enter moves the focus on as Tab does and then goes on to the field.
void dataField(QWidget* field);

// The fields of an account window: the name and notes boxes behave as data fields; they and
// `otherBoxes` start white; every box and button takes the bold form font.
void accountFields(QLineEdit* name, QLineEdit* notes, const QList<QLineEdit*>& otherBoxes,
                   const QList<QWidget*>& buttons);

// An error box of a data-entry window (exclamation icon, title "Erro"): the window, which keeps
// itself above the others, steps down while the box is shown, so the box is never behind it.
void showError(QWidget* window, const QString& text);

// The light background painted behind the data-entry windows and the progress window.
void paintBackground(QWidget* window);

// The background of the register list windows: white at the top, blue at the bottom.
void paintListWindowBackground(QWidget* window);

// The pale background of the settings window and the user manager.
void paintPanelBackground(QWidget* window);

// The pale blue background of the two calculators.
void paintCalculatorBackground(QWidget* window);

// A window's background picture: the file `fileName` of the program's folder when it is
// there and holds a picture, so that a user can give the window a picture of their own; else
// the picture compiled into the program as the resource `compiledIn`.
QPixmap backgroundPicture(const QString& fileName, const QString& compiledIn);

// The deep blue backgrounds of the login and lock windows, and of the network window.
void paintLoginBackground(QWidget* window);
void paintNetworkBackground(QWidget* window);

}  // namespace appearance
