/*
 * Keeps registry-like keys and values in an INI file through QSettings. Each key path and value
 * name is joined into one entry name, which is then looked up without regard to case among the
 * stored entries. Changes go to QSettings in memory first, and save() writes them out and reports
 * failure.
 */
#include "platform/registry.h"

#include "platform/paths.h"

namespace registry {
namespace {

// The store's own form of a key path (parts joined by '/') with the value name appended.
QString entryName(const QString& key, const QString& valueName) {
  QString entry = key;
  entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (entry.endsWith(QLatin1Char('/'))) entry.chop(1);
  // An empty value name adds nothing, so the key's default value is stored under the key path
  // itself: "A\B\" becomes "A/B".
  if (!valueName.isEmpty()) entry += QLatin1Char('/') + valueName;
  return entry;
}

}  // namespace

QString storeFile() { return paths::configFolder() + QStringLiteral("/registry.ini"); }

Store::Store() : settings_(storeFile(), QSettings::IniFormat) {}

// Scans every entry, because QSettings matches INI keys by exact case on Linux. An empty result
// means that nothing is stored.
QString Store::storedSpelling(const QString& entry) const {
  const QStringList keys = settings_.allKeys();
  for (const QString& stored : keys)
    if (stored.compare(entry, Qt::CaseInsensitive) == 0) return stored;
  return QString();
}

bool Store::read(const QString& key, const QString& valueName, QString* value) const {
  const QString stored = storedSpelling(entryName(key, valueName));
  if (stored.isEmpty()) return false;
  *value = settings_.value(stored).toString();
  return true;
}

void Store::write(const QString& key, const QString& valueName, const QString& value) {
  const QString entry = entryName(key, valueName);
  const QString stored = storedSpelling(entry);
  // Reusing the stored spelling keeps one value from becoming two entries that differ only in
  // case.
  settings_.setValue(stored.isEmpty() ? entry : stored, value);
}

void Store::removeKey(const QString& key) {
  const QString entry = entryName(key, QString());
  // The trailing slash limits the match to keys below: removing "A/App" leaves "A/App2" alone.
  const QString below = entry + QLatin1Char('/');
  const QStringList keys = settings_.allKeys();
  for (const QString& stored : keys) {
    if (stored.compare(entry, Qt::CaseInsensitive) == 0 ||
        stored.startsWith(below, Qt::CaseInsensitive))
      settings_.remove(stored);
  }
}

bool Store::save() {
  // Must come before sync(), so that the file is already private when the values are written.
  paths::keepPrivate(storeFile());
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace registry
