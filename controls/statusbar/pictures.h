#pragma once

#include <QImage>

// The status bar's pictures, drawn when a control is made.
namespace faixel {

// The background strip, 9 x 28 pixels, stretched over the whole bar: a light line, a white
// line and a dark grey line at the top, then a light grey vertical gradient ending in white.
QImage stripPicture();

// The size grip, 11 x 11 pixels: six small raised dots forming a triangle whose right angle
// lies at the lower right.
QImage gripPicture();

// The logo at the bar's left end, 128 x 88 pixels.
QImage logoPicture();

}  // namespace faixel
