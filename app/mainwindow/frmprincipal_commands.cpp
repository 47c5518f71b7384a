// The main window's commands: what each button, list click, menu item and toolbar key runs.
#include <QAction>
#include <QHash>

#include "app/cashbook/listcommands.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/frmlogin.h"
#include "app/mainwindow/backup.h"
#include "app/mainwindow/frmmenuspop.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/mainwindow/tools.h"
#include "app/registers/frmclientes.h"
#include "app/registers/frmcompromisso.h"
#include "app/registers/frmfornecedores.h"
#include "app/reports/appointmentreports.h"
#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmrelacaodesluc.h"
#include "app/reports/frmvenpormes.h"
#include "app/reports/movementreports.h"
#include "app/reports/registerreports.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"
#include "platform/controls/toolbar.h"
#include "platform/steps.h"
#include "ui_frmprincipal.h"

namespace {

// The right mouse button, as the lists report their buttons.
constexpr int kRightButton = 2;

}  // namespace

// The constructor calls this once, after setupUi has made the widgets; a second call would connect
// every signal again, and one click would then run its command twice. Most handlers are lambdas
// without parameters, which drops the checked flag that `clicked` and `triggered` carry. Passing
// `this` as the context object ends those connections together with the window.
void frmprincipal::connectCommands() {
  // The entries tab.
  connect(ui->cmdadicionard, &QPushButton::clicked, this, &frmprincipal::adicionarpagar);
  // The button and the double click below it share one routine, and no row is passed to either.
  // The cash-book routines ask this window for the selection through its ListsWindow methods, so
  // what counts is the list's selection at the moment of the click.
  connect(ui->cmdalterard, &QPushButton::clicked, this, [] { modgeral::editarpagar(); });
  connect(ui->lstpagar, &controls::ListView::doubleClicked, this, [] { modgeral::editarpagar(); });
  connect(ui->cmdremoverd, &QPushButton::clicked, this, [] { modgeral::removerpagar(); });
  // "cmdconfigsoft" and the menu item "mnuconfigsoft" both go through forms::shared, so they bring
  // up the same settings window, not one each.
  connect(ui->cmdconfigsoft, &QPushButton::clicked, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // The accounts tab.
  connect(ui->cmdadicionarb, &QPushButton::clicked, this, &frmprincipal::adicionarbanco);
  connect(ui->cmdalterarb, &QPushButton::clicked, this, [] { modgeral::editarcaixabanco(); });
  connect(ui->lstcaixabanco, &controls::ListView::doubleClicked, this,
          [] { modgeral::editarcaixabanco(); });
  connect(ui->cmdremoverb, &QPushButton::clicked, this, [] { modgeral::removercaixabanco(); });

  // Menu items that run a button's click.
  connect(ui->mnucaddespesas, &QAction::triggered, ui->cmdadicionard, &QPushButton::click);
  // QPushButton::click emits the button's own `clicked`, so these items follow whatever the
  // buttons are connected to above. It works while the button's tab is behind the other one, but a
  // disabled button ignores it, and its menu item then does nothing.
  connect(ui->mnucadbancos, &QAction::triggered, ui->cmdadicionarb, &QPushButton::click);

  // The lists' popup menus, on the right button's release (also over an empty list).
  connect(ui->lstpagar, &controls::ListView::mouseReleased, this, [](int button, int, int, int) {
    // The three other numbers of the signal are ignored, because the menu opens at the mouse
    // pointer and needs no position from here. The release of any other button fails the test and
    // shows nothing.
    if (button == kRightButton) showPopupMenu(frmmenuspop::Popup::Entries);
  });
  connect(ui->lstcaixabanco, &controls::ListView::mouseReleased, this,
          [](int button, int, int, int) {
            if (button == kRightButton) showPopupMenu(frmmenuspop::Popup::Accounts);
          });

  // "Principal".
  connect(ui->mnuclientes, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmclientes>()); });
  connect(ui->mnufornecedores, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmfornecedores>()); });
  // Connected without a lambda so that the checked flag arrives as `on`. QAction flips the mark
  // before it emits `triggered`: clicking an unticked item passes true. setChecked emits `toggled`
  // but not `triggered`, so showLoginAtStartCheck can show the stored flag without storing it
  // again.
  connect(ui->mnulogininiciar, &QAction::triggered, this, &tools::switchLoginAtStart);
  connect(ui->mnuconflogin, &QAction::triggered, this, [] { tools::showUserManager(); });
  connect(ui->mnubloquearsoft, &QAction::triggered, this, [] { tools::lockSoftware(); });
  // The same call that formUnload makes, so this item and closing the window end the program
  // alike.
  connect(ui->mnusair, &QAction::triggered, this, [] { exitProgram(); });
  connect(ui->mnucompromissos, &QAction::triggered, this, [] { openAgenda(); });

  // "Exibir". The check marks have flipped by the time the handlers run.
  connect(ui->mnuiniciar, &QAction::triggered, this, &tools::switchStartWithSession);
  connect(ui->mnuconfigsoft, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // "Visão geral" and "Relatórios": the reports.
  using reportsource::MovementPeriod;
  // The day, month and year items run one report function and differ only in the MovementPeriod
  // they hand to it.
  connect(ui->mnudiapagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Day); });
  connect(ui->mnumespagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Month); });
  connect(ui->mnuanualpagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Year); });
  connect(ui->mnurettesmo, &QAction::triggered, this, [] { openCashBookReportWindow(true); });
  connect(ui->mnuretcliente, &QAction::triggered, this, [] { reports::retcliente(); });
  connect(ui->mnuretfornecedor, &QAction::triggered, this, [] { reports::retfornecedor(); });

  // "Visão geral": the analysis windows.
  connect(ui->mnugastoslucros, &QAction::triggered, this, [] {
    // An exception thrown while the window is fetched or shown stops at skipOnError and does not
    // leave the handler for Qt's event loop. The text names the step that failed.
    skipOnError("showing the debit versus credit window",
                [] { forms::showModeless(&forms::shared<frmrelacaodesluc>()); });
  });
  connect(ui->mnuviscontmespagar, &QAction::triggered, this, [] { showMonthViewForThisYear(); });

  // "Relatórios › Compromissos".
  connect(ui->mnuretcompgeral, &QAction::triggered, this, [] { appointmentreports::showAll(); });
  connect(ui->mnucompdia, &QAction::triggered, this, [] { appointmentreports::showToday(); });
  connect(ui->mnucompmes, &QAction::triggered, this, [] { appointmentreports::showThisMonth(); });

  // "Backup".
  connect(ui->mnurealizarbak, &QAction::triggered, this, [this] { backup::makeBackup(*dialogo_); });
  // Both backup commands borrow the window's one dialog. The constructor creates it before it
  // calls connectCommands, and the handlers dereference the pointer only when they run, so it is
  // set by then.
  connect(ui->mnurestbak, &QAction::triggered, this, [this] { backup::restoreBackup(*dialogo_); });

  // "Ferramentas".
  connect(ui->mnuemrede, &QAction::triggered, this, [] { tools::showNetworkWindow(); });
  connect(ui->mnucal, &QAction::triggered, this, [] { tools::showCalendar(); });
  // The Windows name is only a lookup key: tools::startProgram finds it in its own table and
  // starts a desktop program in its place. A name passed here needs an entry in that table, or the
  // click starts nothing.
  connect(ui->mnunotepad, &QAction::triggered, this,
          [] { tools::startProgram(QStringLiteral("notepad.exe")); });
  connect(ui->mnucalc, &QAction::triggered, this,
          [] { tools::startProgram(QStringLiteral("calc.exe")); });
  connect(ui->mnujurosdesc, &QAction::triggered, this, [] { tools::showInterestCalculator(); });
  connect(ui->mnujurosparcelas, &QAction::triggered, this,
          [] { tools::showInstalmentCalculator(); });

  // "Sobre": the maker's web pages.
  const struct {
    QAction* item;
    // Appended to the configured site address by tools::openSitePage. An empty path, as
    // "mnuqvanto" has, opens the site address itself.
    QString path;
  } links[] = {
      {ui->mnusoftware, tools::kSoftwarePage},
      {ui->mnumanual, tools::kManualPage},
      {ui->mnusuporte, tools::kSupportPage},
      {ui->mnucontato, tools::kContactPage},
      {ui->mnuqvanto, QString()},
  };
  // The array is local and gone when this method returns, so each handler keeps its own copy of
  // the path; capturing `link` by reference would leave it dangling.
  for (const auto& link : links)
    connect(link.item, &QAction::triggered, this,
            [path = link.path] { tools::openSitePage(path); });

  // The toolbar: keys are compared exactly, letter case included, and each runs its menu
  // item; keys without one do nothing.
  const QHash<QString, QAction*> buttons{
      {QStringLiteral("clientes"), ui->mnuclientes},
      {QStringLiteral("fornecedores"), ui->mnufornecedores},
      {QStringLiteral("compromissos"), ui->mnucompromissos},
      {QStringLiteral("manual"), ui->mnumanual},
      {QStringLiteral("sair"), ui->mnusair},
  };
  // The handler holds a copy of the table, since the local one does not outlive this method.
  // Triggering the menu item, instead of calling its command, keeps button and item on one
  // connection: "sair" finds mnusair, whose handler calls exitProgram. A disabled item stays
  // without effect from the toolbar too.
  connect(ui->tbrbarra, &controls::Toolbar::buttonClicked, this, [buttons](const QString& key) {
    // QHash::value gives a null pointer for a key that is not in the table, so "Sair" with a
    // capital letter finds no item and is ignored.
    if (QAction* item = buttons.value(key)) item->trigger();
  });
  // The report button's menu.
  const QHash<QString, QAction*> reports{
      {QStringLiteral("rettesmo"), ui->mnurettesmo},
      {QStringLiteral("retcompromissos"), ui->mnuretcompgeral},
      {QStringLiteral("retclientes"), ui->mnuretcliente},
      {QStringLiteral("retfornecedores"), ui->mnuretfornecedor},
  };
  // The drop-down entries arrive by a signal of their own and are looked up in their own table. A
  // key listed only among the buttons, such as "manual", does nothing here, and a new report entry
  // has to be added to this table.
  connect(ui->tbrbarra, &controls::Toolbar::buttonMenuClicked, this, [reports](const QString& key) {
    if (QAction* item = reports.value(key)) item->trigger();
  });
}
