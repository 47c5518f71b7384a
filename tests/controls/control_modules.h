#pragma once

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QUuid>

#include "platform/registry.h"

// The status-bar module as the build put it beside the test executable, and its exports.
inline const QUuid kStatusBarClass{0x4f3be2ed, 0x82cc, 0x4edb, 0x8d, 0x77,
                                   0x96, 0x43, 0xc9, 0x67, 0xbe, 0x62};

inline QString faixelPath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Faixel.ocx");
}

template <class Function>
Function faixelExport(const char* name) {
  void* module = dlopen(QFile::encodeName(faixelPath()).constData(), RTLD_NOW | RTLD_LOCAL);
  return module ? reinterpret_cast<Function>(dlsym(module, name)) : nullptr;
}

// Every value of the registration store, by its full name.
inline QMap<QString, QString> storeContents() {
  QSettings store(registry::storeFile(), QSettings::IniFormat);
  QMap<QString, QString> contents;
  for (const QString& key : store.allKeys()) contents.insert(key, store.value(key).toString());
  return contents;
}
