/*
 * Keeps a control's stored properties as name and value pairs and turns them into JSON and back.
 * Writing first reduces a value to a kind the bag holds, drops the older entry of that name, and
 * appends the new one only if it differs from the default. Reading leaves the caller's default in
 * place when no entry matches. In JSON each value carries a type tag, so a 16-bit integer comes
 * back as one and not as a double.
 */
#include "platform/hosting/propertybag.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonValue>
#include <cmath>
#include <limits>

#include "platform/hosting/fontobject.h"

namespace hosting {
namespace {

bool isNumeric(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}

double numberOf(const QVariant& value) {
  // True counts as -1, so it equals the integer -1 and not 1, which QVariant's own conversion
  // would give.
  if (value.metaType().id() == QMetaType::Bool) return value.toBool() ? -1 : 0;
  return value.toDouble();
}

bool isNoPicture(const QVariant& value) {
  // An invalid value and a null image count as the same, so a cleared picture matches an empty
  // default and is not stored.
  return !value.isValid() ||
         (value.metaType().id() == QMetaType::QImage && value.value<QImage>().isNull());
}

// The value in the form the bag keeps; false for a kind it cannot hold.
bool storable(const QVariant& value, QVariant* stored) {
  // The font's value at this moment is stored, not the object, so later changes to the object do
  // not reach the bag.
  if (FontObject* font = FontObject::from(value)) {
    *stored = font->font();
    return true;
  }
  switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QFont:
    case QMetaType::QImage:
      *stored = value;
      return true;
    // The bag has a single date kind, QDateTime, so a plain date becomes the first moment of that
    // day in local time.
    case QMetaType::QDate:
      *stored = value.toDate().startOfDay();
      return true;
    default:
      return false;
  }
}

QJsonObject fontToJson(const QFont& font) {
  return QJsonObject{{QStringLiteral("name"), font.family()},
                     {QStringLiteral("size"), font.pointSizeF()},
                     {QStringLiteral("bold"), font.bold()},
                     {QStringLiteral("italic"), font.italic()},
                     {QStringLiteral("underline"), font.underline()},
                     {QStringLiteral("strike"), font.strikeOut()}};
}

bool fontFromJson(const QJsonValue& json, QFont* font) {
  if (!json.isObject()) return false;
  const QJsonObject object = json.toObject();
  const QString name = object.value(QStringLiteral("name")).toString();
  const double size = object.value(QStringLiteral("size")).toDouble();
  // A missing name reads as empty and a missing size as 0, so both are required; a missing style
  // flag simply reads as false.
  if (name.isEmpty() || size <= 0) return false;
  QFont result(name);
  result.setPointSizeF(size);
  result.setBold(object.value(QStringLiteral("bold")).toBool());
  result.setItalic(object.value(QStringLiteral("italic")).toBool());
  result.setUnderline(object.value(QStringLiteral("underline")).toBool());
  result.setStrikeOut(object.value(QStringLiteral("strike")).toBool());
  *font = result;
  return true;
}

template <class Integer>
bool integerFromJson(const QJsonValue& json, QVariant* value) {
  if (!json.isDouble()) return false;
  const double number = json.toDouble();
  // JSON numbers are doubles, so 1.5 is refused, and so is 40000 under i2. The range must be
  // checked before the cast, which is undefined for a number that does not fit.
  if (number != std::trunc(number) || number < std::numeric_limits<Integer>::min() ||
      number > std::numeric_limits<Integer>::max())
    return false;
  *value = QVariant::fromValue(static_cast<Integer>(number));
  return true;
}

bool valueFromJson(const QJsonValue& json, QVariant* value) {
  // Exactly one key is required, so the first entry taken below exists and is the only tag.
  if (!json.isObject() || json.toObject().size() != 1) return false;
  const QString tag = json.toObject().begin().key();
  const QJsonValue content = json.toObject().begin().value();
  if (tag == QLatin1String("i2")) return integerFromJson<qint16>(content, value);
  if (tag == QLatin1String("i4")) return integerFromJson<qint32>(content, value);
  if (tag == QLatin1String("r8") && content.isDouble()) {
    *value = content.toDouble();
    return true;
  }
  if (tag == QLatin1String("bool") && content.isBool()) {
    *value = content.toBool();
    return true;
  }
  if (tag == QLatin1String("str") && content.isString()) {
    *value = content.toString();
    return true;
  }
  if (tag == QLatin1String("date") && content.isString()) {
    // The output is set even when the text does not parse, so callers must go by the return value;
    // fromJson then drops the whole result.
    const QDateTime date = QDateTime::fromString(content.toString(), Qt::ISODate);
    *value = date;
    return date.isValid();
  }
  if (tag == QLatin1String("empty") && content.isNull()) {
    *value = QVariant();
    return true;
  }
  if (tag == QLatin1String("font")) {
    QFont font;
    if (!fontFromJson(content, &font)) return false;
    *value = font;
    return true;
  }
  if (tag == QLatin1String("picture") && content.isString()) {
    const QByteArray png = QByteArray::fromBase64(content.toString().toLatin1());
    // Empty content means no picture and gives a null image. Content that is there but does not
    // decode as PNG fails below instead of passing for no picture.
    const QImage image = png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
    *value = image;
    return png.isEmpty() || !image.isNull();
  }
  return false;
}

QJsonObject valueToJson(const QVariant& value) {
  auto tagged = [](const char* tag, const QJsonValue& content) {
    return QJsonObject{{QLatin1String(tag), content}};
  };
  switch (value.metaType().id()) {
    case QMetaType::Short:
      return tagged("i2", value.toInt());
    case QMetaType::Int:
      return tagged("i4", value.toInt());
    case QMetaType::Double:
      return tagged("r8", value.toDouble());
    case QMetaType::Bool:
      return tagged("bool", value.toBool());
    case QMetaType::QString:
      return tagged("str", value.toString());
    case QMetaType::QDateTime:
      return tagged("date", value.toDateTime().toString(Qt::ISODate));
    case QMetaType::QFont:
      return tagged("font", fontToJson(value.value<QFont>()));
    case QMetaType::QImage: {
      QByteArray png;
      // A null image leaves the bytes empty, which valueFromJson reads back as a null image.
      if (!value.value<QImage>().isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        value.value<QImage>().save(&buffer, "PNG");
      }
      return tagged("picture", QString::fromLatin1(png.toBase64()));
    }
    // Only an empty value gets here, since storable and valueFromJson let no other kind into the
    // entries.
    default:
      return tagged("empty", QJsonValue::Null);
  }
}

}  // namespace

