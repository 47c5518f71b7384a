/*
 * Shows statistics of customers or suppliers in a window that can print them or save them as text
 * or HTML. Printing walks the visible list row by row and writes its cells under fixed labels;
 * both save buttons lead to one routine that hands the lists and the summary to the shared saving
 * code. The exporter used for saving exists from formLoad() to formUnload(), and it works with the
 * window's progress bar, as the saving routine does.
 */
#include "app/reports/frmestforncli.h"

#include <QPainter>

#include "app/core/appearance.h"
#include "app/core/c_relatorios.h"
#include "app/core/reportsave.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/steps.h"
#include "ui_frmestforncli.h"

frmestforncli::frmestforncli() : ui(std::make_unique<Ui::frmestforncli>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  // Owned by the window through Qt's parent link, so nothing here deletes it.
  dialogo = new controls::CommonDialog(this);
  connect(ui->cmdimprimir, &QPushButton::clicked, this, &frmestforncli::cmdimprimir_Click);
  connect(ui->cmdtxt, &QPushButton::clicked, this, &frmestforncli::cmdtxt_Click);
  connect(ui->cmdhtml, &QPushButton::clicked, this, &frmestforncli::cmdhtml_Click);
  connect(ui->cmdsair, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

// Must stand where the generated Ui class and the exporter's class are complete, since the
// unique_ptr members delete them.
frmestforncli::~frmestforncli() = default;

void frmestforncli::formLoad() {
  // A picture that cannot be read leaves the window's plain background, and says nothing.
  skipOnError("loading the background picture", [this] {
    picture = appearance::backgroundPicture(QStringLiteral("fundo.gif"),
                                            QStringLiteral(":/backgrounds/frmestforncli.gif"));
  });
  // Created after the guarded step, so a missing picture does not keep the window from saving.
  exportador = std::make_unique<c_relatorios>(ui->barraprogresso);
}

// Dropped at unload, before the window object and the progress bar it was given can go away.
void frmestforncli::formUnload() { exportador.reset(); }

void frmestforncli::paintEvent(QPaintEvent*) {
  // The picture is null when loading failed, and then nothing is drawn over the plain background.
  if (!picture.isNull()) QPainter(this).drawPixmap(0, 0, picture);
}

namespace {

// The cell of `row` in the column headed `header` (empty when the list has no such column).
QString cellUnder(const controls::ListView& list, int row, const QString& header) {
  // Columns count from 1, but the first is the item's own text and the sub-items start with the
  // second: a heading found at column 3 is read from subItem(2).
  for (int column = 1; column <= list.columnCount(); ++column)
    if (list.columnText(column) == header)
      return column == 1 ? list.item(row).text() : list.item(row).subItem(column - 1);
  return QString();
}

// One printed line per label, each followed by the row's cell (untrimmed) in its column.
struct Figure {
  const char* label;
  // Has to equal the list's heading exactly, letter case included; otherwise the label is printed
  // with nothing after it.
  const char* column;
};
// Label and heading may differ: "Receitas totais: " takes its value from the column "Total de
// receitas". The order here is the order on paper.
constexpr Figure kCustomerFigures[] = {{"Nome do cliente: ", "Nome do cliente"},
                                       {"Receitas pendentes: ", "Receitas pendentes"},
                                       {"Receitas pagas: ", "Receitas pagas"},
                                       {"Receitas totais: ", "Total de receitas"}};
// The suppliers' counterpart, with expenses in place of income; a renamed heading in the supplier
// list has to be changed here too.
constexpr Figure kSupplierFigures[] = {{"Nome do fornecedor: ", "Nome do fornecedor"},
                                       {"Despesas pendentes: ", "Despesas pendentes"},
                                       {"Despesas pagas: ", "Despesas pagas"},
                                       {"Despesas totais: ", "Total de despesas"}};

// Every row of the list, made the selected row in turn: its figures, then a dashed line.
template <size_t N>
void printRows(printer::Printer& out, controls::ListView& list, const Figure (&figures)[N]) {
  // Rows count from 1 up to and including count(); an empty list prints nothing, not even a dashed
  // line.
  for (int row = 1; row <= list.count(); ++row) {
    // The selection is not put back, so the last row is the selected one after printing.
    list.setSelectedItem(row);
    for (const Figure& figure : figures)
      out.print(QString::fromUtf8(figure.label) +
                cellUnder(list, row, QString::fromUtf8(figure.column)));
    out.print(QString(150, QLatin1Char('-')));
  }
}

}  // namespace

void frmestforncli::cmdimprimir_Click() {
  // One handler covers the whole job, from opening the printer to ending the document, so a
  // failure at any step skips the remaining lines.
  try {
    printer::Printer out;
    out.setFontSize(14);
    out.print();
    out.print(windowTitle());
    out.print(QString(87, QLatin1Char('_')));
    out.setFontSize(12);
    out.print(reportsave::tagline());
    out.print();
    // At most one list is printed, the customers' being asked first. With neither shown, the page
    // goes from the heading straight to the statistics.
    if (reportsave::isShown(ui->lstcliente))
      printRows(out, *ui->lstcliente, kCustomerFigures);
    else if (reportsave::isShown(ui->lstfornecedor))
      printRows(out, *ui->lstfornecedor, kSupplierFigures);
    // Between the rows and the summary the statistics have no separator of their own.
    out.print(QStringLiteral("Estatísticas"));
    out.print(QString(132, QLatin1Char('_')));
    out.print();
    out.print(ui->lblgeral->text());
    out.print(QString(132, QLatin1Char('_')));
    // The maker's lines close the statistics as they close the saved files.
    for (const QString& line : reportsave::makersClosingLines()) out.print(line);
    // Reached only when every line before it was printed without an exception.
    out.endDoc();
  } catch (const std::exception& error) {
    // The technical reason goes to the log; the message box gives the user general advice instead.
    qCWarning(lcTesmarin, "statistics print failed: %s", error.what());
    msgbox::MsgBox(
        QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está "
                       "ligada e conectada ao computador"),
        msgbox::vbCritical, QStringLiteral("Erro"));
  }
}

void frmestforncli::cmdtxt_Click() { save(reportsave::SaveFormat::Text); }

void frmestforncli::cmdhtml_Click() { save(reportsave::SaveFormat::Html); }

void frmestforncli::save(reportsave::SaveFormat format) {
  // Both lists are passed along with the title and summary, so the choice between them is left to
  // the saving code. The exporter is lent as a plain pointer and stays the window's own.
  reportsave::saveList(format,
                       reportsave::statisticsValues(windowTitle(), ui->lblgeral->text(),
                                                    ui->lstcliente, ui->lstfornecedor),
                       this, *dialogo, ui->barraprogresso, exportador.get());
}
