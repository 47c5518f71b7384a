#include "app/cashbook/fieldstyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "platform/colors.h"
#include "platform/forms.h"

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

void paintBackground(QWidget* window) {
  QPainter painter(window);
  QLinearGradient background(0, 0, 0, window->height());
  background.setColorAt(0, Qt::white);
  background.setColorAt(1, QColor(0xd6, 0xe6, 0xf8));
  painter.fillRect(window->rect(), background);
}

}  // namespace fieldstyle
