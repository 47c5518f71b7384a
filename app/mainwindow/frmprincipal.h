#pragma once

#include <QMainWindow>
#include <memory>

#include "app/cashbook/listswindow.h"
#include "platform/forms.h"

namespace hosting {
class ControlSite;
}
namespace controls {
class CommonDialog;
}

namespace Ui {
class frmprincipal;
}

// The program's main window: the hub every command starts from. Its first tab holds the cash
// book (filters, entries list, totals line), its second the accounts; the status bar at the
// bottom is the hosted status-bar control. Closing it ends the program.
//
// The cash-book routines fill its lists and read its filters and selections as the window that
// shows the lists (modgeral::ListsWindow); the core's windows reach it through the main window
// link (installMainWindowLink).
class frmprincipal : public QMainWindow, public forms::Form, public modgeral::ListsWindow {
  Q_OBJECT

 public:
  frmprincipal();
  ~frmprincipal() override;

  // Applies the display settings: the start-with-the-desktop check mark (only ever set here),
  // then the font size, font name and text colour of both lists. A setting that cannot be
  // applied throws and ends it there; the settings after it are not applied.
  void CarregarConfigSoft();
  // Opens the entry window to add an entry.
  void adicionarpagar();
  // Opens the window that adds an account.
  void adicionarbanco();
  // Restores the stored filters and fills both lists.
  void CarregarDados();
  // Stores the texts of the two filter boxes.
  void salvartudopagar();
  // Lays the tabs' controls out for the window's current size.
  void AjustarTela();
  // Gives "Iniciar com o windows" the tick `on`, as the settings window asks.
  void showStartWithSession(bool on);
  // Refills the account box with every account and "Todos".
  void CarregarBancos();
  // Paints the rows of the entries list by the sign of their running balance.
  void carregarcorpagar();
  // Paints the rows of the accounts list by the sign of their current balance.
  void carregarcorbanco();

  void formLoad() override;
  void formActivate() override;
  void formUnload() override;

  // The lists as the cash-book routines see them.
  QString periodFilterText() const override;
  QString accountFilterText() const override;
  void clearEntries() override;
  void showEntries(std::shared_ptr<modgeral::EntryList> rows,
                   const QString& totalsLine) override;
  void clearAccounts() override;
  void showAccounts(std::vector<controls::ListRow> rows,
                    std::shared_ptr<const cashbookdata::ListedAccounts> listed) override;
  int entryCount() const override;
  std::optional<QString> selectedEntryKey() const override;
  SelectedEntries selectedEntries() const override;
  std::optional<AccountRow> selectedAccount() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Gives "Exigir login ao iniciar" its check mark when the stored flag asks for a login or
  // cannot be read, and takes it away otherwise.
  void showLoginAtStartCheck();
  void xtab_Switch();
  // Connects the buttons, the lists' double clicks and right clicks, the menus and the toolbar
  // to their commands.
  void connectCommands();

  std::unique_ptr<Ui::frmprincipal> ui;
  // The rows the entries list shows (null when it shows none), painted by carregarcorpagar.
  std::shared_ptr<modgeral::EntryList> entries_;
  // The accounts list's accounts as they were read, row by row.
  std::shared_ptr<const cashbookdata::ListedAccounts> accounts_;
  // Null when the status-bar control could not be created.
  hosting::ControlSite* statusbar_ = nullptr;
  controls::CommonDialog* dialogo_ = nullptr;
};

// Lets the core's windows show the main window and tick its items (MainWindowLink). Called once
// when the program starts.
void installMainWindowLink();
