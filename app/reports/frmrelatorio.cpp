/*
 * Shows the result of three kinds of report in one window, with one list for each kind. A caller
 * starts with beginReport(), which picks the list, and then hands over the rows, the subtitle and
 * the summary. Printing and saving read the labels and lists back from the window at the click. A
 * resize places the status bar and then runs AjustarTela(), which sizes all three lists alike, so
 * a hidden one already fits when its report comes.
 */
#include "app/reports/frmrelatorio.h"

#include <QResizeEvent>

#include "app/core/appearance.h"
#include "app/core/c_relatorios.h"
#include "app/core/reportsave.h"
#include "app/registers/registers.h"
#include "app/reports/listprint.h"
#include "platform/controls/button.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/hosting/controlsite.h"
#include "platform/units.h"
#include "ui_frmrelatorio.h"

namespace {

// Layout steps, in twips. A size that would be negative is not applied: the control keeps the
// size it has and the layout goes on with its next step.
int heightTw(const QWidget* control) { return units::pixelsToTwips(control->height()); }
int widthTw(const QWidget* control) { return units::pixelsToTwips(control->width()); }
// Width and height stand or fall together: if either is negative, neither is applied.
void setSizeTw(QWidget* control, int widthTwips, int heightTwips) {
  if (widthTwips < 0 || heightTwips < 0) return;
  control->resize(units::twipsToPixels(widthTwips), units::twipsToPixels(heightTwips));
}
void setTopTw(QWidget* control, int twips) {
  control->move(control->x(), units::twipsToPixels(twips));
}

}  // namespace

frmrelatorio::frmrelatorio()
    : ui(std::make_unique<Ui::frmrelatorio>()), dialogo(new controls::CommonDialog(this)) {
  ui->setupUi(this);
  ui->lbltipo->setFont(appearance::reportKindFont());
  ui->lblgeral->setFont(appearance::reportSummaryFont());
  // The lists wait for beginReport() to show the one it needs. The subtitle label is used as a
  // store of text for the outputs and stays hidden.
  const QList<QWidget*> hidden{ui->lblsubtitulo, ui->lstpagar, ui->lstclientes, ui->lstfornecedores,
                               ui->barraprogresso};
  for (QWidget* control : hidden) control->hide();
  // The register reports' lists: the row's number, then the register's columns.
  for (const auto& [list, table] : {std::pair{ui->lstclientes, &registers::customers()},
                                    std::pair{ui->lstfornecedores, &registers::suppliers()}}) {
    // The number column comes first, so a register's first column is the second one of its list.
    // The callers' rows must have their cells in this order.
    list->addColumn(QStringLiteral("ID"), 600);
    for (const registers::Column& column : table->columns)
      list->addColumn(column.heading, column.reportWidth);
  }

  // The status bar runs along the bottom edge; without it (its library not registered) the
  // window works on.
  CenteloXpSB1 = hosting::createFromDefinition(this, QStringLiteral("frmrelatorio"),
                                               QStringLiteral("CenteloXpSB1"));
  connect(ui->cmdimprimir, &QPushButton::clicked, this, [this] {
    reports::printList(reports::viewerPrintValues(ui->lbltipo->text(), ui->lblsubtitulo->text(),
                                                  ui->lblgeral->text(), ui->lstpagar,
                                                  ui->lstclientes, ui->lstfornecedores));
  });
  connect(ui->cmdtxt, &QPushButton::clicked, this, [this] { save(false); });
  connect(ui->cmdhtml, &QPushButton::clicked, this, [this] { save(true); });
  // Showing the window in this state resizes it, and resizeEvent() then makes the first layout.
  setWindowState(Qt::WindowMaximized);
}

frmrelatorio::~frmrelatorio() = default;

void frmrelatorio::formLoad() { exportador = std::make_unique<c_relatorios>(ui->barraprogresso); }

void frmrelatorio::formUnload() { exportador.reset(); }

