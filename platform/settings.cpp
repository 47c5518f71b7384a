/*
 * Serves each call with a QSettings object that lives only for that call, opened on the
 * application's INI file with the section as its group.
 */
#include "platform/settings.h"

#include <QSettings>

#include "platform/paths.h"

namespace settings {

QString settingsFilePath(const QString& appName) {
  return paths::configFolder() + QLatin1Char('/') + appName + QStringLiteral(".ini");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
  QSettings store(settingsFilePath(appName), QSettings::IniFormat);
  store.beginGroup(section);
  // Tells a key saved as empty text, which comes back empty, from one never saved, which gives the
  // default.
  if (!store.contains(key)) return defaultValue;
  return store.value(key).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
  paths::keepPrivate(settingsFilePath(appName));
  QSettings store(settingsFilePath(appName), QSettings::IniFormat);
  store.beginGroup(section);
  store.setValue(key, value);
  store.endGroup();
  store.sync();
}

}  // namespace settings
