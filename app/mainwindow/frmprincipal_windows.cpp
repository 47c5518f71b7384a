// The main window's members that open the entry and account windows.
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/mainwindow/frmprincipal.h"

// Opens the entry window in add mode. A window already open keeps what it holds (also values
// loaded for an edit); only its captions and its account list change.
void frmprincipal::adicionarpagar() { forms::shared<frmadicionar>().openToAdd(); }

// Opens the new-account window; one already open shows again with what was typed in it.
void frmprincipal::adicionarbanco() { forms::showModeless(&forms::shared<frmbanco>()); }
