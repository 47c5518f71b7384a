#include "app/core/database.h"

#include <sqlcipher/sqlite3.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "platform/steps.h"

namespace database {

ado::Connection& connection() {
  if (!conexao || !conexao->isOpen())
    throw ado::Error(SQLITE_MISUSE, ado::descriptions::objectClosed());
  return *conexao;
}

std::shared_ptr<ado::Connection> sharedConnection() {
  connection();
  return conexao;
}

void reopen() {
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
}

void close() {
  skipOnError("close the data file", [] {
    if (conexao) conexao->close();
  });
}

}  // namespace database
