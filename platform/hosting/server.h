#pragma once

#include <QApplication>
#include <QString>
#include <QUuid>
#include <atomic>
#include <new>

#include "platform/hosting/interfaces.h"

// The module side of control hosting: what a control module needs for its four exports. A
// module that holds one control class keeps one static ControlModule, and each export calls
// the member of its own name:
//   namespace { hosting::ControlModule<DialuneCalendar> server; }
//   extern "C" [[gnu::visibility("default")]] hosting::Status DllRegisterServer() noexcept {
//     return server.registerServer(reinterpret_cast<const void*>(&DllRegisterServer));
//   }
namespace hosting {

// The exports as the program calls them.
using RegisterServerFunction = Status (*)();
using GetClassObjectFunction = Status (*)(const QUuid* classId, const QUuid* iid, void** out);
using CanUnloadNowFunction = Status (*)();

// A module's live objects and the locks its class factory holds: it may be unloaded when both
// are none.
struct ServerUsage {
  std::atomic<int> objects{0};
  std::atomic<int> locks{0};
  Status canUnloadNow() const noexcept { return objects == 0 && locks == 0 ? S_OK : S_FALSE; }
};

// Counts one live object of a module for as long as it exists.
class ObjectCount {
 public:
  explicit ObjectCount(ServerUsage& usage) : usage_(usage) { ++usage_.objects; }
  ~ObjectCount() { --usage_.objects; }
  ObjectCount(const ObjectCount&) = delete;
  ObjectCount& operator=(const ObjectCount&) = delete;

 private:
  ServerUsage& usage_;
};

// The resolved absolute path of the loaded module that holds `address`; empty when unknown.
QString modulePath(const void* address);

// Writes the store entries of the module's class (class, ProgID, type library, interfaces),
// the same every time; SELFREG_E_CLASS when the path is not absolute or the store cannot be
// written.
Status registerServer(const TypeInfo& info, const QString& modulePath);
// Removes exactly those entries; S_OK also when there were none.
Status unregisterServer(const TypeInfo& info);

// queryInterface of a control: the object, the control and the class's default interface.
Status queryControl(Control* control, const QUuid& iid, void** out) noexcept;

// DllGetClassObject of a module that holds one class.
Status getClassObject(const TypeInfo& info, ClassFactory& factory, const QUuid* classId,
                      const QUuid* iid, void** out) noexcept;

// The one class factory of a module, a static object that is not counted. ControlClass is
// constructed from the module's ServerUsage and starts with one reference.
template <class ControlClass>
class ControlFactory final : public ClassFactory {
 public:
  explicit ControlFactory(ServerUsage& usage) : usage_(usage) {}

  Status queryInterface(const QUuid& iid, void** out) noexcept override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != kObjectInterface && iid != kClassFactoryInterface) return E_NOINTERFACE;
    *out = static_cast<ClassFactory*>(this);
    return S_OK;
  }
  std::uint32_t addRef() noexcept override { return 1; }
  std::uint32_t release() noexcept override { return 1; }

  Status createInstance(const QUuid& iid, void** out) noexcept override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Controls are widgets: nothing can be made before the program's QApplication exists.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return E_UNEXPECTED;
    ControlClass* control = nullptr;
    try {
      control = new ControlClass(usage_);
    } catch (...) {
      return E_OUTOFMEMORY;
    }
    const Status status = control->queryInterface(iid, out);
    control->release();
    return status;
  }

  Status lockServer(bool lock) noexcept override {
    lock ? ++usage_.locks : --usage_.locks;
    return S_OK;
  }

 private:
  ServerUsage& usage_;
};

// The exports of a module that holds one control class: ControlClass::info() is its type
// information, and it is made by the module's one class factory. Nothing is thrown out of it.
template <class ControlClass>
class ControlModule {
 public:
  // `moduleAddress` is an address inside the module (the export's own), which names its file.
  Status registerServer(const void* moduleAddress) noexcept {
    try {
      return hosting::registerServer(ControlClass::info(), modulePath(moduleAddress));
    } catch (...) {
      return SELFREG_E_CLASS;
    }
  }

  Status unregisterServer() noexcept {
    try {
      return hosting::unregisterServer(ControlClass::info());
    } catch (...) {
      return SELFREG_E_CLASS;
    }
  }

  Status getClassObject(const QUuid* classId, const QUuid* iid, void** out) noexcept {
    return hosting::getClassObject(ControlClass::info(), factory_, classId, iid, out);
  }

  Status canUnloadNow() const noexcept { return usage_.canUnloadNow(); }

 private:
  ServerUsage usage_;
  ControlFactory<ControlClass> factory_{usage_};
};

}  // namespace hosting

// Defines the four exports a control library gives its host, over one ControlModule of
// ControlClass. Written once in the library's own source file.
#define HOSTING_CONTROL_MODULE_EXPORTS(ControlClass)                                         \
  namespace {                                                                                \
  hosting::ControlModule<ControlClass> controlModule;                                        \
  }                                                                                          \
  extern "C" [[gnu::visibility("default")]] hosting::Status DllRegisterServer() noexcept {   \
    return controlModule.registerServer(reinterpret_cast<const void*>(&DllRegisterServer));  \
  }                                                                                          \
  extern "C" [[gnu::visibility("default")]] hosting::Status DllUnregisterServer() noexcept { \
    return controlModule.unregisterServer();                                                 \
  }                                                                                          \
  extern "C" [[gnu::visibility("default")]] hosting::Status DllGetClassObject(               \
      const QUuid* classId, const QUuid* iid, void** out) noexcept {                         \
    return controlModule.getClassObject(classId, iid, out);                                  \
  }                                                                                          \
  extern "C" [[gnu::visibility("default")]] hosting::Status DllCanUnloadNow() noexcept {     \
    return controlModule.canUnloadNow();                                                     \
  }
