#include "app/core/appearance.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/core/ModfuncBasicas.h"
#include "platform/colors.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace appearance {

namespace {

void setPointSize(QLabel* label, double points) {
  QFont font = label->font();
  font.setPointSizeF(points);
  label->setFont(font);
}

}  // namespace

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/tesmarin.svg")); }

QFont formFont(bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(9.75);
  font.setBold(bold);
  return font;
}

QFont calculatorFont(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75);
  font.setBold(bold);
  return font;
}

void loginTitle(QLabel* title) { setPointSize(title, 14.25); }

void progressTitle(QLabel* title) { setPointSize(title, 13.5); }

QColor windowColour() { return colors::colorFromNumber(0x80000005LL); }

void dataField(QWidget* field) {
  forms::focusColours(field, forms::focusYellow(), windowColour());
  forms::enterMovesFocus(field, false);
}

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

void paintListWindowBackground(QWidget* window) {
  forms::paintGradient(window, Qt::white, QColor(0x3d, 0x6f, 0xc4));
}

void paintPanelBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0xf5, 0xf8, 0xfc), QColor(0xd4, 0xe0, 0xee));
}

void paintCalculatorBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0xf4, 0xf8, 0xfd), QColor(0xc9, 0xdc, 0xf2));
}

void paintLoginBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0x3a, 0x7b, 0xd5), QColor(0x0b, 0x2a, 0x63));
}

void paintNetworkBackground(QWidget* window) {
  forms::paintGradient(window, QColor(0x2f, 0x5d, 0x8c), QColor(0x12, 0x2b, 0x48));
}

void showError(QWidget* window, const QString& text) {
  ModfuncBasicas::janelanotopo(window, QStringLiteral("desativo"));
  msgbox::MsgBox(text, msgbox::vbExclamation, QStringLiteral("Erro"));
  ModfuncBasicas::janelanotopo(window, QStringLiteral("ativo"));
}

QPixmap backgroundPicture(const QString& fileName, const QString& compiledIn) {
  const QPixmap own(QDir(paths::programFolder()).filePath(fileName));
  return own.isNull() ? QPixmap(compiledIn) : own;
}

}  // namespace appearance
