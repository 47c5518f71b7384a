// The main window's members that open the entry and account windows and the customer and
// supplier reports.
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/mainwindow/frmprincipal.h"

// Opens the entry window in add mode. A window already open keeps what it holds (also values
// loaded for an edit); only its captions and its account list change.
void frmprincipal::adicionarpagar() { forms::shared<frmadicionar>().openToAdd(); }

// Opens the new-account window; one already open shows again with what was typed in it.
void frmprincipal::adicionarbanco() { forms::showModeless(&forms::shared<frmbanco>()); }

// The customers report (built with the reports).
void frmprincipal::retcliente() {}

// The suppliers report (built with the reports).
void frmprincipal::retfornecedor() {}
