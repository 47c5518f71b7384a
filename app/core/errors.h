#pragma once

#include <QString>
#include <exception>

#include "platform/msgbox.h"

// The description that a failure shows after a window's fixed lead-in ("Ocorreu o seguinte
// erro: "): a database error's own description, a file error's description (which file and
// why), "Estouro" for an amount out of the currency range, and the text of any other failure.
QString errorDescription(const std::exception& error);

// Whether the user is told of `error` in a box of its own, which a window's failure box passes
// over: another copy of the program held the data file, as a box of this same command said
// (database::AlreadyTold), or a write met a data file that another copy replaced, which the
// program tells once when the command ends (database::recoverFromReplacedFiles).
bool toldElsewhere(const std::exception& error);

// A failure box: `lead` followed by the error's description, with `icon` and `title`; nothing
// when the user is told of the error elsewhere.
void showFailure(const QString& lead, const std::exception& error, int icon = msgbox::vbCritical,
                 const QString& title = QStringLiteral("Erro"));
