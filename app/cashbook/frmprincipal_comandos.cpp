// The main window's commands: what each button, list click, menu item and toolbar key runs.
#include <QAction>

#include "app/cashbook/backup.h"
#include "app/cashbook/edicao.h"
#include "app/cashbook/ferramentas.h"
#include "app/cashbook/frmmenuspop.h"
#include "app/cashbook/frmprincipal.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/frmlogin.h"
#include "app/reports/frmrelacaodesluc.h"
#include "app/reports/frmvenpormes.h"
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
  connect(lstpagar, &ListView::doubleClicked, this, [] { modgeral::editarpagar(); });
  connect(cmdremoverd, &QPushButton::clicked, this, [] { modgeral::removerpagar(); });
  connect(cmdconfigsoft, &QPushButton::clicked, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // The accounts tab.
  connect(cmdadicionarb, &QPushButton::clicked, this, &frmprincipal::adicionarbanco);
  connect(cmdalterarb, &QPushButton::clicked, this, [] { modgeral::editarcaixabanco(); });
  connect(lstcaixabanco, &ListView::doubleClicked, this, [] { modgeral::editarcaixabanco(); });
  connect(cmdremoverb, &QPushButton::clicked, this, [] { modgeral::removercaixabanco(); });

  // Menu items that run a button's click.
  connect(mnucaddespesas, &QAction::triggered, cmdadicionard, &QPushButton::click);
  connect(mnucadbancos, &QAction::triggered, cmdadicionarb, &QPushButton::click);

  // The lists' popup menus, on the right button's release (also over an empty list).
  connect(lstpagar, &ListView::mouseReleased, this, [](int button, int, int, int) {
    if (button == kRightButton) showPopupMenu(&frmmenuspop::poppagar);
  });
  connect(lstcaixabanco, &ListView::mouseReleased, this, [](int button, int, int, int) {
    if (button == kRightButton) showPopupMenu(&frmmenuspop::popcaixa);
  });

  // "Principal". The customers, suppliers and agenda items wait for their windows.
  connect(mnulogininiciar, &QAction::triggered, this, &ferramentas::switchLoginAtStart);
  connect(mnuconflogin, &QAction::triggered, this, [] { ferramentas::showUserManager(); });
  connect(mnubloquearsoft, &QAction::triggered, this, [] { ferramentas::lockSoftware(); });
  connect(mnusair, &QAction::triggered, this, [] { sairDoPrograma(); });

  // "Exibir". The check marks have flipped by the time the handlers run.
  connect(mnuiniciar, &QAction::triggered, this, &ferramentas::switchStartWithSession);
  connect(mnuconfigsoft, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // "Visão geral": the analysis windows.
  connect(mnugastoslucros, &QAction::triggered, this, [] {
    skipOnError("showing the debit versus credit window",
                [] { forms::showModeless(&forms::shared<frmrelacaodesluc>()); });
  });
  connect(mnuviscontmespagar, &QAction::triggered, this, [] { showMonthViewForThisYear(); });

  // "Backup".
  connect(mnurealizarbak, &QAction::triggered, this, [this] { backup::makeBackup(*dialogo); });
  connect(mnurestbak, &QAction::triggered, this, [this] { backup::restoreBackup(*dialogo); });

  // "Ferramentas".
  connect(mnuemrede, &QAction::triggered, this, [] { ferramentas::showNetworkWindow(); });
  connect(mnucal, &QAction::triggered, this, [] { ferramentas::showCalendar(); });
  connect(mnunotepad, &QAction::triggered, this,
          [] { ferramentas::startProgram(QStringLiteral("notepad.exe")); });
  connect(mnucalc, &QAction::triggered, this,
          [] { ferramentas::startProgram(QStringLiteral("calc.exe")); });
  connect(mnujurosdesc, &QAction::triggered, this, [] { ferramentas::showInterestCalculator(); });
  connect(mnujurosparcelas, &QAction::triggered, this,
          [] { ferramentas::showInstalmentCalculator(); });

  // "Sobre": the maker's web pages.
  const struct {
    QAction* item;
    QString path;
  } links[] = {
      {mnusoftware, ferramentas::kPaginaSoftware}, {mnumanual, ferramentas::kPaginaManual},
      {mnusuporte, ferramentas::kPaginaSuporte},   {mnucontato, ferramentas::kPaginaContato},
      {mnuqvanto, QString()},
  };
  for (const auto& link : links)
    connect(link.item, &QAction::triggered, this,
            [path = link.path] { ferramentas::openSitePage(path); });

  // The toolbar: keys are compared exactly, letter case included. "manual" and "sair" run
  // their menu items; the other buttons and the report menu's items wait for their windows.
  connect(tbrbarra, &Toolbar::buttonClicked, this, [this](const QString& key) {
    if (key == QLatin1String("manual"))
      mnumanual->trigger();
    else if (key == QLatin1String("sair"))
      mnusair->trigger();
  });
}
