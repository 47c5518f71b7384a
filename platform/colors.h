#pragma once

#include <QColor>
#include <QtGlobal>

namespace colors {

// Colour numbers, as the program stores and gives colours: &H00BBGGRR, red in the lowest byte
// (12632319 = &HC0C0FF is light red, QColor(255, 192, 192)). A number &H800000nn (also read as
// the negative 32-bit number it is, -2147483643 for &H80000005) names the system colour nn,
// which is taken from the application's palette:
//   00 scroll bar -> Button          0F button face -> Button
//   01 desktop -> Dark               10 button shadow -> Dark
//   02 active caption -> Highlight   11 grey text -> Text of the disabled group
//   03 inactive caption -> Mid       12 button text -> ButtonText
//   04 menu -> Window                13 inactive caption text -> WindowText of the disabled group
//   05 window -> Base                14 button highlight -> Light
//   06 window frame -> Shadow        15 3D dark shadow -> Shadow
//   07 menu text -> WindowText       16 3D light -> Midlight
//   08 window text -> Text           17 tooltip text -> ToolTipText
//   09 caption text -> HighlightedText  18 tooltip background -> ToolTipBase
//   0A active border -> Button       1A hot-tracked item -> Link
//   0B inactive border -> Button     1B, 1C caption gradients -> Highlight, Mid
//   0C application workspace -> Dark 1D menu highlight -> Highlight
//   0D highlight -> Highlight        1E menu bar -> Window
//   0E highlighted text -> HighlightedText
// Any other number (a high byte that is neither 00 nor 80, an unknown system colour, a value
// beyond 32 bits) gives an invalid QColor.
QColor colorFromNumber(qint64 number);

// The colour number of a plain colour (its red, green and blue; alpha is not kept).
qint64 numberFromColor(const QColor& color);

}  // namespace colors
