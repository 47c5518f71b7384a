#include "app/core/rlt_ListView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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
constexpr int kCellEdges = 2 * (kCellPadding + kCellBorder);  // on both sides

QFont sized(QFont f, double points, bool bold) {
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont font(const QString& family, double points, bool bold = false) {
  return sized(QFont(family), points, bold);
}

int oneLine(const QFont& f) { return static_cast<int>(std::ceil(report::lineHeight(f))); }

// The list's texts are never printed smaller than this, in points.
constexpr double kSmallestSize = 6;

// A printed column: the list column it shows, its width in the list, and where it goes on a
// page, in twips.
struct Column {
  int index;  // 0 for the rows' own text, k for sub-item k
  int listWidth;
  int left = 0;
  int width = 0;
};

// The room a column's cells need so that no number in it is split, and so that nothing in it is
// (words, numbers, parts of addresses), at one size of the list's font, edges included.
struct Need {
  int number;
  int any;
};

QList<Need> needs(const controls::ListView& grid, const QList<Column>& columns, double points) {
  QList<report::UnbreakableWidths> headings, cells;
  for (const Column& column : columns) {
    headings.append(report::UnbreakableWidths(sized(grid.font(), points, true)));
    headings.last().add(grid.columnText(column.index + 1));
    cells.append(report::UnbreakableWidths(sized(grid.font(), points, false)));
  }
  for (int row = 1; row <= grid.count(); ++row) {
    const controls::ListItem item = grid.item(row);
    for (qsizetype c = 0; c < columns.size(); ++c) {
      const int k = columns[c].index;
      cells[c].add(k == 0 ? item.text() : item.subItem(k));
    }
  }
  QList<Need> result;
  for (qsizetype c = 0; c < columns.size(); ++c) {
    const double number = std::max(headings[c].widestNumber(), cells[c].widestNumber());
    const double any = std::max(headings[c].widest(), cells[c].widest());
    result.append({static_cast<int>(std::ceil(number)) + kCellEdges,
                   static_cast<int>(std::ceil(any)) + kCellEdges});
  }
  return result;
}

qint64 total(const QList<int>& widths) {
  return std::accumulate(widths.begin(), widths.end(), 0LL);
}

// The widths that share `room` in the proportions of `preferred`, none below its `floor`, as a
// browser shares a table's width among its columns; the floors fit the room.
QList<int> shared(const QList<int>& floor, const QList<int>& preferred, qint64 room) {
  const qsizetype n = floor.size();
  QList<bool> atFloor(n, false);
  qint64 left = room;
  qint64 proportions = total(preferred);
  for (bool changed = true; changed && proportions > 0;) {
    changed = false;
    for (qsizetype i = 0; i < n; ++i) {
      if (atFloor[i] || preferred[i] * left / proportions >= floor[i]) continue;
      atFloor[i] = true;
      left -= floor[i];
      proportions -= preferred[i];
      changed = true;
    }
  }
  QList<int> widths(n);
  for (qsizetype i = 0; i < n; ++i)
    widths[i] = atFloor[i] ? floor[i] : static_cast<int>(preferred[i] * left / proportions);
  return widths;
}

// The widths when the floors do not all fit `room`: the widest columns are cut down to one
// width, as little as fits, but none below its `floor`, which must fit.
QList<int> capped(const QList<int>& floor, const QList<int>& need, qint64 room) {
  const auto widths = [&](int cap) {
    QList<int> result;
    for (qsizetype i = 0; i < floor.size(); ++i)
      result.append(std::max(floor[i], std::min(need[i], cap)));
    return result;
  };
  int low = 0;
  int high = *std::max_element(need.begin(), need.end());
  while (low < high) {
    const int cap = (low + high + 1) / 2;
    if (total(widths(cap)) <= room)
      low = cap;
    else
      high = cap - 1;
  }
  return widths(low);
}

// The columns placed left to right, `gap` apart, at the given widths.
QList<Column> placed(QList<Column> columns, const QList<int>& widths, int gap) {
  int x = 0;
  for (qsizetype c = 0; c < columns.size(); ++c) {
    columns[c].left = x;
    columns[c].width = widths[c];
    x += widths[c] + gap;
  }
  return columns;
}

// How the list is laid out on paper: the page, its columns and the size of its texts.
struct Layout {
  QPageLayout page;
  QList<Column> columns;
  double points;
};

// Each column as wide as in the list, or wider where a word or number of it needs more, on a
// portrait page when they fit it and else on a landscape one. When they do not fit that either,
// they share its width in the list's proportions, none narrower than its widest word or
// number; when those do not fit, the texts are drawn smaller until they do, down to 6 points.
// Below that the rows grow taller instead: the columns with the widest words are cut down, and
// a word too wide for its column is split; a number is split only when the numbers alone do not
// fit the page at 6 points.
Layout layOutColumns(const controls::ListView& grid, const QList<Column>& columns, int gap) {
  const auto a4 = [](QPageLayout::Orientation orientation) {
    return report::a4(orientation, 2.35, 2, 2, 2);
  };
  Layout layout{a4(QPageLayout::Portrait), columns, std::max(kSmallestSize, grid.fontSize())};
  if (columns.isEmpty()) return layout;
  const qint64 gaps = static_cast<qint64>(gap) * (columns.size() - 1);
  QList<Need> need = needs(grid, columns, layout.points);
  QList<int> wanted;
  for (qsizetype c = 0; c < columns.size(); ++c)
    wanted.append(std::max(columns[c].listWidth, need[c].any));
  if (total(wanted) + gaps < report::printableWidth(layout.page)) {
    layout.columns = placed(columns, wanted, gap);
    return layout;
  }
  layout.page = a4(QPageLayout::Landscape);
  const qint64 width = report::printableWidth(layout.page);
  if (total(wanted) + gaps < width) {
    layout.columns = placed(columns, wanted, gap);
    return layout;
  }

  const qint64 room = width - 1 - gaps;
  const auto needed = [&](int Need::*which) {
    QList<int> widths;
    for (const Need& n : need) widths.append(n.*which);
    return widths;
  };
  while (total(needed(&Need::any)) > room && layout.points > kSmallestSize) {
    // Text widths follow the size: aim at the size that fits, in whole twentieths of a point.
    const qint64 edges = static_cast<qint64>(kCellEdges) * columns.size();
    const double text = static_cast<double>(total(needed(&Need::any)) - edges);
    const double ratio = text > 0 ? std::min(0.98, (room - edges) / text) : 0;
    layout.points = std::max(kSmallestSize, std::floor(layout.points * ratio * 20) / 20);
    need = needs(grid, columns, layout.points);
  }
  QList<int> preferred;
  for (const Column& column : columns) preferred.append(column.listWidth);
  QList<int> widths;
  if (total(needed(&Need::any)) <= room)
    widths = shared(needed(&Need::any), preferred, room);
  else if (total(needed(&Need::number)) <= room)
    widths = capped(needed(&Need::number), needed(&Need::any), room);
  else
    widths = capped(QList<int>(columns.size(), 0), needed(&Need::any), room);
  layout.columns = placed(columns, widths, gap);
  return layout;
}

// A cell of the list in the font `f`, one line high at first.
report::Field cell(const QString& name, const Column& column, const QFont& f,
                   Qt::Alignment alignment) {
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
  field.height = oneLine(f) + kCellEdges;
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
    if (grid->columnWidth(c) > 0) columns.append({c - 1, grid->columnWidth(c)});
  const Layout layout = layOutColumns(*grid, columns, gap);

  report::Definition relatorio;
  relatorio.page = layout.page;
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

  const QFont listFont = sized(grid->font(), layout.points, false);
  const QFont boldFont = sized(grid->font(), layout.points, true);
  report::Section& cab = relatorio.pageHeader;
  cab.canGrow = true;
  cab.growTogether = true;
  cab.fields << rpf_Titulo << lblfiltro;
  report::Section& det = relatorio.detail;
  det.canGrow = true;
  det.growTogether = true;
  for (const Column& column : layout.columns) {
    const Qt::Alignment alignment = grid->columnAlignment(column.index + 1);
    report::Field header =
        cell(QStringLiteral("rpf_Cab(%1)").arg(column.index), column, boldFont, alignment);
    header.top = cabTop;
    header.text = grid->columnText(column.index + 1);
    header.background = QColor(0xE0, 0xE0, 0xE0);
    cab.fields << header;
    report::Field detail =
        cell(QStringLiteral("rpf_Det(%1)").arg(column.index), column, listFont, alignment);
    detail.dataField = QString::number(column.index);
    det.fields << detail;
    det.height = std::max(det.height, detail.height);
  }
  cab.height = cabTop + (layout.columns.isEmpty() ? 0 : cab.fields.last().height) + 60;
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
