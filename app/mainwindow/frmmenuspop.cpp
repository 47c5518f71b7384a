#include "app/mainwindow/frmmenuspop.h"

#include <QCursor>
#include <QMenu>
#include <exception>

#include "app/cashbook/listcommands.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "app/core/frmconfigsoft.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmvenpormes.h"
#include "platform/msgbox.h"
#include "ui_frmmenuspop.h"

namespace {

// Runs `command` on the main window when it is loaded.
template <class Command>
void onMainWindow(Command command) {
  if (frmprincipal* principal = forms::loadedInstance<frmprincipal>()) command(*principal);
}

}  // namespace

frmmenuspop::frmmenuspop() : ui(std::make_unique<Ui::frmmenuspop>()) {
  ui->setupUi(this);

  poppagar = ui->poppagar;
  popadicionarpagar = ui->popadicionarpagar;
  popalterarpagar = ui->popalterarpagar;
  popremoverpagar = ui->popremoverpagar;
  popretpagar = ui->popretpagar;
  popvenpormes = ui->popvenpormes;
  popconfig1 = ui->popconfig1;
  popcaixa = ui->popcaixa;
  popadicionarcaixa = ui->popadicionarcaixa;
  popalterarcaixa = ui->popalterarcaixa;
  popremovercaixa = ui->popremovercaixa;

  connect(popadicionarpagar, &QAction::triggered, this,
          [] { onMainWindow([](frmprincipal& principal) { principal.adicionarpagar(); }); });
  connect(popalterarpagar, &QAction::triggered, this, [] { modgeral::editarpagar(); });
  connect(popremoverpagar, &QAction::triggered, this, [] { modgeral::removerpagar(); });
  connect(popconfig1, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });
  connect(popadicionarcaixa, &QAction::triggered, this,
          [] { onMainWindow([](frmprincipal& principal) { principal.adicionarbanco(); }); });
  connect(popalterarcaixa, &QAction::triggered, this, [] { modgeral::editarcaixabanco(); });
  connect(popremovercaixa, &QAction::triggered, this, [] { modgeral::removercaixabanco(); });
  // The report window without its account box refilled.
  connect(popretpagar, &QAction::triggered, this, [] { openCashBookReportWindow(false); });
  connect(popvenpormes, &QAction::triggered, this, [] { showMonthViewForThisYear(); });
}

frmmenuspop::~frmmenuspop() = default;

void frmmenuspop::formLoad() {
  try {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  } catch (const std::exception& erro) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(erro),
                   msgbox::vbCritical, QStringLiteral("erro"));
  }
}

void showPopupMenu(QMenu* frmmenuspop::*menu) {
  frmmenuspop& holder = forms::shared<frmmenuspop>();
  (holder.*menu)->popup(QCursor::pos());
}
