/*
 * Writes and removes the store entries that describe a control module's class, finds the module's
 * own file, and answers requests for its class factory and for a control's interfaces. Registering
 * and unregistering build their keys with the same helpers, so a key added to one needs its match
 * in the other. Both return S_OK only when the store was saved.
 */
#include "platform/hosting/server.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <QFile>
#include <QFileInfo>

#include "platform/registry.h"

namespace hosting {
namespace {

const QString kClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT\\");

// Qt writes ids in lower case; the keys use the form {876DCFEF-5D70-48B1-B77A-89BE26341C01}.
QString braced(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

QString versionText(const TypeInfo& info) {
  return QStringLiteral("%1.%2").arg(info.versionMajor).arg(info.versionMinor);
}

QString classKey(const TypeInfo& info) { return kClassesRoot + "CLSID\\" + braced(info.classId); }
QString progIdKey(const TypeInfo& info) { return kClassesRoot + QString::fromUtf8(info.progId); }
// The version is part of the key, as in 1.0, so unregistering names only the entry of this version
// of the library.
QString libraryKey(const TypeInfo& info) {
  return kClassesRoot + "TypeLib\\" + braced(info.libraryId) + '\\' + versionText(info);
}
QString interfaceKey(const QUuid& id) { return kClassesRoot + "Interface\\" + braced(id); }

}  // namespace

QString modulePath(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return QString();
  // Links and relative parts are resolved, which gives registerServer the absolute path it
  // demands. Given a null buffer, realpath allocates the result, so it must be freed once the path
  // is copied.
  char* resolved = realpath(info.dli_fname, nullptr);
  if (!resolved) return QString();
  const QString path = QFile::decodeName(resolved);
  free(resolved);
  return path;
}

Status registerServer(const TypeInfo& info, const QString& path) {
  // Refused before the store is touched: a relative path would mean a different file for each
  // working directory.
  if (path.isEmpty() || !QFileInfo(path).isAbsolute()) return SELFREG_E_CLASS;
  const QString className = QString::fromUtf8(info.className);
  const QString version = versionText(info);
  const QString library = braced(info.libraryId);
  const QString classes = classKey(info);

  registry::Store store;
  store.write(classes, QString(), className);
  store.write(classes + "\\InprocServer32", QString(), path);
  store.write(classes + "\\InprocServer32", QStringLiteral("ThreadingModel"),
              QStringLiteral("Apartment"));
  store.write(classes + "\\ProgID", QString(), QString::fromUtf8(info.progId));
  store.write(classes + "\\TypeLib", QString(), library);
  store.write(classes + "\\Version", QString(), version);
  // By COM convention the presence of this key marks the class as a control; it needs no value.
  store.write(classes + "\\Control", QString(), QString());
  store.write(classes + "\\MiscStatus", QString(), QString::number(info.miscStatus));

  store.write(progIdKey(info), QString(), className);
  store.write(progIdKey(info) + "\\CLSID", QString(), braced(info.classId));

  const QString libraryEntry = libraryKey(info);
  store.write(libraryEntry, QString(), QString::fromUtf8(info.libraryHelpText));
  store.write(libraryEntry, QStringLiteral("Name"), QString::fromUtf8(info.libraryName));
  // The locale id is written in hexadecimal without a prefix: 1046 becomes 416.
  store.write(libraryEntry, QStringLiteral("Lcid"), QString::number(info.lcid, 16));
  store.write(libraryEntry, QStringLiteral("Path"), path);
  store.write(libraryEntry, QStringLiteral("Flags"), QStringLiteral("2"));  // a library of controls
  // The help file must point to text even when there is none; an empty string, not a null pointer,
  // says so.
  if (*info.libraryHelpFile)
    store.write(libraryEntry, QStringLiteral("HelpFile"), QString::fromUtf8(info.libraryHelpFile));

  const std::pair<QUuid, const char*> interfaces[] = {
      {info.defaultInterfaceId, info.defaultInterfaceName},
      {info.eventInterfaceId, info.eventInterfaceName}};
  for (const auto& [id, name] : interfaces) {
    store.write(interfaceKey(id), QString(), QString::fromUtf8(name));
    store.write(interfaceKey(id), QStringLiteral("TypeLib"), library);
    store.write(interfaceKey(id), QStringLiteral("Version"), version);
  }
  return store.save() ? S_OK : SELFREG_E_CLASS;
}

Status unregisterServer(const TypeInfo& info) {
  registry::Store store;
  store.removeKey(classKey(info));
  store.removeKey(progIdKey(info));
  store.removeKey(libraryKey(info));
  store.removeKey(interfaceKey(info.defaultInterfaceId));
  store.removeKey(interfaceKey(info.eventInterfaceId));
  return store.save() ? S_OK : SELFREG_E_CLASS;
}

Status queryControl(Control* control, const QUuid& iid, void** out) noexcept {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The caller turns the untyped pointer back into the type the id names, so each branch must
  // store exactly that type. The class's default interface is answered with a Control pointer.
  if (iid == kObjectInterface) {
    *out = static_cast<Object*>(control);
  } else if (iid == kControlInterface || iid == control->typeInfo().defaultInterfaceId) {
    *out = control;
  } else {
    return E_NOINTERFACE;
  }
  // The caller gets a reference of its own and must release it. For a new control the count goes
  // from 1 to 2 here, and back to 1 when the factory's createInstance drops its own.
  control->addRef();
  return S_OK;
}

Status getClassObject(const TypeInfo& info, ClassFactory& factory, const QUuid* classId,
                      const QUuid* iid, void** out) noexcept {
  if (!classId || !iid || !out) return E_POINTER;
  *out = nullptr;
  // The output is already null here, so a caller that asks for another class is not left with a
  // stale pointer.
  if (*classId != info.classId) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.queryInterface(*iid, out);
}

}  // namespace hosting
