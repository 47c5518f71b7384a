#pragma once

#include <QImage>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/hosting/fontobject.h"
#include "platform/hosting/server.h"

class QLabel;

// The status bar: a background strip over the whole width, a logo at the left, one caption line
// and a size grip near the right edge, at a fixed height of 390 twips. Only Caption and Font
// change what is shown; the other properties are kept, returned and stored with the hosting
// window, and nothing draws with them.
class CenteloXpSB final : public QWidget, public hosting::Control {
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

  hosting::Status queryInterface(const QUuid& iid, void** out) noexcept override;
  std::uint32_t addRef() noexcept override;
  std::uint32_t release() noexcept override;

  hosting::Status setClientSite(hosting::Site* site) noexcept override;
  QWidget* widget() noexcept override { return this; }
  const hosting::TypeInfo& typeInfo() const noexcept override { return info(); }
  hosting::Status invoke(std::int32_t dispid, hosting::Invoke kind, const QVariantList& args,
                         QVariant* result) noexcept override;
  hosting::Status initNew() noexcept override;
  hosting::Status load(const hosting::PropertyBag& bag) noexcept override;
  hosting::Status save(hosting::PropertyBag& bag) noexcept override;
  void setExtent(int widthTwips, int heightTwips) noexcept override;
  void shown() noexcept override {}
  hosting::Status close() noexcept override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  hosting::Status get(std::int32_t dispid, QVariant* result);
  hosting::Status put(std::int32_t dispid, const QVariant& value);
  hosting::Status putFont(const QVariant& value);
  hosting::Status loadValues(const hosting::PropertyBag& bag);
  hosting::Status saveValues(hosting::PropertyBag& bag);
  void layoutParts();
  void followFont(hosting::FontObject* font);
  hosting::FontObject* fontObject();
  QFont ambientFont() const;
  void notify(std::int32_t dispid);

  hosting::ObjectCount count_;
  std::uint32_t references_ = 1;
  hosting::Site* site_ = nullptr;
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
