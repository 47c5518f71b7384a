/*
 * Walks a fixed table of module files and class ids, looks for each file in two folders, and
 * registers it when the registered server differs from the file found.
 */
#include "app/core/controlregistration.h"

#include <QFileInfo>
#include <QUuid>

#include "platform/hosting/controlsite.h"
#include "platform/paths.h"

void ensureControlsRegistered() {
  struct ShippedModule {
    const char* file;
    QUuid classId;
  };
  static const ShippedModule modules[] = {
      {"Faixel.ocx", QUuid(0x4f3be2ed, 0x82cc, 0x4edb, 0x8d, 0x77, 0x96, 0x43, 0xc9, 0x67, 0xbe,
                           0x62)},
      {"Dialune.ocx", QUuid(0x703944f0, 0x9203, 0x11d2, 0x88, 0x65, 0xad, 0x12, 0x68, 0xa0, 0xa5,
                            0x2f)},
  };
  const QString folder = paths::executableFolder();
  const QStringList folders = {folder, folder + QStringLiteral("/../lib/tesmarin")};
  for (const ShippedModule& module : modules) {
    for (const QString& candidate : folders) {
      const QFileInfo file(candidate + QLatin1Char('/') + QLatin1String(module.file));
      if (!file.isFile()) continue;
      // The canonical path resolves links and "..", so one file compares equal however its folder
      // was spelled.
      const QString shipped = file.canonicalFilePath();
      if (hosting::registeredServer(module.classId) != shipped) hosting::registerModule(shipped);
      // The first folder holding the file decides, even when nothing had to be registered.
      break;
    }
  }
}
