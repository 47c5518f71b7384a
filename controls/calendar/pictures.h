#pragma once

#include <QImage>

// The calendar library's pictures, drawn when they are needed.
namespace dialune {

// The arrow of a month button, 16 x 17 pixels: teal with a black outline on a transparent
// ground, pointing left or right.
QImage arrowPicture(bool pointsRight);

// The library's icon, 32 x 32 pixels: a small page of a wall calendar.
QImage libraryIcon();

// The tall picture along the about box's left edge, 57 x 162 pixels.
QImage aboutSidePicture();

}  // namespace dialune
