#pragma once

#include <QString>
#include <exception>

// How the windows of customers, suppliers and appointments tell the user that a list could not
// be read, or that a row they chose is no longer stored as they were shown it.

// "Ocorreu o seguinte erro: " and the failure's description (critical icon, title "Erro").
void showListFailure(const std::exception& error);

// Whether a rewrite or a removal found its row gone, or holding other values than were read
// (another copy of the program, or a restored backup, changed it meanwhile).
bool isStaleRow(const std::exception& error);

// "O item selecionado não está mais no banco de dados como aparece na lista. A lista será
// atualizada." (information icon, `title`: the title of the window the user acted in).
void showStaleRow(const QString& title);
