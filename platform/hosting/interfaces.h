#pragma once

#include <QFont>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <cstdint>
#include <span>

#include "platform/hosting/status.h"

class QWidget;

// What the program and a control module know of each other. The program, the modules and the
// platform library are built together by one compiler against one Qt, so plain abstract
// classes holding Qt values are the whole binary interface; only a module's four exports are
// plain C functions. Everything runs on the user-interface thread.
namespace hosting {

class PropertyBag;

// ---- The type information: the compiled-in description of a control class ----

// How a member is reached; a member's accessors are a combination of these.
enum Invoke : int { Method = 1, Get = 2, Put = 4, PutRef = 8 };

struct MemberInfo {
  const char* name;
  std::int32_t dispid;
  int accessors;  // Invoke flags; a method takes no arguments
  const char* description;
};

struct EventInfo {
  std::int32_t id;
  const char* name;
  const char* parameters;  // each passed by reference, e.g. "KeyCode: int16, Shift: int16"
  const char* description;
};

struct TypeInfo {
  const char* libraryName;
  const char* libraryHelpText;
  const char* libraryHelpFile;  // empty when the library names none
  QUuid libraryId;
  int versionMajor;
  int versionMinor;
  int lcid;
  const char* className;
  QUuid classId;
  const char* progId;
  int miscStatus;
  const char* defaultInterfaceName;
  QUuid defaultInterfaceId;
  const char* eventInterfaceName;
  QUuid eventInterfaceId;
  std::span<const MemberInfo> members;
  std::span<const EventInfo> events;

  // The member of that name, ignoring case; nullptr when there is none.
  const MemberInfo* member(const QString& name) const;
  // The member with that dispatch id; nullptr when there is none.
  const MemberInfo* member(std::int32_t dispid) const;
};

// Checks a call before a control runs it: an unknown id, or an accessor the member lacks, is
// DISP_E_MEMBERNOTFOUND; a read or a method with arguments, or a write without exactly one, is
// DISP_E_BADPARAMCOUNT.
Status checkInvoke(const TypeInfo& info, std::int32_t dispid, Invoke kind,
                   const QVariantList& args);

// ---- Interfaces ----

// Identities of the interfaces below (a control also answers to its class's default interface).
inline constexpr QUuid kObjectInterface{0x876dcfef, 0x5d70, 0x48b1, 0xb7, 0x7a,
                                        0x89, 0xbe, 0x26, 0x34, 0x1c, 0x01};
inline constexpr QUuid kClassFactoryInterface{0xa9940026, 0xf154, 0x41e1, 0x94, 0x51,
                                              0x2d, 0x98, 0x6a, 0x12, 0x91, 0x40};
inline constexpr QUuid kControlInterface{0xf79abaa7, 0x8caa, 0x4436, 0xa0, 0x1a,
                                         0xa3, 0xe8, 0x92, 0x05, 0xd0, 0x9e};

// A reference-counted object handed across a module boundary.
struct Object {
  virtual Status queryInterface(const QUuid& iid, void** out) noexcept = 0;
  virtual std::uint32_t addRef() noexcept = 0;
  virtual std::uint32_t release() noexcept = 0;

 protected:
  ~Object() = default;
};

// A module's maker of control instances.
struct ClassFactory : Object {
  virtual Status createInstance(const QUuid& iid, void** out) noexcept = 0;
  virtual Status lockServer(bool lock) noexcept = 0;

 protected:
  ~ClassFactory() = default;
};

// What the hosting window gives a control: the container's side.
struct Site {
  // The hosting window's font.
  virtual QFont ambientFont() noexcept = 0;
  // Asked before a bindable property changes; false means it must not change.
  virtual bool requestEdit(std::int32_t dispid, const QString& name) noexcept = 0;
  // Told after a property changed.
  virtual void changed(std::int32_t dispid, const QString& name) noexcept = 0;
  // An event the control raises.
  virtual void fireEvent(std::int32_t dispid, const QString& name,
                         const QVariantList& args) noexcept = 0;
  // The control gives itself a new size; the site adopts it and passes it back through
  // Control::setExtent before returning.
  virtual void onPosRectChange(int widthTwips, int heightTwips) noexcept = 0;

 protected:
  ~Site() = default;
};

// A control instance: its widget, its members by dispatch id, and its stored properties.
struct Control : Object {
  // Always the first call after creation.
  virtual Status setClientSite(Site* site) noexcept = 0;
  // Made with the instance; the site takes it in.
  virtual QWidget* widget() noexcept = 0;
  virtual const TypeInfo& typeInfo() const noexcept = 0;
  virtual Status invoke(std::int32_t dispid, Invoke kind, const QVariantList& args,
                        QVariant* result) noexcept = 0;
  // A new instance placed by a developer.
  virtual Status initNew() noexcept = 0;
  // Reading and writing the properties stored with the hosting window.
  virtual Status load(const PropertyBag& bag) noexcept = 0;
  virtual Status save(PropertyBag& bag) noexcept = 0;
  // The host resized the control (whole twips).
  virtual void setExtent(int widthTwips, int heightTwips) noexcept = 0;
  // The control was shown for the first time.
  virtual void shown() noexcept = 0;
  // The hosting window lets the control go: it drops its widget and the site.
  virtual Status close() noexcept = 0;

 protected:
  ~Control() = default;
};

}  // namespace hosting
