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

namespace {

// The right mouse button, as the lists report their buttons.
constexpr int kRightButton = 2;

}  // namespace

void frmprincipal::connectCommands() {
  // The entries tab.
  connect(cmdadicionard, &QPushButton::clicked, this, &frmprincipal::adicionarpagar);
  connect(cmdalterard, &QPushButton::clicked, this, [] { modgeral::editarpagar(); });
  connect(lstpagar, &controls::ListView::doubleClicked, this, [] { modgeral::editarpagar(); });
  connect(cmdremoverd, &QPushButton::clicked, this, [] { modgeral::removerpagar(); });
  connect(cmdconfigsoft, &QPushButton::clicked, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // The accounts tab.
  connect(cmdadicionarb, &QPushButton::clicked, this, &frmprincipal::adicionarbanco);
  connect(cmdalterarb, &QPushButton::clicked, this, [] { modgeral::editarcaixabanco(); });
  connect(lstcaixabanco, &controls::ListView::doubleClicked, this,
          [] { modgeral::editarcaixabanco(); });
  connect(cmdremoverb, &QPushButton::clicked, this, [] { modgeral::removercaixabanco(); });

  // Menu items that run a button's click.
  connect(mnucaddespesas, &QAction::triggered, cmdadicionard, &QPushButton::click);
  connect(mnucadbancos, &QAction::triggered, cmdadicionarb, &QPushButton::click);

  // The lists' popup menus, on the right button's release (also over an empty list).
  connect(lstpagar, &controls::ListView::mouseReleased, this, [](int button, int, int, int) {
    if (button == kRightButton) showPopupMenu(&frmmenuspop::poppagar);
  });
  connect(lstcaixabanco, &controls::ListView::mouseReleased, this, [](int button, int, int, int) {
    if (button == kRightButton) showPopupMenu(&frmmenuspop::popcaixa);
  });

  // "Principal".
  connect(mnuclientes, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmclientes>()); });
  connect(mnufornecedores, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmfornecedores>()); });
  connect(mnulogininiciar, &QAction::triggered, this, &tools::switchLoginAtStart);
  connect(mnuconflogin, &QAction::triggered, this, [] { tools::showUserManager(); });
  connect(mnubloquearsoft, &QAction::triggered, this, [] { tools::lockSoftware(); });
  connect(mnusair, &QAction::triggered, this, [] { exitProgram(); });
  connect(mnucompromissos, &QAction::triggered, this, [] { openAgenda(); });

  // "Exibir". The check marks have flipped by the time the handlers run.
  connect(mnuiniciar, &QAction::triggered, this, &tools::switchStartWithSession);
  connect(mnuconfigsoft, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // "Visão geral" and "Relatórios": the reports.
  using reportsource::MovementPeriod;
  connect(mnudiapagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Day); });
  connect(mnumespagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Month); });
  connect(mnuanualpagar, &QAction::triggered, this,
          [] { reports::showMovementReport(MovementPeriod::Year); });
  connect(mnurettesmo, &QAction::triggered, this, [] { openCashBookReportWindow(true); });
  connect(mnuretcliente, &QAction::triggered, this, [] { reports::retcliente(); });
  connect(mnuretfornecedor, &QAction::triggered, this, [] { reports::retfornecedor(); });

  // "Visão geral": the analysis windows.
  connect(mnugastoslucros, &QAction::triggered, this, [] {
    skipOnError("showing the debit versus credit window",
                [] { forms::showModeless(&forms::shared<frmrelacaodesluc>()); });
  });
  connect(mnuviscontmespagar, &QAction::triggered, this, [] { showMonthViewForThisYear(); });

  // "Relatórios › Compromissos".
  connect(mnuretcompgeral, &QAction::triggered, this, [] { appointmentreports::showAll(); });
  connect(mnucompdia, &QAction::triggered, this, [] { appointmentreports::showToday(); });
  connect(mnucompmes, &QAction::triggered, this, [] { appointmentreports::showThisMonth(); });

  // "Backup".
  connect(mnurealizarbak, &QAction::triggered, this, [this] { backup::makeBackup(*dialogo); });
  connect(mnurestbak, &QAction::triggered, this, [this] { backup::restoreBackup(*dialogo); });

  // "Ferramentas".
  connect(mnuemrede, &QAction::triggered, this, [] { tools::showNetworkWindow(); });
  connect(mnucal, &QAction::triggered, this, [] { tools::showCalendar(); });
  connect(mnunotepad, &QAction::triggered, this,
          [] { tools::startProgram(QStringLiteral("notepad.exe")); });
  connect(mnucalc, &QAction::triggered, this,
          [] { tools::startProgram(QStringLiteral("calc.exe")); });
  connect(mnujurosdesc, &QAction::triggered, this, [] { tools::showInterestCalculator(); });
  connect(mnujurosparcelas, &QAction::triggered, this, [] { tools::showInstalmentCalculator(); });

  // "Sobre": the maker's web pages.
  const struct {
    QAction* item;
    QString path;
  } links[] = {
      {mnusoftware, tools::kSoftwarePage},
      {mnumanual, tools::kManualPage},
      {mnusuporte, tools::kSupportPage},
      {mnucontato, tools::kContactPage},
      {mnuqvanto, QString()},
  };
  for (const auto& link : links)
    connect(link.item, &QAction::triggered, this,
            [path = link.path] { tools::openSitePage(path); });

  // The toolbar: keys are compared exactly, letter case included, and each runs its menu
  // item; keys without one do nothing.
  const QHash<QString, QAction*> buttons{
      {QStringLiteral("clientes"), mnuclientes},
      {QStringLiteral("fornecedores"), mnufornecedores},
      {QStringLiteral("compromissos"), mnucompromissos},
      {QStringLiteral("manual"), mnumanual},
      {QStringLiteral("sair"), mnusair},
  };
  connect(tbrbarra, &controls::Toolbar::buttonClicked, this, [buttons](const QString& key) {
    if (QAction* item = buttons.value(key)) item->trigger();
  });
  // The report button's menu.
  const QHash<QString, QAction*> reports{
      {QStringLiteral("rettesmo"), mnurettesmo},
      {QStringLiteral("retcompromissos"), mnuretcompgeral},
      {QStringLiteral("retclientes"), mnuretcliente},
      {QStringLiteral("retfornecedores"), mnuretfornecedor},
  };
  connect(tbrbarra, &controls::Toolbar::buttonMenuClicked, this, [reports](const QString& key) {
    if (QAction* item = reports.value(key)) item->trigger();
  });
}