void frmrelatorio::save(bool html) {
  reportsave::saveList(html ? reportsave::SaveFormat::Html : reportsave::SaveFormat::Text,
                       reportsave::viewerValues(windowTitle(), ui->lbltipo->text(),
                                                ui->lblsubtitulo->text(), ui->lblgeral->text(),
                                                ui->lstpagar, ui->lstclientes, ui->lstfornecedores),
                       this, *dialogo, ui->barraprogresso, exportador.get());
}

// Suppliers leaves the switch for the return at the end, so every path returns a list. Without a
// default label, a compiler can warn when a new report kind has no case here.
controls::ListView* frmrelatorio::list(Report report) const {
  switch (report) {
    case Report::CashBook: return ui->lstpagar;
    case Report::Customers: return ui->lstclientes;
    case Report::Suppliers: break;
  }
  return ui->lstfornecedores;
}

// The subtitle and the summary are not touched here. They keep their former text until
// setSubtitle() and setSummary() replace it, so a new report has to set both.
void frmrelatorio::beginReport(Report report, const QString& caption, const QString& kind) {
  setWindowTitle(caption);
  ui->lbltipo->setText(kind);
  for (Report each : {Report::CashBook, Report::Customers, Report::Suppliers}) {
    // Only the list about to be shown is emptied. The other two keep their rows while hidden.
    if (each == report) list(each)->clear();
    list(each)->setVisible(each == report);
  }
}

void frmrelatorio::setRows(Report report, std::vector<controls::ListRow> rows) {
  list(report)->setRows(std::move(rows));
  list(report)->refresh();
}

void frmrelatorio::setRows(Report report, std::shared_ptr<const controls::RowSource> rows) {
  list(report)->setRows(std::move(rows));
  list(report)->refresh();
}

void frmrelatorio::setSubtitle(const QString& text) { ui->lblsubtitulo->setText(text); }

void frmrelatorio::setSummary(const QString& text) { ui->lblgeral->setText(text); }

void frmrelatorio::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (CenteloXpSB1) {
    // The bar takes the height it asks for and the full width. In a window 700 pixels high, a bar
    // of 24 gets its top at 676.
    const int barHeight = CenteloXpSB1->sizeHint().height();
    CenteloXpSB1->setGeometry(0, height() - barHeight, width(), barHeight);
  }
  AjustarTela();
}

// The window's outer size counts its title bar and borders, as the desktop draws them. The
// lists keep their tops and lefts; the progress bar and the totals line share one place, 10
// twips under the lists.
void frmrelatorio::AjustarTela() {
  const QSize outer = frameGeometry().size();
  controls::ListView* lstpagar = ui->lstpagar;
  const QList<controls::ListView*> others{ui->lstfornecedores, ui->lstclientes};
  // At 15 twips to a pixel, an outer height of 800 pixels is 12000 twips and gives a list of 9895.
  // Below 2105 twips the result is negative and the list keeps its height. The width is passed
  // unchanged and follows in a step of its own, so a refused height does not stop the width from
  // being applied.
  setSizeTw(lstpagar, widthTw(lstpagar), units::pixelsToTwips(outer.height()) - 2105);
  for (controls::ListView* other : others) setSizeTw(other, widthTw(other), heightTw(lstpagar));
  // At the same scale, an outer width of 1000 pixels gives 15000 - 300 = 14700 twips. The other
  // lists copy the result, so they follow this one even when its step was refused.
  setSizeTw(lstpagar, units::pixelsToTwips(outer.width()) - 300, heightTw(lstpagar));
  for (controls::ListView* other : others) setSizeTw(other, widthTw(lstpagar), heightTw(other));
  // The lists' top is not read here but is counted in the 610. Moving the lists in the form means
  // changing this number as well.
  setTopTw(ui->barraprogresso, heightTw(lstpagar) + 610);
  // Reads the place of the progress bar, so the bar must have been moved first.
  ui->lblgeral->setGeometry(lstpagar->x(), ui->barraprogresso->y(), lstpagar->width(),
                            ui->lblgeral->height());
  ui->barraprogresso->resize(lstpagar->width(), ui->barraprogresso->height());
}

void frmrelatorio::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }
