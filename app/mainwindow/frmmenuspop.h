#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/forms.h"

class QAction;
class QMenu;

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

  // The entries list's popup menu.
  QMenu* poppagar = nullptr;
  QAction* popadicionarpagar = nullptr;
  QAction* popalterarpagar = nullptr;
  QAction* popremoverpagar = nullptr;
  QAction* popretpagar = nullptr;
  QAction* popvenpormes = nullptr;
  QAction* popconfig1 = nullptr;

  // The accounts list's popup menu.
  QMenu* popcaixa = nullptr;
  QAction* popadicionarcaixa = nullptr;
  QAction* popalterarcaixa = nullptr;
  QAction* popremovercaixa = nullptr;

 private:
  std::unique_ptr<Ui::frmmenuspop> ui;
};

// Shows one popup menu of the shared holder (loading it on first use) at the mouse pointer,
// e.g. showPopupMenu(&frmmenuspop::poppagar). The menu is shown whatever the load reported.
void showPopupMenu(QMenu* frmmenuspop::*menu);
