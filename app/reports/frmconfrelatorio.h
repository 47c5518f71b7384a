#pragma once

#include <QWidget>

#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmconfrelatorio;
}

// The window that asks for an account and a period and shows the cash-book report between the
// two dates in the report viewer ("Visualizar na tela"). It closes itself once the report is
// shown and stays open, with what was chosen, after a message.
class frmconfrelatorio : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmconfrelatorio();
  ~frmconfrelatorio() override;

  // Refills the account box with every account, in table order, and "Todos", chosen. When the
  // accounts cannot be read the box holds "Todos" alone.
  void carregar();
  // Shows the panel that holds the window's controls.
  void showPanel();

 private:
  void cmdnatelap_Click();

  std::unique_ptr<Ui::frmconfrelatorio> ui;
};

// Opens the window: from the main menu and the toolbar with its account box refilled, from the
// entries list's popup menu with the box as it stands ("Todos" alone the first time).
void openCashBookReportWindow(bool refillAccounts);
