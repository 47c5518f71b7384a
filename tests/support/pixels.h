#pragma once

// What a window shows, as the pixels of its picture.
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Whether two colours differ by at most `tolerance` in each of red, green and blue.
inline bool nearColour(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether some pixel of `area` in `picture` is `colour`, give or take `tolerance`.
inline bool showsColour(const QImage& picture, const QRect& area, const QColor& colour,
                        int tolerance) {
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (nearColour(picture.pixelColor(x, y), colour, tolerance)) return true;
  return false;
}
