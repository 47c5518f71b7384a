#include "controls/statusbar/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace faixel {

QImage stripPicture() {
  QImage strip(9, 28, QImage::Format_RGB32);
  QPainter painter(&strip);
  painter.fillRect(0, 0, 9, 1, QColor(0xE3, 0xE3, 0xE3));
  painter.fillRect(0, 1, 9, 1, Qt::white);
  painter.fillRect(0, 2, 9, 1, QColor(0x80, 0x80, 0x80));
  QLinearGradient gradient(0, 3, 0, 26);
  gradient.setColorAt(0, QColor(0xF6, 0xF6, 0xF6));
  gradient.setColorAt(1, QColor(0xD6, 0xD6, 0xD6));
  painter.fillRect(0, 3, 9, 23, gradient);
  painter.fillRect(0, 26, 9, 2, Qt::white);
  return strip;
}

QImage gripPicture() {
  QImage grip(11, 11, QImage::Format_ARGB32);
  grip.fill(Qt::transparent);
  QPainter painter(&grip);
  // Dots on a three-by-three grid, filled where column + row >= 2: one in the top row, two in
  // the middle one, three in the bottom one, aligned on the right.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (column + row < 2) continue;
      const int x = 1 + 4 * column;
      const int y = 1 + 4 * row;
      painter.fillRect(x + 1, y + 1, 2, 2, QColor(0x80, 0x80, 0x80));  // shadow
      painter.fillRect(x, y, 2, 2, Qt::white);                         // highlight
    }
  }
  return grip;
}

QImage logoPicture() {
  QImage logo(128, 88, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  // A blue rounded plate carrying a light bar with three segments: a status bar in small.
  QLinearGradient plate(0, 4, 0, 84);
  plate.setColorAt(0, QColor(0x4A, 0x8C, 0xD8));
  plate.setColorAt(1, QColor(0x1E, 0x4E, 0x96));
  painter.setPen(QPen(QColor(0x14, 0x38, 0x70), 3));
  painter.setBrush(plate);
  painter.drawRoundedRect(QRectF(4, 4, 120, 80), 16, 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xF2, 0xF6, 0xFC));
  painter.drawRoundedRect(QRectF(18, 50, 92, 20), 5, 5);
  painter.setBrush(QColor(0x1E, 0x4E, 0x96));
  painter.drawRect(QRectF(24, 55, 40, 10));
  painter.drawRect(QRectF(70, 55, 14, 10));
  painter.drawRect(QRectF(90, 55, 14, 10));
  painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xB0));
  painter.drawEllipse(QRectF(22, 16, 22, 22));
  return logo;
}

}  // namespace faixel
