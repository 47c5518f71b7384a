#include "app/core/rlt_ListView.h"

#include <algorithm>
#include <cmath>

#include "app/core/config.h"
#include "app/core/reportsave.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/locale.h"
#include "platform/msgbox.h"
#include "platform/report/engine.h"
#include "platform/report/textmetrics.h"

namespace {

const QString kEstatusInicial = QStringLiteral(" Estatus: Exibindo todos os dados");

constexpr int kDefaultGap = 60;
constexpr int kCellPadding = 45;
constexpr int kCellBorder = 15;

QFont font(const QString& family, double points, bool bold = false) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

int oneLine(const QFont& f) { return static_cast<int>(std::ceil(report::lineHeight(f))); }

// Where each printed column goes on a page `width` twips wide.
struct Column {
  int index;  // 0 for the rows' own text, k for sub-item k
  int left;
  int width;
  double scale = 1.0;  // how much smaller than in the list its texts are drawn
};

// The columns placed left to right while each one ends before `width`; empty when one does
// not fit.
QList<Column> placed(const QList<Column>& columns, int gap, int width) {
  QList<Column> result;
  int x = 0;
  for (Column column : columns) {
    if (x + column.width >= width) return {};
    column.left = x;
    result.append(column);
    x += column.width + gap;
  }
  return result;
}

// Every column narrowed in the same proportion so that all of them fit `width`, its texts
// drawn smaller by as much, so that what fitted a column on one line still does.
QList<Column> narrowed(QList<Column> columns, int gap, int width) {
  qint64 total = 0;
  for (const Column& column : columns) total += column.width;
  const qint64 room = std::max<qint64>(width - 1 - gap * (columns.size() - 1), columns.size());
  int x = 0;
  for (Column& column : columns) {
    const int full = column.width;
    column.width = std::max<int>(1, static_cast<int>(full * room / total));
    column.scale = static_cast<double>(column.width) / full;
    column.left = x;
    x += column.width + gap;
  }
  return columns;
}

// A cell of the list in the font `f`, one line high at the largest `scale` of the columns, so
// that the cells of a line start at one height.
report::Field cell(const QString& name, const Column& column, const QFont& f,
                   Qt::Alignment alignment, double scale) {
  report::Field field;
  field.name = name;
  field.left = column.left;
  field.width = column.width;
  field.font = f;
  field.alignment = alignment;
  field.wrap = true;
  field.padding = kCellPadding;
  field.borderColor = Qt::black;
  field.borderWidth = kCellBorder;
  field.scale = column.scale;
  field.height =
      static_cast<int>(std::ceil((oneLine(f) + 2 * (kCellPadding + kCellBorder)) * scale));
  return field;
}

report::Field label(const QString& name, int left, int top, int width, const QFont& f,
                    const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
  report::Field field;
  field.name = name;
  field.left = left;
  field.top = top;
  field.width = width;
  field.height = oneLine(f);
  field.font = f;
  field.text = text;
  field.alignment = alignment;
  field.wrap = true;
  return field;
}

}  // namespace

rlt_ListView::rlt_ListView() : lblfiltro_(kEstatusInicial), lblestatus_(kEstatusInicial) {}

void rlt_ListView::setGrid(const controls::ListView* Value) {
  grid_ = const_cast<controls::ListView*>(Value);
}

