#pragma once

#include "platform/ado/connection.h"

// The one way the program's data modules reach the data file.
namespace database {

// The open connection (`conexao`). With none, or one that a failed conectarbd left unopened,
// it throws ado::Error with the closed-object description, which callers show after their
// own lead-in like any other database failure.
ado::Connection& connection();

// Opens the data file afresh, as every window does before its saves and queries: conectarbd
// with the data file's name and the database password. A failure has been shown to the user
// when it returns, and connection() then throws.
void reopen();

}  // namespace database
