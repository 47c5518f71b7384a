/*
 * Gives the program's windows their common look (fonts, colours, painted backgrounds) and shows
 * their error boxes. The font and colour functions build a new value on each call and keep no
 * state, while the field and background helpers apply such values to the widgets they are given.
 * Both showError overloads end in whileSteppedDown, which takes a window off the top while its box
 * is open.
 */
#include "app/core/appearance.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "app/core/ModfuncBasicas.h"
#include "app/core/errors.h"
#include "platform/colors.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/picture.h"

namespace appearance {

namespace {

// The size is set with setPointSizeF because sizes such as 9.75 and 8.25 would lose their fraction
// as whole points.
QFont font(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont msSansSerif(double points, bool bold) {
  return font(QStringLiteral("MS Sans Serif"), points, bold);
}

// Starts from the label's own font, so family and weight stay as the label has them and only the
// size changes.
void setPointSize(QLabel* label, double points) {
  QFont font = label->font();
  font.setPointSizeF(points);
  label->setFont(font);
}

}  // namespace

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/tesmarin.svg")); }

QFont formFont(bool bold) { return msSansSerif(9.75, bold); }

QFont calculatorFont(bool bold) { return font(QStringLiteral("Arial"), 9.75, bold); }

QFont recordButtonFont() { return msSansSerif(8.25, true); }

QFont reportKindFont() { return msSansSerif(13.5, true); }

QFont reportSummaryFont() { return msSansSerif(8.25, true); }

QFont reportChoiceTitleFont() { return msSansSerif(12, true); }

QFont agendaMenuFont() { return font(QStringLiteral("Tahoma"), 8.25, false); }

QFont appointmentCaptionFont() { return font(QStringLiteral("Arial"), 9, true); }

QFont networkCaptionFont() { return font(QStringLiteral("Arial"), 10, true); }

void loginTitle(QLabel* title) { setPointSize(title, 14.25); }

void progressTitle(QLabel* title) { setPointSize(title, 13.5); }

void analysisTitle(QLabel* title) { setPointSize(title, 13.5); }

QColor windowColour() { return colors::colorFromNumber(0x80000005LL); }

// Read as 00BBGGRR, the number has blue C0 and green and red FF, which gives light yellow.
QColor fieldFocusColour() { return colors::colorFromNumber(0x00C0FFFFLL); }

QColor fieldColour() { return Qt::white; }

QColor paintedCaptionColour() { return Qt::white; }

QColor appointmentCaptionEdgeColour() { return QColor(0x1c, 0x3a, 0x66); }

// The focus rule stands last and sets only the border's colour, so a checked swatch that has the
// focus keeps its 4px inset border and turns it blue.
void colourSwatch(QToolButton* swatch, const QColor& colour) {
  swatch->setStyleSheet(
      QStringLiteral("QToolButton { background-color: %1; border: 2px outset #a0a0a0; }"
                     "QToolButton:checked { border: 4px inset #303030; }"
                     "QToolButton:focus { border-color: #1c5fd0; }")
          .arg(colour.name()));
}

void dataField(QWidget* field) {
  forms::focusColours(field, fieldFocusColour(), windowColour());
  forms::enterMovesFocus(field, false);
}

void accountFields(QLineEdit* name, QLineEdit* notes, const QList<QLineEdit*>& otherBoxes,
                   const QList<QWidget*>& buttons) {
  const QList<QLineEdit*> boxes = QList<QLineEdit*>{name, notes} + otherBoxes;
  for (QWidget* field : boxes) field->setFont(formFont(true));
  for (QWidget* button : buttons) button->setFont(formFont(true));
  // Only these two boxes get the focus colours and the Enter handling here; otherBoxes receive
  // just the font and the starting background.
  dataField(name);
  dataField(notes);
  for (QLineEdit* box : boxes) forms::setFieldBackground(box, fieldColour());
}

void paintBackground(QWidget* window) {
  forms::paintGradient(window, Qt::white, QColor(0xd6, 0xe6, 0xf8));
}

void paintListWindowBackground(QWidget* window) {
  forms::paintGradient(window, Qt::white, QColor(0x3d, 0x6f, 0xc4));
}

void paintPanelBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0xf5, 0xf8, 0xfc), QColor(0xd4, 0xe0, 0xee));
}

void paintCalculatorBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0xf4, 0xf8, 0xfd), QColor(0xc9, 0xdc, 0xf2));
}

void paintAppointmentFormBackground(QWidget* window) {
  forms::paintGradient(window, Qt::white, QColor(0x1c, 0x4f, 0x9c));
}

void paintLoginBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0x3a, 0x7b, 0xd5), QColor(0x0b, 0x2a, 0x63));
}

void paintNetworkBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0x2f, 0x5d, 0x8c), QColor(0x12, 0x2b, 0x48));
}

void showError(QWidget* window, const QString& text, int icon) {
  whileSteppedDown(window, [&] { msgbox::MsgBox(text, icon, QStringLiteral("Erro")); });
}

// `lead` is joined directly to the description, so it must bring its own separator, as in "Valor
// inválido: ". No box opens when toldElsewhere is true for the error.
void showError(QWidget* window, const QString& lead, const std::exception& error, int icon) {
  if (!toldElsewhere(error)) showError(window, lead + errorDescription(error), icon);
}

// showBox has to block until its box is closed, because the window goes back on top as soon as it
// returns. The window ends on top even if it was an ordinary one before the call.
void whileSteppedDown(QWidget* window, const std::function<void()>& showBox) {
  ModfuncBasicas::janelanotopo(window, QStringLiteral("desativo"));
  showBox();
  ModfuncBasicas::janelanotopo(window, QStringLiteral("ativo"));
}

// A picture in the program's folder takes precedence; when reading it yields a null image, the one
// at `compiledIn` is used.
QPixmap backgroundPicture(const QString& fileName, const QString& compiledIn) {
  const QImage own = picture::readWhole(QDir(paths::programFolder()).filePath(fileName));
  return own.isNull() ? QPixmap(compiledIn) : QPixmap::fromImage(own);
}

}  // namespace appearance
