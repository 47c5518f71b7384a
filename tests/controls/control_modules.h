#pragma once

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QUuid>

#include "platform/registry.h"

// The classes of the two control modules.
inline const QUuid kStatusBarClass{0x4f3be2ed, 0x82cc, 0x4edb, 0x8d, 0x77,
                                   0x96, 0x43, 0xc9, 0x67, 0xbe, 0x62};
inline const QUuid kCalendarClass{0x703944f0, 0x9203, 0x11d2, 0x88, 0x65,
                                  0xad, 0x12, 0x68, 0xa0, 0xa5, 0x2f};

// A control module ("Dialune.ocx", "Faixel.ocx") as the build put it beside the test
// executable, and one of its exports.
inline QString modulePath(const char* file) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(file);
}

template <class Function>
Function moduleExport(const char* file, const char* name) {
  void* module = dlopen(QFile::encodeName(modulePath(file)).constData(), RTLD_NOW | RTLD_LOCAL);
  return module ? reinterpret_cast<Function>(dlsym(module, name)) : nullptr;
}

// Every value of the registration store, by its full name.
inline QMap<QString, QString> storeContents() {
  QSettings store(registry::storeFile(), QSettings::IniFormat);
  QMap<QString, QString> contents;
  for (const QString& key : store.allKeys()) contents.insert(key, store.value(key).toString());
  return contents;
}
