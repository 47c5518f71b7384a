#pragma once

#include <QImage>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/hosting/controlwidget.h"
#include "platform/hosting/fontobject.h"

class QLabel;

// The status bar: a background strip over the whole width, a logo at the left, one caption line
// and a size grip near the right edge, at a fixed height of 390 twips. Only Caption and Font
// change what is shown; the other properties are kept, returned and stored with the hosting
// window, and nothing draws with them.
class CenteloXpSB final : public hosting::ControlWidget {
 public:
  enum Dispid : std::int32_t {
    dispidBackColor = 0x68030007,
    dispidForeColor = 0x68030006,
    dispidEnabled = 0x68030005,
    dispidBackStyle = 0x68030004,
    dispidBorderStyle = 0x68030003,
    dispidRefresh = 0x6003000A,
    dispidCaption = 0x68030002,
    dispidAlignment = 0x68030001,
    dispidFont = -512,
    dispidImage = 0x68030000,
  };

  static const hosting::TypeInfo& info();

  explicit CenteloXpSB(hosting::ServerUsage& usage);
  ~CenteloXpSB() override;

  hosting::Status initNew() noexcept override;
  void setExtent(int widthTwips, int heightTwips) noexcept override;
  void shown() noexcept override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  hosting::Status get(std::int32_t dispid, QVariant* result) override;
  hosting::Status put(std::int32_t dispid, const QVariant& value) override;
  // Font, the one member set by reference.
  hosting::Status putRef(std::int32_t dispid, const QVariant& value) override;
  // Refresh: the parts repaint themselves.
  hosting::Status method(std::int32_t) override { return hosting::S_OK; }
  hosting::Status loadValues(const hosting::PropertyBag& bag) override;
  std::vector<StoredValue> storedValues() const override;
  void layoutParts();
  void followFont(hosting::FontObject* font);
  hosting::FontObject* fontObject();
  QFont ambientFont() const;

  QSize extent_;  // twips

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Image2;
  QLabel* Image3;

  qint32 BackColor = 0;
  qint32 ForeColor = 0;
  bool Enabled = false;
  qint16 BackStyle = 0;
  qint16 BorderStyle = 0;
  qint16 Alignment = 0;
  QVariant Image;
  QImage background_;  // the control's own picture, behind every part

  // Label1's font: the object it follows, and the control's own one used until the host gives
  // another (and again should that one go away).
  QPointer<hosting::FontObject> font_;
  hosting::FontObject* ownFont_;
};
