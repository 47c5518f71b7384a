#include "app/cashbook/frmprincipal.h"

#include "app/core/frmlogin.h"
#include "ui_frmprincipal.h"

frmprincipal::frmprincipal() : ui(std::make_unique<Ui::frmprincipal>()) {
  ui->setupUi(this);
  forms::centerOnScreen(this);
}

frmprincipal::~frmprincipal() = default;

// Closing the main window by any means ends the program; closing is never refused.
void frmprincipal::formUnload() { sairDoPrograma(); }
