/*
 * Holds the popup menus of the main window's lists and ties their items to commands. The
 * constructor copies the menus and actions out of the generated form and connects them;
 * showPopupMenu then opens one of the menus at the mouse pointer. Commands that add a record go
 * through the main window, while those that edit or remove call modgeral, which finds the selected
 * row itself.
 */
#include "app/cashbook/frmmenuspop.h"

#include <QCursor>
#include <QMenu>
#include <exception>

#include "app/cashbook/edicao.h"
#include "app/cashbook/frmprincipal.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/errors.h"
#include "app/core/frmconfigsoft.h"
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

  // Must follow setupUi, which creates these objects, and precede the connections, which use the
  // members. They also let callers name a menu as a member, as in `&frmmenuspop::poppagar`.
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
  connect(popvenpormes, &QAction::triggered, this, [] { showMonthViewForThisYear(); });
  // "Relatório" opens a report window that the program does not have yet; until then it does
  // nothing.
}

frmmenuspop::~frmmenuspop() = default;

// An exception from connecting to the data file ends in a message box and does not leave formLoad.
void frmmenuspop::formLoad() {
  try {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kArquivoDados,
                               configuracoes::senhaBancoDeDados());
  } catch (const std::exception& erro) {
    MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(erro),
           vbCritical, QStringLiteral("erro"));
  }
}

// Takes a pointer to member, so a caller picks a menu without holding the form. popup() returns
// without waiting for a choice; the chosen item's command runs later through its `triggered`
// connection.
void showPopupMenu(QMenu* frmmenuspop::*menu) {
  frmmenuspop& holder = forms::shared<frmmenuspop>();
  (holder.*menu)->popup(QCursor::pos());
}
