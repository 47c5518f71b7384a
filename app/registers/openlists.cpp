/*
 * Refreshes the register windows that are already loaded; loadedInstance answers null for the
 * others, which are skipped rather than created.
 */
#include "app/registers/openlists.h"

#include "app/registers/frmclientes.h"
#include "app/registers/frmcompromisso.h"
#include "app/registers/frmfornecedores.h"

void reloadOpenRegisterLists() {
  if (auto* clientes = forms::loadedInstance<frmclientes>()) clientes->carregar();
  if (auto* fornecedores = forms::loadedInstance<frmfornecedores>()) fornecedores->carregar();
  if (auto* agenda = forms::loadedInstance<frmcompromisso>()) agenda->Carregartudo();
}
