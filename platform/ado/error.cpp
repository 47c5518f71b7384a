#include "platform/ado/error.h"

#include <sqlcipher/sqlite3.h>

namespace ado {

Error Error::rowNotFound() { return Error(SQLITE_NOTFOUND, descriptions::rowNotFoundForUpdate()); }

// Extended result codes keep the primary code in their low byte.
bool Error::isConstraint() const { return (code_ & 0xff) == SQLITE_CONSTRAINT; }

bool Error::isRowNotFound() const { return code_ == SQLITE_NOTFOUND; }

bool Error::isBusy() const {
  const int primary = code_ & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool Error::isFileMoved() const { return code_ == SQLITE_READONLY_DBMOVED; }

}  // namespace ado
