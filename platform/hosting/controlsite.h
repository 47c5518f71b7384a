#pragma once

#include <QList>
#include <QSize>
#include <QUuid>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "platform/hosting/interfaces.h"
#include "platform/hosting/propertybag.h"

// The host side of control hosting: a window creates a control by class identity (usually from
// its definition), places the site like any widget, and reaches the control's members by name.
//
//   hosting::ControlSite* bar = hosting::createFromDefinition(this, "frmprincipal", "statusbar");
//   bar->put("Caption", text);
namespace hosting {

// The registered absolute path of the class's module; empty when the class is not registered,
// or its path is not absolute, or the file is gone.
QString registeredServer(const QUuid& classId);

// Loads the module at `path` (for the rest of the run) and calls its DllRegisterServer.
Status registerModule(const QString& path);

// The container of one control on a hosting window. It gives the control the window's font,
// passes on its notifications and events as signals, and keeps the control's extent in whole
// twips (15 to the pixel). A control that resizes itself resizes its site.
class ControlSite : public QWidget, private Site {
  Q_OBJECT

 public:
  // Creates an instance of the registered class inside a new site on `window`: loads its module
  // from the registered absolute path, sets this site first, then loads `bag` (or initialises a
  // new instance when there is none) and gives it its extent. Returns nullptr when no control
  // could be made (REGDB_E_CLASSNOTREG for a class not registered). A load that fails part-way
  // still gives the site, with the values read before the failure applied, and its status.
  static ControlSite* create(const QUuid& classId, QWidget* window, const PropertyBag* bag,
                             QSize extentTwips, Status* status = nullptr);
  ~ControlSite() override;

  // Members by name, ignoring case: DISP_E_UNKNOWNNAME for a name the control does not have.
  Status get(const QString& name, QVariant* value);
  Status put(const QString& name, const QVariant& value);
  Status putRef(const QString& name, QObject* object);
  Status call(const QString& name);
  // Members by dispatch id.
  Status invoke(std::int32_t dispid, Invoke kind, const QVariantList& args, QVariant* result);

  // Writes the control's stored properties into `bag`.
  Status save(PropertyBag* bag);

  const TypeInfo& typeInfo() const;
  QWidget* controlWidget() const;

  QSize extentTwips() const { return extent_; }
  // Resizes the control (the resize notification); the control may change the size it is given.
  void setExtentTwips(int widthTwips, int heightTwips);

  // Answers the control's ask-before-change question; without one every change is allowed.
  void setRequestEditPolicy(std::function<bool(const QString& name)> allow);

  QSize sizeHint() const override;

 signals:
  // A property of the control changed.
  void propertyChanged(const QString& name);
  // The control raised an event.
  void controlEvent(int dispid, const QString& name, const QVariantList& args);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  explicit ControlSite(QWidget* window);

  QFont ambientFont() noexcept override;
  bool requestEdit(std::int32_t dispid, const QString& name) noexcept override;
  void changed(std::int32_t dispid, const QString& name) noexcept override;
  void fireEvent(std::int32_t dispid, const QString& name,
                 const QVariantList& args) noexcept override;
  void onPosRectChange(int widthTwips, int heightTwips) noexcept override;

  Status byName(const QString& name, Invoke kind, const QVariantList& args, QVariant* result);

  Control* control_ = nullptr;
  QSize extent_;
  bool shown_ = false;
  std::function<bool(const QString&)> allowEdit_;
};

// One hosted control of a window definition.
struct ControlDefinition {
  QString name;
  QUuid classId;
  QSize extentTwips;
  PropertyBag bag;
};

// The hosted controls of a window, read from its definition: the resource
// ":/definitions/<window>.controls.json", {"controls": [{"name", "clsid", "extent": [w, h],
// "bag": {...}}]}. E_FAIL when it is missing or malformed.
Status readDefinitions(const QString& windowName, QList<ControlDefinition>* controls);

// Creates the hosted control `controlName` of the window's definition as a child of `window`,
// named after it. Returns nullptr (and the status) when it cannot be made.
ControlSite* createFromDefinition(QWidget* window, const QString& windowName,
                                  const QString& controlName, Status* status = nullptr);

}  // namespace hosting
