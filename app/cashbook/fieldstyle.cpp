/*
 * Gives data-entry windows a shared look and error message. accountFields styles a whole window by
 * way of formFont and dataField, while paintBackground and showError act on the window itself.
 */
#include "app/cashbook/fieldstyle.h"

#include <QLineEdit>
#include <QWidget>

#include "app/core/ModfuncBasicas.h"
#include "platform/colors.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

namespace fieldstyle {

QFont formFont(bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(9.75);
  font.setBold(bold);
  return font;
}

QColor windowColour() { return colorFromNumber(0x80000005LL); }

void dataField(QWidget* field) {
  forms::focusColours(field, forms::focusYellow(), windowColour());
  forms::enterMovesFocus(field, false);
}

// The name and notes boxes alone get dataField's focus colours and Enter handling; otherBoxes get
// just the bold font and the white ground.
void accountFields(QLineEdit* name, QLineEdit* notes, const QList<QLineEdit*>& otherBoxes,
                   const QList<QWidget*>& buttons) {
  const QList<QLineEdit*> boxes = QList<QLineEdit*>{name, notes} + otherBoxes;
  for (QWidget* field : boxes) field->setFont(formFont(true));
  for (QWidget* button : buttons) button->setFont(formFont(true));
  dataField(name);
  dataField(notes);
  for (QLineEdit* box : boxes) forms::setFieldBackground(box, Qt::white);
}

void paintBackground(QWidget* window) {
  forms::paintGradient(window, Qt::white, QColor(0xd6, 0xe6, 0xf8));
}

// The window steps down first so that the message is not hidden behind it, and goes back on top
// once the message is answered.
void showError(QWidget* window, const QString& text) {
  ModfuncBasicas::janelanotopo(window, QStringLiteral("desativo"));
  MsgBox(text, vbExclamation, QStringLiteral("Erro"));
  ModfuncBasicas::janelanotopo(window, QStringLiteral("ativo"));
}

}  // namespace fieldstyle
