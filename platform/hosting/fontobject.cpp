/*
 * Wraps a QFont in a QObject so that holders can share it and hear of changes, and compares fonts.
 */
#include "platform/hosting/fontobject.h"

#include <QVariant>

namespace hosting {

FontObject::FontObject(const QFont& font, QObject* parent) : QObject(parent), font_(font) {}

void FontObject::setFont(const QFont& font) {
  if (font == font_) return;
  font_ = font;
  emit changed();
}

FontObject* FontObject::from(const QVariant& value) {
  // Other values are turned away before they are read as a QObject pointer.
  if (!(value.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
  return qobject_cast<FontObject*>(value.value<QObject*>());
}

bool sameFont(const QFont& a, const QFont& b) {
  // Sizes are floating point, so they match within a small tolerance.
  return a.family().compare(b.family(), Qt::CaseInsensitive) == 0 &&
         qFuzzyCompare(a.pointSizeF(), b.pointSizeF()) && a.weight() == b.weight() &&
         a.italic() == b.italic() && a.underline() == b.underline() &&
         a.strikeOut() == b.strikeOut();
}

}  // namespace hosting