void rlt_ListView::Executar() {
  if (!grid_) return;
  const controls::ListView* grid = grid_.data();
  const int gap = gapColunas_ == 0 ? kDefaultGap : gapColunas_;

  // The columns that take room, in list order.
  QList<Column> columns;
  for (int c = 1; c <= grid->columnCount(); ++c)
    if (grid->columnWidth(c) > 0) columns.append({c - 1, 0, grid->columnWidth(c)});

  report::Definition relatorio;
  relatorio.page = report::a4(QPageLayout::Portrait, 2.35, 2, 2, 2);
  QList<Column> printed = placed(columns, gap, report::printableWidth(relatorio.page));
  if (printed.isEmpty() && !columns.isEmpty()) {
    relatorio.page = report::a4(QPageLayout::Landscape, 2.35, 2, 2, 2);
    const int width = report::printableWidth(relatorio.page);
    printed = placed(columns, gap, width);
    if (printed.isEmpty()) printed = narrowed(columns, gap, width);
  }
  const int W = report::printableWidth(relatorio.page);
  relatorio.title = titulo_;

  // The heading of every page.
  QFont tituloFont = font(QStringLiteral("Arial Black"), 14.25);
  tituloFont.setItalic(true);
  tituloFont.setWeight(QFont::Black);
  report::Field rpf_Titulo = label(QStringLiteral("rpf_Titulo"), 0, 0, W, tituloFont, titulo_,
                                   Qt::AlignHCenter);
  rpf_Titulo.padding = 30;
  rpf_Titulo.borderColor = QColor(0, 0, 0xC0);
  rpf_Titulo.borderWidth = 45;
  rpf_Titulo.height += 2 * (rpf_Titulo.padding + rpf_Titulo.borderWidth);
  const int filtroTop = rpf_Titulo.height + 90;
  const report::Field lblfiltro = label(QStringLiteral("lblfiltro"), 0, filtroTop, W,
                                        font(QStringLiteral("Arial"), 9.75), lblfiltro_);
  const int cabTop = filtroTop + lblfiltro.height + 90;

  QFont listFont = grid->font();
  QFont boldFont = listFont;
  boldFont.setBold(true);
  report::Section& cab = relatorio.pageHeader;
  cab.canGrow = true;
  cab.growTogether = true;
  cab.fields << rpf_Titulo << lblfiltro;
  report::Section& det = relatorio.detail;
  det.canGrow = true;
  det.growTogether = true;
  double scale = 0;
  for (const Column& column : printed) scale = std::max(scale, column.scale);
  for (const Column& column : printed) {
    const Qt::Alignment alignment = grid->columnAlignment(column.index + 1);
    report::Field header = cell(QStringLiteral("rpf_Cab(%1)").arg(column.index), column,
                                boldFont, alignment, scale);
    header.top = cabTop;
    header.text = grid->columnText(column.index + 1);
    header.background = QColor(0xE0, 0xE0, 0xE0);
    cab.fields << header;
    report::Field detail =
        cell(QStringLiteral("rpf_Det(%1)").arg(column.index), column, listFont, alignment,
             scale);
    detail.dataField = QString::number(column.index);
    det.fields << detail;
    det.height = std::max(det.height, detail.height);
  }
  cab.height = cabTop + (printed.isEmpty() ? 0 : cab.fields.last().height) + 60;
  relatorio.rowCount = grid->count();
  relatorio.value = [grid](const QString& dataField, int row) {
    const controls::ListItem item = grid->item(row);
    const int k = dataField.toInt();
    return k == 0 ? item.text() : item.subItem(k);
  };

  // The closing section, once after the last row.
  const QFont closingFont = font(QStringLiteral("Arial"), 9.75);
  const report::Field lblestatus =
      label(QStringLiteral("lblestatus"), 0, 240, W, closingFont, lblestatus_);
  const report::Field rights =
      label(QStringLiteral("rightsLine"), 0, lblestatus.top + lblestatus.height + 120, W,
            closingFont, QStringLiteral("Tesmarin Simples - todos os direitos reservados."));
  const report::Field site = label(QStringLiteral("siteLine"), 0, rights.top + rights.height, W,
                                   closingFont, config::read(config::SiteAddress));
  relatorio.reportFooter.canGrow = true;
  relatorio.reportFooter.fields << lblestatus << rights << site;

  // The footer of every page.
  const QFont footerFont = font(QStringLiteral("Arial"), 8.25);
  const QDateTime agora = Clock::now();
  report::Section& rodape = relatorio.pageFooter;
  rodape.lines << report::Line{QLine(0, 60, W, 60), Qt::black, 15};
  rodape.fields << label(QStringLiteral("rpfCab1"), 60, 120, W - 2650 - 120, footerFont,
                         QStringLiteral("Emitido em ") + Locale::longDate(agora.date()) +
                             QStringLiteral(" às ") + Locale::longTime(agora.time()));
  rodape.fields << label(QStringLiteral("rpfRod2"), W - 2650, 120, 2650, footerFont,
                         QStringLiteral("=Página atual: [Pagina] de [Paginas]"), Qt::AlignRight);
  rodape.height = 120 + oneLine(footerFont) + 60;
  for (report::Field& field : rodape.fields) field.wrap = false;

  report::run(relatorio, &rlt_ListView::erroRelatorio);
}

void rlt_ListView::erroRelatorio(const report::Error& erro) {
  if (erro.code() == report::FileNotSaved) {
    reportsave::showSaveFailure(erro.description());
    return;
  }
  if (!report::errorMessage(erro.code()).isEmpty()) {
    msgbox::MsgBox(erro.description(), msgbox::vbInformation, QStringLiteral("Impressão"));
    return;
  }
  msgbox::MsgBox(QStringLiteral("Erro não previsto:") + QString::number(erro.code()) +
                     QStringLiteral("\r\n") + erro.description(),
                 msgbox::vbCritical, QStringLiteral("Impressão"));
}
