#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

namespace colors {

namespace {

struct SystemColour {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;

// Indexed by the system colour number nn of &H800000nn.
constexpr SystemColour kSystemColours[] = {
    {kActive, QPalette::Button},           // 00 scroll bar
    {kActive, QPalette::Dark},             // 01 desktop
    {kActive, QPalette::Highlight},        // 02 active caption
    {kActive, QPalette::Mid},              // 03 inactive caption
    {kActive, QPalette::Window},           // 04 menu
    {kActive, QPalette::Base},             // 05 window
    {kActive, QPalette::Shadow},           // 06 window frame
    {kActive, QPalette::WindowText},       // 07 menu text
    {kActive, QPalette::Text},             // 08 window text
    {kActive, QPalette::HighlightedText},  // 09 caption text
    {kActive, QPalette::Button},           // 0A active border
    {kActive, QPalette::Button},           // 0B inactive border
    {kActive, QPalette::Dark},             // 0C application workspace
    {kActive, QPalette::Highlight},        // 0D highlight
    {kActive, QPalette::HighlightedText},  // 0E highlighted text
    {kActive, QPalette::Button},           // 0F button face
    {kActive, QPalette::Dark},             // 10 button shadow
    {kDisabled, QPalette::Text},           // 11 grey text
    {kActive, QPalette::ButtonText},       // 12 button text
    {kDisabled, QPalette::WindowText},     // 13 inactive caption text
    {kActive, QPalette::Light},            // 14 button highlight
    {kActive, QPalette::Shadow},           // 15 3D dark shadow
    {kActive, QPalette::Midlight},         // 16 3D light
    {kActive, QPalette::ToolTipText},      // 17 tooltip text
    {kActive, QPalette::ToolTipBase},      // 18 tooltip background
    {kActive, QPalette::NoRole},           // 19 not used
    {kActive, QPalette::Link},             // 1A hot-tracked item
    {kActive, QPalette::Highlight},        // 1B active caption gradient
    {kActive, QPalette::Mid},              // 1C inactive caption gradient
    {kActive, QPalette::Highlight},        // 1D menu highlight
    {kActive, QPalette::Window},           // 1E menu bar
};

}  // namespace

QColor colorFromNumber(qint64 number) {
  if (number < -0x80000000LL || number > 0xFFFFFFFFLL) return QColor();
  const quint32 value = static_cast<quint32>(number);
  const quint32 highByte = value >> 24;

  if (highByte == 0)
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

  if (highByte == 0x80) {
    const quint32 index = value & 0xFFFFFF;
    if (index >= std::size(kSystemColours)) return QColor();
    const SystemColour colour = kSystemColours[index];
    if (colour.role == QPalette::NoRole) return QColor();
    return QGuiApplication::palette().color(colour.group, colour.role);
  }
  return QColor();
}

qint64 numberFromColor(const QColor& color) {
  return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

}  // namespace colors
