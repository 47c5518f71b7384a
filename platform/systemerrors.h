#pragma once

#include <QString>

// The reasons the system gives for a failed file operation, as the user reads them.
namespace systemerrors {

// The reason for the error number `error` (errno), in the program's language: "permissão
// negada", "não há espaço livre no disco"; the system's own text for a rare one.
QString describe(int error);

}  // namespace systemerrors
