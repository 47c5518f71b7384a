/*
 * Carries the shared behaviour of controls: the reference count that owns the object, the link to
 * the site, and a barrier that turns exceptions into status codes. Calls from the host are checked
 * against the type information or wrapped here, then handed to the virtual members of the derived
 * class. Changes travel the other way through notify, which reaches the site only between
 * setClientSite and close.
 */
#include "platform/hosting/controlwidget.h"

#include "platform/hosting/propertybag.h"
#include "platform/units.h"

namespace hosting {

ControlWidget::ControlWidget(ServerUsage& usage, const TypeInfo& info)
    : count_(usage), info_(info) {}

ControlWidget::~ControlWidget() = default;

Status ControlWidget::queryInterface(const QUuid& iid, void** out) noexcept {
  return queryControl(this, iid, out);
}

std::uint32_t ControlWidget::addRef() noexcept { return ++references_; }

std::uint32_t ControlWidget::release() noexcept {
  if (--references_ > 0) return references_;
  // The object owns itself through the count, so nothing may touch a member after this.
  delete this;
  return 0;
}

Status ControlWidget::setClientSite(Site* site) noexcept {
  site_ = site;
  return S_OK;
}

Status ControlWidget::close() noexcept {
  hide();
  // Without a parent the widget is no longer deleted with the site, and its life depends on the
  // count alone.
  setParent(nullptr);
  site_ = nullptr;
  return S_OK;
}

Status ControlWidget::invoke(std::int32_t dispid, Invoke kind, const QVariantList& args,
                             QVariant* result) noexcept {
  if (const Status status = checkInvoke(info_, dispid, kind, args); status != S_OK)
    return status;
  try {
    switch (kind) {
      case Get:
        return result ? get(dispid, result) : E_POINTER;
      case Put:
        return put(dispid, args.first());
      case PutRef:
        return putRef(dispid, args.first());
      case Method:
        return method(dispid);
    }
  } catch (...) {
  }
  // Reached after an exception or for a kind outside the four.
  return E_UNEXPECTED;
}

Status ControlWidget::putRef(std::int32_t, const QVariant&) { return E_UNEXPECTED; }

Status ControlWidget::method(std::int32_t) { return E_UNEXPECTED; }

Status ControlWidget::load(const PropertyBag& bag) noexcept {
  try {
    return loadValues(bag);
  } catch (...) {
    return E_UNEXPECTED;
  }
}

Status ControlWidget::save(PropertyBag& bag) noexcept {
  try {
    for (const StoredValue& stored : storedValues()) {
      const Status status =
          bag.write(QLatin1String(stored.name), stored.value, stored.defaultValue);
      if (status != S_OK) return status;
    }
    return S_OK;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

void ControlWidget::notify(std::int32_t dispid) {
  // The dispid must be one that info_ lists.
  if (site_) site_->changed(dispid, QLatin1String(info_.member(dispid)->name));
}

void ControlWidget::place(QWidget* part, const QRect& twips) {
  part->setGeometry(units::twipsToPixels(twips.x()), units::twipsToPixels(twips.y()),
                    units::twipsToPixels(twips.width()), units::twipsToPixels(twips.height()));
  part->setProperty("twips", twips);
}

}  // namespace hosting
