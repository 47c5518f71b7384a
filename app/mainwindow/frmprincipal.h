#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/forms.h"

namespace controls {
class Button;
class CommonDialog;
class ListView;
class TabStrip;
class Toolbar;
}  // namespace controls
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;

namespace hosting {
class ControlSite;
}

namespace Ui {
class frmprincipal;
}

// The program's main window: the hub every command starts from. Its first tab holds the cash
// book (filters, entries list, totals line), its second the accounts; the status bar at the
// bottom is the hosted status-bar control. Closing it ends the program.
//
// Other windows and the list routines write straight into its lists, combos, totals line and
// menu check marks, so those controls are public.
class frmprincipal : public QMainWindow, public forms::Form {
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
  // The customers report.
  void retcliente();
  // The suppliers report.
  void retfornecedor();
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

  // Controls.
  controls::Toolbar* tbrbarra = nullptr;
  controls::TabStrip* xtab = nullptr;
  QFrame* pictoppagar = nullptr;
  QComboBox* cbofiltrop = nullptr;
  QComboBox* cbobanco = nullptr;
  controls::ListView* lstpagar = nullptr;
  QLabel* lblpagarest = nullptr;
  controls::Button* cmdadicionard = nullptr;
  controls::Button* cmdalterard = nullptr;
  controls::Button* cmdremoverd = nullptr;
  controls::Button* cmdconfigsoft = nullptr;
  QLabel* lblbanco = nullptr;
  controls::ListView* lstcaixabanco = nullptr;
  controls::Button* cmdadicionarb = nullptr;
  controls::Button* cmdalterarb = nullptr;
  controls::Button* cmdremoverb = nullptr;
  // Null when the status-bar control could not be created.
  hosting::ControlSite* statusbar = nullptr;
  controls::CommonDialog* dialogo = nullptr;

  // Menus and their items.
  QMenu* mnuprincipal = nullptr;
  QAction* mnuclientes = nullptr;
  QAction* mnufornecedores = nullptr;
  QAction* mnucompromissos = nullptr;
  QMenu* mnugenlogin = nullptr;
  QAction* mnulogininiciar = nullptr;
  QAction* mnuconflogin = nullptr;
  QAction* mnubloquearsoft = nullptr;
  QAction* mnucaddespesas = nullptr;
  QAction* mnucadbancos = nullptr;
  QAction* mnusair = nullptr;
  QMenu* mnuexibir = nullptr;
  QAction* mnuiniciar = nullptr;
  QAction* mnuconfigsoft = nullptr;
  QMenu* mnuvisaogeral = nullptr;
  QAction* mnudiapagar = nullptr;
  QAction* mnumespagar = nullptr;
  QAction* mnuanualpagar = nullptr;
  QAction* mnugastoslucros = nullptr;
  QAction* mnuviscontmespagar = nullptr;
  QMenu* mnurelatorios = nullptr;
  QAction* mnurettesmo = nullptr;
  QMenu* mnuretcompromisso = nullptr;
  QAction* mnuretcompgeral = nullptr;
  QAction* mnucompdia = nullptr;
  QAction* mnucompmes = nullptr;
  QAction* mnuretcliente = nullptr;
  QAction* mnuretfornecedor = nullptr;
  QMenu* mnubackup = nullptr;
  QAction* mnurealizarbak = nullptr;
  QAction* mnurestbak = nullptr;
  QMenu* mnuferramentas = nullptr;
  QAction* mnuemrede = nullptr;
  QAction* mnucal = nullptr;
  QAction* mnunotepad = nullptr;
  QAction* mnucalc = nullptr;
  QAction* mnujurosdesc = nullptr;
  QAction* mnujurosparcelas = nullptr;
  QMenu* mnusobre = nullptr;
  QAction* mnusoftware = nullptr;
  QAction* mnumanual = nullptr;
  QAction* mnusuporte = nullptr;
  QAction* mnucontato = nullptr;
  QAction* mnuqvanto = nullptr;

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
};

// Lets the core's windows show the main window and tick its items (MainWindowLink). Called once
// when the program starts.
void installMainWindowLink();
