/*
 * Passes settings as text straight to and from the settings store, giving the key's own default on
 * each read.
 */
#include "app/core/config.h"

#include "platform/settings.h"

namespace config {

// Key names and defaults are decoded as Latin-1, so they must stay plain ASCII.
QString read(const Key& key) {
  return settings::GetSetting(kApplication, kSection, QString::fromLatin1(key.name),
                              QString::fromLatin1(key.defaultValue));
}

void save(const Key& key, const QString& value) {
  settings::SaveSetting(kApplication, kSection, QString::fromLatin1(key.name), value);
}

QString databasePassword() {
  return settings::GetSetting(kApplication, QStringLiteral("BancoDeDados"),
                              QStringLiteral("Senha"), QStringLiteral("q3917k2mdrebwoo"));
}

}  // namespace config
