#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "platform/hosting/status.h"

namespace hosting {

// The properties a control stores with its hosting window: named values in the order written.
// Names match without regard to case, and a value equal to its default is left out.
//
// Values a bag holds: 16- and 32-bit integers, doubles, Booleans, text, dates (QDateTime),
// empty, fonts (QFont; a FontObject is stored as its font) and pictures (QImage; a null image
// is no picture).
class PropertyBag {
 public:
  // On entry `value` holds the default; it is replaced by the stored value when there is one.
  Status read(const QString& name, QVariant* value) const noexcept;
  // Replaces every value of that name; keeps the new one only when it differs from the default.
  // A value of a kind the bag cannot hold is DISP_E_TYPEMISMATCH, and the bag stays as it was.
  Status write(const QString& name, const QVariant& value, const QVariant& defaultValue) noexcept;

  // The stored names, in order.
  QStringList names() const;

  // The form kept in a window definition: each value a one-key object naming its type, as in
  // {"caption": {"str": " Pronto"}, "backcolor": {"i4": 255}}; tags i2, i4, r8, bool, str,
  // date (ISO text), empty (null), font ({"name", "size", "bold", "italic", "underline",
  // "strike"}) and picture (base64 PNG). An unknown tag, a value that does not fit its tag or
  // two names that differ only in case make the definition malformed (E_FAIL).
  static Status fromJson(const QJsonObject& json, PropertyBag* bag);
  QJsonObject toJson() const;

 private:
  QList<QPair<QString, QVariant>> entries_;
};

// Equality as the bag sees it: numbers (and Booleans, as -1 and 0) by value, text exactly,
// dates by date and time, fonts as sameFont, pictures by pixels; empty is no picture.
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace hosting
