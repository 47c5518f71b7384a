#pragma once

#include <QFont>
#include <QObject>
#include <QVariant>

namespace hosting {

// A font with an identity, handed between the program and a control by reference: whoever
// holds the object follows its later changes through changed(). It crosses a module boundary
// as a QObject* inside a QVariant and is recognised with qobject_cast; holders keep a QPointer.
class FontObject : public QObject {
  Q_OBJECT

 public:
  explicit FontObject(const QFont& font = QFont(), QObject* parent = nullptr);

  QFont font() const { return font_; }
  // Emits changed() when the font differs.
  void setFont(const QFont& font);

  // The font object a value carries, or nullptr.
  static FontObject* from(const QVariant& value);
  QVariant toVariant() { return QVariant::fromValue(static_cast<QObject*>(this)); }

 signals:
  void changed();

 private:
  QFont font_;
};

// Two fonts are the same when their names (ignoring case), sizes, weights, italics, underlines
// and strike-throughs are.
bool sameFont(const QFont& a, const QFont& b);

}  // namespace hosting
