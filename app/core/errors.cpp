#include "app/core/errors.h"

#include "platform/ado/error.h"
#include "platform/atomicfile.h"
#include "platform/currency.h"

QString errorDescription(const std::exception& error) {
  if (const auto* database = dynamic_cast<const ado::Error*>(&error)) return database->description();
  if (const auto* file = dynamic_cast<const atomicfile::FileError*>(&error))
    return file->description();
  if (dynamic_cast<const CurrencyRangeError*>(&error)) return QStringLiteral("Estouro");
  return QString::fromLocal8Bit(error.what());
}
