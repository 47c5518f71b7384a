/*
 * Shows a movement report that its caller hands over in parts: caption, rows and statistics line.
 * Printing and saving read these back from the window at the click, so the outputs follow what it
 * holds at that moment. The exporter lives from formLoad() to formUnload().
 */
#include "app/reports/frmmovimento.h"

#include "app/core/appearance.h"
#include "app/core/c_relatorios.h"
#include "app/core/reportsave.h"
#include "app/reports/listprint.h"
#include "platform/controls/button.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "ui_frmmovimento.h"

frmmovimento::frmmovimento()
    : ui(std::make_unique<Ui::frmmovimento>()), dialogo(new controls::CommonDialog(this)) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  ui->lblpagarest->setFont(appearance::reportSummaryFont());
  ui->barraprogresso->hide();

  // The values are gathered inside the lambda, at each click, and not when the button is
  // connected.
  connect(ui->cmdimprimir, &QPushButton::clicked, this, [this] {
    reports::printList(
        reports::movementPrintValues(windowTitle(), ui->lblpagarest->text(), ui->lstpagar));
  });
  connect(ui->cmdtxt, &QPushButton::clicked, this, [this] { save(false); });
  connect(ui->cmdhtml, &QPushButton::clicked, this, [this] { save(true); });
  connect(ui->cmdsair, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

frmmovimento::~frmmovimento() = default;

void frmmovimento::formLoad() {
  exportador = std::make_unique<c_relatorios>(ui->barraprogresso);
}

void frmmovimento::formUnload() { exportador.reset(); }

void frmmovimento::beginReport(const QString& caption) {
  setWindowTitle(caption);
  ui->lstpagar->show();
}

// The caller may keep its own share of the source; this one is moved on to the list.
void frmmovimento::setRows(std::shared_ptr<const controls::RowSource> rows) {
  ui->lstpagar->setRows(std::move(rows));
  ui->lstpagar->refresh();
}

void frmmovimento::setStatistics(const QString& text) { ui->lblpagarest->setText(text); }

// The exporter is only lent here; the window keeps owning it.
void frmmovimento::save(bool html) {
  reportsave::saveList(
      html ? reportsave::SaveFormat::Html : reportsave::SaveFormat::Text,
      reportsave::movementValues(windowTitle(), ui->lblpagarest->text(), ui->lstpagar), this,
      *dialogo, ui->barraprogresso, exportador.get());
}

void frmmovimento::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }
