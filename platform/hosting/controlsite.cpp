/*
 * Hosts a control from a separately loaded module as a child widget of a window. A class id leads
 * through the registry to a module path, the module's exported entry point gives a class factory,
 * and the factory makes the control, which is then tied to its site, loaded and sized. After that,
 * requests go to the control by dispatch id, while its notifications arrive through the Site
 * callbacks and leave as signals. The extent in twips is the reference from which the pixel size
 * is derived. Window definitions in the resources supply the class id, extent and stored values.
 */
#include "platform/hosting/controlsite.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/hosting/server.h"
#include "platform/registry.h"
#include "platform/units.h"

namespace hosting {
namespace {

// Loads a module from its absolute path. It is never unloaded: Qt may still hold objects or
// pending deletions of it, and the program keeps using it to the end of the run.
void* loadModule(const QString& path) {
  // dlopen searches the library directories for a name without a slash, so only a full path is let
  // through.
  if (!QFileInfo(path).isAbsolute()) return nullptr;
  // RTLD_NOW makes an unresolved symbol fail here instead of in a later call, and RTLD_LOCAL keeps
  // apart the entry points that modules export under the same names.
  return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

QSize pixelsOf(QSize twips) {
  return QSize(units::twipsToPixels(twips.width()), units::twipsToPixels(twips.height()));
}

}  // namespace

QString registeredServer(const QUuid& classId) {
  QString path;
  const QString key = QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") +
                      classId.toString(QUuid::WithBraces).toUpper() +
                      QStringLiteral("\\InprocServer32");
  if (!registry::Store().read(key, QString(), &path)) return QString();
  const QFileInfo file(path);
  return file.isAbsolute() && file.isFile() ? path : QString();
}

Status registerModule(const QString& path) {
  void* module = loadModule(path);
  if (!module) return E_FAIL;
  auto registerServer =
      reinterpret_cast<RegisterServerFunction>(dlsym(module, "DllRegisterServer"));
  return registerServer ? registerServer() : E_FAIL;
}

ControlSite::ControlSite(QWidget* window) : QWidget(window) {}

ControlSite* ControlSite::create(const QUuid& classId, QWidget* window, const PropertyBag* bag,
                                 QSize extentTwips, Status* status) {
  Status ignored = S_OK;
  Status& result = status ? *status : ignored;
  const QString path = registeredServer(classId);
  if (path.isEmpty()) {
    result = REGDB_E_CLASSNOTREG;
    return nullptr;
  }
  void* module = loadModule(path);
  auto getClassObject = module ? reinterpret_cast<GetClassObjectFunction>(
                                     dlsym(module, "DllGetClassObject"))
                               : nullptr;
  if (!getClassObject) {
    result = E_FAIL;
    return nullptr;
  }
  void* object = nullptr;
  result = getClassObject(&classId, &kClassFactoryInterface, &object);
  if (!succeeded(result)) return nullptr;
  auto* factory = static_cast<ClassFactory*>(object);
  // The same variable now receives the control, which is why the factory pointer was taken out
  // first; the factory is released whether or not this succeeds.
  result = factory->createInstance(kControlInterface, &object);
  factory->release();
  if (!succeeded(result)) return nullptr;

  auto* site = new ControlSite(window);
  // The site takes over the reference it was handed, without an addRef, and gives it back in its
  // destructor.
  site->control_ = static_cast<Control*>(object);
  result = site->control_->setClientSite(site);
  if (!succeeded(result)) {
    delete site;
    return nullptr;
  }
  QWidget* widget = site->control_->widget();
  widget->setParent(site);
  widget->move(0, 0);
  // setParent leaves a widget hidden, so it has to be shown again.
  widget->show();
  site->setSizePolicy(widget->sizePolicy());
  result = bag ? site->control_->load(*bag) : site->control_->initNew();
  site->setExtentTwips(extentTwips.width(), extentTwips.height());
  return site;
}

ControlSite::~ControlSite() {
  // A ControlWidget leaves this site's children when it is closed, so that ~QWidget does not
  // delete one that another reference still keeps alive.
  control_->close();
  control_->release();
}

Status ControlSite::byName(const QString& name, Invoke kind, const QVariantList& args,
                           QVariant* result) {
  const MemberInfo* member = typeInfo().member(name);
  if (!member) return DISP_E_UNKNOWNNAME;
  return invoke(member->dispid, kind, args, result);
}

Status ControlSite::get(const QString& name, QVariant* value) {
  return byName(name, Get, {}, value);
}

Status ControlSite::put(const QString& name, const QVariant& value) {
  return byName(name, Put, {value}, nullptr);
}

Status ControlSite::putRef(const QString& name, QObject* object) {
  return byName(name, PutRef, {QVariant::fromValue(object)}, nullptr);
}

Status ControlSite::call(const QString& name) { return byName(name, Method, {}, nullptr); }

Status ControlSite::invoke(std::int32_t dispid, Invoke kind, const QVariantList& args,
                           QVariant* result) {
  // Writes and methods pass no result, and ControlWidget answers a read without one with
  // E_POINTER, so the control is given a place to write to in any case.
  QVariant ignored;
  return control_->invoke(dispid, kind, args, result ? result : &ignored);
}

Status ControlSite::save(PropertyBag* bag) { return control_->save(*bag); }

const TypeInfo& ControlSite::typeInfo() const { return control_->typeInfo(); }

QWidget* ControlSite::controlWidget() const { return control_->widget(); }

void ControlSite::setExtentTwips(int widthTwips, int heightTwips) {
  // Stored before the resize because resizeEvent compares against it: with 1500 twips the widget
  // becomes 100 pixels wide, the sizes agree and the event does not call back here.
  extent_ = QSize(widthTwips, heightTwips);
  resize(pixelsOf(extent_));
  updateGeometry();
  control_->setExtent(widthTwips, heightTwips);
}

void ControlSite::setRequestEditPolicy(std::function<bool(const QString&)> allow) {
  allowEdit_ = std::move(allow);
}

QSize ControlSite::sizeHint() const { return pixelsOf(extent_); }

void ControlSite::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only a size that differs in pixels is passed on, so that the extent in twips is not rounded
  // through pixels and back.
  if (size() != pixelsOf(extent_))
    setExtentTwips(units::pixelsToTwips(width()), units::pixelsToTwips(height()));
}

void ControlSite::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Show events come at every showing, but the control hears only of the first.
  if (shown_) return;
  shown_ = true;
  control_->shown();
}

