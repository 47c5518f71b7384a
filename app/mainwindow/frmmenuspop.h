#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/forms.h"


namespace Ui {
class frmmenuspop;
}

// The window that holds the popup menus of the main window's two lists. It is never shown:
// the main window shows its menus at the mouse pointer, and a click on an item runs that
// item's handler here.
class frmmenuspop : public QMainWindow, public forms::Form {
  Q_OBJECT

 public:
  frmmenuspop();
  ~frmmenuspop() override;

  // Opens the data file.
  void formLoad() override;

  // The two popup menus: the entries list's ("contas a pagar") and the accounts list's
  // ("Caixa").
  enum class Popup { Entries, Accounts };
  // Shows one of them at the mouse pointer.
  void popUp(Popup which);

 private:
  std::unique_ptr<Ui::frmmenuspop> ui;
};

// Shows one popup menu of the shared holder (loading it on first use) at the mouse pointer. The
// menu is shown whatever the load reported.
void showPopupMenu(frmmenuspop::Popup which);
