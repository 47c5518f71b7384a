#pragma once

#include <QString>

namespace settings {

// The per-user application settings store: text values addressed by application name, section
// and key. Nothing is cached: every read asks the store, every save is written at once.
// The values of one application live in one INI file in the configuration folder.

// The stored text, or `defaultValue` when the key was never saved (reading never stores it).
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Creates or replaces the value.
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// The INI file that holds an application's settings.
QString settingsFilePath(const QString& appName);

}  // namespace settings