QFont ControlSite::ambientFont() noexcept { return font(); }

bool ControlSite::requestEdit(std::int32_t, const QString& name) noexcept {
  return !allowEdit_ || allowEdit_(name);
}

void ControlSite::changed(std::int32_t, const QString& name) noexcept {
  emit propertyChanged(name);
}

void ControlSite::fireEvent(std::int32_t dispid, const QString& name,
                           const QVariantList& args) noexcept {
  emit controlEvent(dispid, name, args);
}

void ControlSite::onPosRectChange(int widthTwips, int heightTwips) noexcept {
  // The new size goes back to the control through setExtent, so a control must expect that call
  // from within its own request.
  setExtentTwips(widthTwips, heightTwips);
}

Status readDefinitions(const QString& windowName, QList<ControlDefinition>* controls) {
  QFile file(QStringLiteral(":/definitions/%1.controls.json").arg(windowName));
  if (!file.open(QIODevice::ReadOnly)) return E_FAIL;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return E_FAIL;
  const QJsonValue list = document.object().value(QStringLiteral("controls"));
  if (!list.isArray()) return E_FAIL;

  // Collected apart, so that a bad entry leaves the caller's list as it was.
  QList<ControlDefinition> result;
  for (const QJsonValue& entry : list.toArray()) {
    const QJsonObject control = entry.toObject();
    const QJsonArray extent = control.value(QStringLiteral("extent")).toArray();
    ControlDefinition definition;
    definition.name = control.value(QStringLiteral("name")).toString();
    definition.classId = QUuid::fromString(control.value(QStringLiteral("clsid")).toString());
    // A missing or non-integer number becomes -1 and is refused below, so [1500] and ["a", 300]
    // both fail while 0 passes.
    definition.extentTwips = QSize(extent.at(0).toInt(-1), extent.at(1).toInt(-1));
    const QJsonValue bag = control.value(QStringLiteral("bag"));
    if (definition.name.isEmpty() || definition.classId.isNull() || extent.size() != 2 ||
        definition.extentTwips.width() < 0 || definition.extentTwips.height() < 0 ||
        !bag.isObject() || PropertyBag::fromJson(bag.toObject(), &definition.bag) != S_OK)
      return E_FAIL;
    result.append(definition);
  }
  *controls = result;
  return S_OK;
}

ControlSite* createFromDefinition(QWidget* window, const QString& windowName,
                                  const QString& controlName, Status* status) {
  Status ignored = S_OK;
  Status& result = status ? *status : ignored;
  QList<ControlDefinition> controls;
  // The whole definition is read first, so a malformed entry for another control fails this one
  // too.
  result = readDefinitions(windowName, &controls);
  if (result != S_OK) return nullptr;
  for (const ControlDefinition& control : controls) {
    // The first entry with the name decides, even when its control cannot be made.
    if (control.name != controlName) continue;
    ControlSite* site =
        ControlSite::create(control.classId, window, &control.bag, control.extentTwips, &result);
    if (site) site->setObjectName(controlName);
    return site;
  }
  result = E_FAIL;
  return nullptr;
}

}  // namespace hosting
