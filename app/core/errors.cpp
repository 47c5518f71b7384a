/*
 * Turns a caught exception into the words a failure box shows, by testing its dynamic type.
 * showFailure first asks toldElsewhere and shows nothing when that is true, so one failure is not
 * told twice.
 */
#include "app/core/errors.h"

#include "app/core/database.h"
#include "platform/ado/error.h"
#include "platform/atomicfile.h"
#include "platform/currency.h"

QString errorDescription(const std::exception& error) {
  if (const auto* engine = dynamic_cast<const ado::Error*>(&error)) {
    // Busy and moved-file errors are picked out first; otherwise the engine's own description
    // would be shown for them too.
    if (engine->isBusy()) return database::heldDescription();
    if (engine->isFileMoved())
      return QStringLiteral("outra cópia do programa restaurou um backup do banco de dados.");
    return engine->description();
  }
  if (const auto* file = dynamic_cast<const atomicfile::FileError*>(&error))
    return file->description();
  if (dynamic_cast<const currency::CurrencyRangeError*>(&error)) return QStringLiteral("Estouro");
  return QString::fromLocal8Bit(error.what());
}

bool toldElsewhere(const std::exception& error) {
  if (dynamic_cast<const database::AlreadyTold*>(&error)) return true;
  const auto* engine = dynamic_cast<const ado::Error*>(&error);
  // A moved file counts as told only while replacedFilesAreTold() says so.
  return engine && engine->isFileMoved() && database::replacedFilesAreTold();
}

void showFailure(const QString& lead, const std::exception& error, int icon, const QString& title) {
  if (toldElsewhere(error)) return;
  msgbox::MsgBox(lead + errorDescription(error), icon, title);
}
