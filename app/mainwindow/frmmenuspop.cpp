/*
 * Connects the actions of the pop-up menus to the program's commands and opens the menus at the
 * mouse pointer. A caller goes through showPopupMenu, which uses the shared form; the chosen
 * action later arrives as a triggered signal and runs its lambda.
 */
#include "app/mainwindow/frmmenuspop.h"

#include <QCursor>
#include <QMenu>
#include <exception>

#include "app/cashbook/listcommands.h"
#include "app/core/database.h"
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
  // The window is looked up at each trigger, so no pointer to it is kept between commands.
  if (frmprincipal* window = forms::loadedInstance<frmprincipal>()) command(*window);
}

}  // namespace

frmmenuspop::frmmenuspop() : ui(std::make_unique<Ui::frmmenuspop>()) {
  ui->setupUi(this);

  connect(ui->popadicionarpagar, &QAction::triggered, this,
          [] { onMainWindow([](frmprincipal& window) { window.adicionarpagar(); }); });
  connect(ui->popalterarpagar, &QAction::triggered, this, [] { modgeral::editarpagar(); });
  connect(ui->popremoverpagar, &QAction::triggered, this, [] { modgeral::removerpagar(); });
  connect(ui->popconfig1, &QAction::triggered, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });
  connect(ui->popadicionarcaixa, &QAction::triggered, this,
          [] { onMainWindow([](frmprincipal& window) { window.adicionarbanco(); }); });
  connect(ui->popalterarcaixa, &QAction::triggered, this, [] { modgeral::editarcaixabanco(); });
  connect(ui->popremovercaixa, &QAction::triggered, this, [] { modgeral::removercaixabanco(); });
  // The report window without its account box refilled.
  connect(ui->popretpagar, &QAction::triggered, this, [] { openCashBookReportWindow(false); });
  connect(ui->popvenpormes, &QAction::triggered, this, [] { showMonthViewForThisYear(); });
}

// Defined here, where Ui::frmmenuspop is a complete type, as std::unique_ptr needs to delete it.
frmmenuspop::~frmmenuspop() = default;

// Reopens the connection on load; a failure derived from std::exception is shown in a box and goes
// no further.
void frmmenuspop::formLoad() {
  try {
    database::reopen();
  } catch (const std::exception& error) {
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error, msgbox::vbCritical,
                QStringLiteral("erro"));
  }
}

// QMenu::popup returns at once without waiting for a choice, so the form must outlive this call.
// Any value other than Entries opens popcaixa.
void frmmenuspop::popUp(Popup which) {
  (which == Popup::Entries ? ui->poppagar : ui->popcaixa)->popup(QCursor::pos());
}

void showPopupMenu(frmmenuspop::Popup which) { forms::shared<frmmenuspop>().popUp(which); }
