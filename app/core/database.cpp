#include "app/core/database.h"

#include <sqlcipher/sqlite3.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "platform/steps.h"

namespace database {

std::shared_ptr<ado::Connection> sharedConnection() {
  std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  if (!open || !open->isOpen()) throw ado::Error(SQLITE_MISUSE, ado::descriptions::objectClosed());
  return open;
}

ado::Connection& connection() { return *sharedConnection(); }

void reopen() {
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
}

void close() {
  skipOnError("close the data file", [] {
    if (const std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao()) open->close();
  });
}

}  // namespace database