bool sameValue(const QVariant& a, const QVariant& b) {
  // This must come before the type comparison: an invalid value and a null image have different
  // types and would otherwise differ.
  if (isNoPicture(a) && isNoPicture(b)) return true;
  // Numbers compare across types, so a 16-bit 5 equals a double 5.0 and no entry is kept when one
  // is the default of the other.
  if (isNumeric(a) && isNumeric(b)) return numberOf(a) == numberOf(b);
  // From here on the types must match exactly: the text "5" never equals the number 5.
  if (a.metaType() != b.metaType()) return false;
  switch (a.metaType().id()) {
    case QMetaType::QString:
      return a.toString() == b.toString();
    case QMetaType::QDateTime:
      return a.toDateTime() == b.toDateTime();
    case QMetaType::QFont:
      return sameFont(a.value<QFont>(), b.value<QFont>());
    case QMetaType::QImage:
      return a.value<QImage>() == b.value<QImage>();
    default:
      return false;
  }
}

Status PropertyBag::read(const QString& name, QVariant* value) const noexcept {
  if (!value) return E_POINTER;
  for (const auto& [key, stored] : entries_) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) {
      *value = stored;
      break;
    }
  }
  // The status is the same whether or not an entry was found; a caller sees the difference only in
  // the value.
  return S_OK;
}

Status PropertyBag::write(const QString& name, const QVariant& value,
                          const QVariant& defaultValue) noexcept {
  QVariant stored;
  QVariant storedDefault;
  if (!storable(value, &stored)) return DISP_E_TYPEMISMATCH;
  // A default the bag cannot hold counts as empty, so only an empty value or a null picture is
  // then left out.
  if (!storable(defaultValue, &storedDefault)) storedDefault = QVariant();
  // The old entry goes even when the new value equals the default. With 255 stored and a default
  // of 0, writing 0 must leave no entry, or read would still return 255. A rewritten name also
  // moves to the end of the order.
  entries_.removeIf([&](const auto& entry) {
    return entry.first.compare(name, Qt::CaseInsensitive) == 0;
  });
  if (!sameValue(stored, storedDefault)) entries_.append({name, stored});
  return S_OK;
}

QStringList PropertyBag::names() const {
  QStringList result;
  for (const auto& entry : entries_) result << entry.first;
  return result;
}

Status PropertyBag::fromJson(const QJsonObject& json, PropertyBag* bag) {
  PropertyBag result;
  // QJsonObject keeps its keys sorted, so a loaded bag lists its names in key order and not in the
  // order they were once written. The result is built apart, so a malformed definition leaves the
  // caller's bag untouched.
  for (auto it = json.begin(); it != json.end(); ++it) {
    QVariant value;
    if (!valueFromJson(it.value(), &value)) return E_FAIL;
    // "Caption" and "caption" are two keys in JSON but one name here, and read would only ever
    // find the first.
    if (result.names().contains(it.key(), Qt::CaseInsensitive)) return E_FAIL;
    result.entries_.append({it.key(), value});
  }
  *bag = result;
  return S_OK;
}

QJsonObject PropertyBag::toJson() const {
  QJsonObject json;
  for (const auto& [key, value] : entries_) json.insert(key, valueToJson(value));
  return json;
}

}  // namespace hosting
