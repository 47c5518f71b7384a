#pragma once

#include <QSettings>
#include <QString>

// The per-user store of keys and values that stands in for the system registry: the control
// modules' registrations and the start-with-the-desktop value live here. It is one INI file in
// the configuration folder.
//
// A key is a path such as "HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32", its parts separated
// by '\' (or '/'). A key holds named values and one unnamed (default) value, all text. Keys and
// value names are matched without regard to case, as the registry does; a write keeps the
// spelling already stored. The default value of a key and the value of the same name in its
// parent key are one entry.
namespace registry {

// The file that holds the store.
QString storeFile();

class Store {
 public:
  Store();

  // The value, or false when the key or the value is missing. An empty name is the default value.
  bool read(const QString& key, const QString& valueName, QString* value) const;

  // Creates or replaces the value.
  void write(const QString& key, const QString& valueName, const QString& value);

  // Removes the key with its values and every key below it; nothing to remove is no error.
  void removeKey(const QString& key);

  // Writes the changes to the file; false when the file could not be written.
  bool save();

 private:
  QString storedSpelling(const QString& entry) const;

  QSettings settings_;
};

}  // namespace registry
