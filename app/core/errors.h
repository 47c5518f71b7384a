#pragma once

#include <QString>
#include <exception>

// The description that a failure shows after a window's fixed lead-in ("Ocorreu o seguinte
// erro: "): a database error's own description, a file error's description (which file and
// why), "Estouro" for an amount out of the currency range, and the text of any other failure.
QString errorDescription(const std::exception& error);
