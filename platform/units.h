#pragma once

#include <QtMath>

namespace units {

// Window layouts are given in twips; the program draws at 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace units
