/*
 * Collects an account and two dates and passes them to the period report, which says whether it
 * was shown. The window is a shared instance, so its account box keeps its contents between
 * openings while it stays loaded, and is refilled when the caller asks for it.
 */
#include "app/reports/frmconfrelatorio.h"

#include <QComboBox>
#include <QPainter>

#include "app/cashbook/cashbookdata.h"
#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/reports/periodreport.h"
#include "app/reports/reportsource.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/steps.h"
#include "ui_frmconfrelatorio.h"

namespace {

// The panel paints the window's background behind the controls it holds.
class PanelBackground : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The background goes down first; returning false then lets the panel handle the same paint
    // event itself.
    if (event->type() == QEvent::Paint) appearance::paintBackground(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

frmconfrelatorio::frmconfrelatorio() : ui(std::make_unique<Ui::frmconfrelatorio>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  // The panel is the filter's parent and deletes it.
  ui->picpagar->installEventFilter(new PanelBackground(ui->picpagar));
  ui->Label1->setFont(appearance::reportChoiceTitleFont());
  for (QLabel* label : {ui->Label2, ui->Label3, ui->Label4})
    label->setFont(appearance::formFont(true));
  connect(ui->cmdnatelap, &QPushButton::clicked, this, &frmconfrelatorio::cmdnatelap_Click);
  forms::centerOnScreen(this);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
frmconfrelatorio::~frmconfrelatorio() = default;

void frmconfrelatorio::carregar() {
  // Declared outside the guarded step, so that a failed read leaves an empty list and the box is
  // still filled below.
  QStringList names;
  skipOnError("read the accounts of the report window", [&] {
    database::reopen();
    names = cashbookdata::accountNames();
  });
  names << QStringLiteral("Todos");
  ui->cbobanco->clear();
  ui->cbobanco->addItems(names);
  ui->cbobanco->setCurrentIndex(ui->cbobanco->count() - 1);
}

void frmconfrelatorio::showPanel() { ui->picpagar->show(); }

void frmconfrelatorio::cmdnatelap_Click() {
  // A false result keeps the window open with its choices.
  if (reports::showPeriodReport(ui->cbodatainicialp->value(), ui->cbodatafinalp->value(),
                                ui->cbobanco->currentText()))
    forms::unload(this);
}

void openCashBookReportWindow(bool refillAccounts) {
  frmconfrelatorio& window = forms::shared<frmconfrelatorio>();
  forms::showModeless(&window);
  if (refillAccounts)
    window.carregar();
  else
    window.showPanel();
}
