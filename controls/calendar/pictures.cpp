#include "controls/calendar/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace dialune {

QImage arrowPicture(bool pointsRight) {
  QImage arrow(16, 17, QImage::Format_ARGB32);
  arrow.fill(Qt::transparent);  // the button's own face shows around the arrow
  QPainter painter(&arrow);
  // A head at one side and a shaft behind it, drawn pointing left and mirrored for the right.
  const QPolygonF shape{{1.5, 8.5},  {8.5, 1.5},   {8.5, 5.5}, {14.5, 5.5},
                        {14.5, 11.5}, {8.5, 11.5}, {8.5, 15.5}};
  if (pointsRight) painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x00, 0x80, 0x80));  // teal
  painter.drawPolygon(shape);
  return arrow;
}

QImage libraryIcon() {
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // The page, its red top strip with two rings, and a grid of days with one marked.
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(3.5, 5.5, 25, 24), 2, 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC0, 0x20, 0x20));
  painter.drawRect(QRectF(4, 6, 24, 6));
  painter.setBrush(QColor(0x40, 0x40, 0x40));
  painter.drawRect(QRectF(9, 2, 2, 7));
  painter.drawRect(QRectF(21, 2, 2, 7));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      const bool marked = row == 2 && column == 3;
      painter.setBrush(marked ? QColor(0xFF, 0xD0, 0x00) : QColor(0x80, 0x80, 0x80));
      painter.drawRect(QRectF(6 + 4.5 * column, 14 + 3.8 * row, 3, 2.6));
    }
  }
  return icon;
}

QImage aboutSidePicture() {
  QImage side(57, 162, QImage::Format_RGB32);
  QPainter painter(&side);
  QLinearGradient gradient(0, 0, 0, 162);
  gradient.setColorAt(0, QColor(0x1E, 0x4E, 0x96));
  gradient.setColorAt(1, QColor(0x9C, 0xC4, 0xEE));
  painter.fillRect(side.rect(), gradient);
  // Faint day squares fading towards the bottom.
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < 10; ++row) {
    painter.setBrush(QColor(255, 255, 255, 60 - 5 * row));
    for (int column = 0; column < 3; ++column)
      painter.drawRect(8 + 15 * column, 54 + 10 * row, 11, 7);
  }
  return side;
}

}  // namespace dialune
