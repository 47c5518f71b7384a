#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <functional>

#include "platform/msgbox.h"

class QLabel;
class QLineEdit;
class QString;
class QToolButton;
class QWidget;

// The program's look in one place: its icon, the fonts of its windows, the colours of its
// fields and captions, the painted backgrounds, and the look and behaviour of the fields of its
// data-entry windows. Windows apply them through the setters of `forms` and Qt's own.
namespace appearance {

// The program's icon, which most of its windows carry.
QIcon programIcon();

// MS Sans Serif 9.75 pt, bold or regular (fontconfig maps the name to the desktop's sans).
QFont formFont(bool bold);

// Arial 9.75 pt, bold or regular: the boxes, options and combo of the two calculators.
QFont calculatorFont(bool bold);

// MS Sans Serif 8.25 pt bold: the confirm and cancel buttons of the customer and supplier
// record forms.
QFont recordButtonFont();

// MS Sans Serif bold: the kind of report above the report viewer's list (13.5 pt), and the
// line under the list of the report viewer and of the movements window that sums it up
// (8.25 pt).
QFont reportKindFont();
QFont reportSummaryFont();

// MS Sans Serif 12 pt bold: the title of the window that asks for the cash-book report's
// account and period.
QFont reportChoiceTitleFont();

// Tahoma 8.25 pt: the agenda's popup menu.
QFont agendaMenuFont();

// Arial bold, for captions painted on a window's background: above the appointment form's
// fields (9 pt) and on the network window (10 pt).
QFont appointmentCaptionFont();
QFont networkCaptionFont();

// The title label of the login and lock windows (14.25 pt), of the progress window (13.5 pt)
// and of the two panels of the expenses and income analysis (13.5 pt), in the label's own face.
void loginTitle(QLabel* title);
void progressTitle(QLabel* title);
void analysisTitle(QLabel* title);

// The system window colour (&H80000005) that a field takes when it loses the focus.
QColor windowColour();

// The light yellow (&H00C0FFFF) of a data field while it has the focus.
QColor fieldFocusColour();

// White: a data field's colour until it first has the focus. The boxes of the login windows
// and of the instalment calculator go back to it, not to the window colour, when they lose
// the focus.
QColor fieldColour();

// The letters of a caption painted on a window's background (white), and the dark edge under
// the appointment form's captions that keeps them readable on the light top of its background.
QColor paintedCaptionColour();
QColor appointmentCaptionEdgeColour();

// A colour button of the settings window: filled with `colour`, raised, sunk while chosen,
// with a blue edge while it has the focus.
void colourSwatch(QToolButton* swatch, const QColor& colour);

// A text field of a data-entry window: light yellow while it has the focus, the window colour
// after; Enter moves the focus on as Tab does and then goes on to the field.
void dataField(QWidget* field);

// The fields of an account window: the name and notes boxes behave as data fields; they and
// `otherBoxes` start white; every box and button takes the bold form font.
void accountFields(QLineEdit* name, QLineEdit* notes, const QList<QLineEdit*>& otherBoxes,
                   const QList<QWidget*>& buttons);

// An error box of a data-entry window (title "Erro", an exclamation icon unless `icon` names
// another; the appointment form's is critical): the window, which keeps itself above the others,
// steps down while the box is shown, so the box is never behind it.
void showError(QWidget* window, const QString& text, int icon = msgbox::vbExclamation);

// The same box for a failure: `lead` followed by the error's description; nothing when the user
// is told of the error elsewhere (toldElsewhere).
void showError(QWidget* window, const QString& lead, const std::exception& error,
               int icon = msgbox::vbExclamation);

// Runs `showBox`, which shows some other box of such a window, with the window stepped down in
// the same way.
void whileSteppedDown(QWidget* window, const std::function<void()>& showBox);

// The light background painted behind the data-entry windows and the progress window.
void paintBackground(QWidget* window);

// The background of the register list windows: white at the top, blue at the bottom.
void paintListWindowBackground(QWidget* window);

// The pale background of the settings window and the user manager.
void paintPanelBackground(QWidget* window);

// The pale blue background of the two calculators.
void paintCalculatorBackground(QWidget* window);

// The background of the appointment form: white at the top, deep blue at the bottom.
void paintAppointmentFormBackground(QWidget* window);

// A window's background picture: the file `fileName` of the program's folder when it is
// there and holds a whole picture, so that a user can give the window a picture of their own;
// else (a file missing, no picture, or one cut short) the picture compiled into the program as
// the resource `compiledIn`.
QPixmap backgroundPicture(const QString& fileName, const QString& compiledIn);

// The deep blue backgrounds of the login and lock windows, and of the network window.
void paintLoginBackground(QWidget* window);
void paintNetworkBackground(QWidget* window);

}  // namespace appearance
