#pragma once

#include <QRect>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "platform/hosting/interfaces.h"
#include "platform/hosting/server.h"

namespace hosting {

// The part every control of a module has in common: it is its own widget, counts its
// references and itself among the module's live objects, answers to its interfaces, keeps the
// host site, and keeps exceptions inside the module. A control class derives from it and gives
// its members, its stored values and what it does with its size.
class ControlWidget : public QWidget, public Control {
 public:
  Status queryInterface(const QUuid& iid, void** out) noexcept override;
  std::uint32_t addRef() noexcept override;
  std::uint32_t release() noexcept override;

  Status setClientSite(Site* site) noexcept override;
  QWidget* widget() noexcept override { return this; }
  const TypeInfo& typeInfo() const noexcept override { return info_; }
  // Checks the call against the type information, then passes it on to get, put, putRef or
  // method; anything they throw is E_UNEXPECTED.
  Status invoke(std::int32_t dispid, Invoke kind, const QVariantList& args,
                QVariant* result) noexcept override;
  // loadValues, with anything it throws as E_UNEXPECTED.
  Status load(const PropertyBag& bag) noexcept override;
  // Writes storedValues in their order; the first value the bag refuses ends the save.
  Status save(PropertyBag& bag) noexcept override;
  // Hides the widget, takes it out of the hosting window and forgets the site.
  Status close() noexcept override;

 protected:
  // The instance starts with one reference and counts as one of the module's live objects
  // until it is deleted.
  ControlWidget(ServerUsage& usage, const TypeInfo& info);
  ~ControlWidget() override;

  Site* site() const { return site_; }
  // Tells the site that the member with that dispatch id changed.
  void notify(std::int32_t dispid);

  // A value stored with the hosting window, and the default that is left out.
  struct StoredValue {
    const char* name;
    QVariant value;
    QVariant defaultValue;
  };

  // Places a part at a rectangle given in twips, which the part keeps as its "twips" property.
  static void place(QWidget* part, const QRect& twips);

 private:
  // The members, called only as the type information allows: a read with somewhere to put the
  // result, a write with its one value, a method with no arguments. A class without members
  // set by reference, or without methods, leaves those two as they are (never called, they
  // return E_UNEXPECTED).
  virtual Status get(std::int32_t dispid, QVariant* result) = 0;
  virtual Status put(std::int32_t dispid, const QVariant& value) = 0;
  virtual Status putRef(std::int32_t dispid, const QVariant& value);
  virtual Status method(std::int32_t dispid);
  // Reads the stored values from the bag.
  virtual Status loadValues(const PropertyBag& bag) = 0;
  // The values to store, in their order.
  virtual std::vector<StoredValue> storedValues() const = 0;

  ObjectCount count_;
  const TypeInfo& info_;
  std::uint32_t references_ = 1;
  Site* site_ = nullptr;
};

}  // namespace hosting
