#include "platform/report/engine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <numeric>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/controls/commondialog.h"
#include "platform/log.h"
#include "platform/report/previewwindow.h"
#include "platform/report/textmetrics.h"
#include "platform/systemerrors.h"

namespace report {

namespace {

// A section placed at the top-left corner (0, 0): its texts, lines and height.
struct Placed {
  QList<TextBox> texts;
  QList<Rule> lines;
  int height = 0;
};

bool isFormula(const Field& field) {
  return field.dataField.isEmpty() && field.text.startsWith(QLatin1Char('='));
}

QString evaluated(const QString& formula, int page, int pages) {
  QString text = formula.mid(1);
  text.replace(QLatin1String("[Paginas]"), QString::number(pages));
  text.replace(QLatin1String("[Pagina]"), QString::number(page));
  return text;
}

// Places the fields of `section` with the texts `textOf` gives them, broken into the lines
// they are drawn on. A wrapping field of a growing section takes the height its lines need (in
// a section whose fields grow together, so do the fields beside it: same top, same height),
// and moves every field that starts below its bottom down by as much.
template <class TextOf>
Placed place(const Section& section, TextOf textOf) {
  Placed placed;
  const qsizetype count = section.fields.size();
  QList<QString> texts(count);
  QList<QStringList> broken(count);
  QList<int> heights(count);
  for (qsizetype i = 0; i < count; ++i) {
    const Field& field = section.fields[i];
    texts[i] = textOf(field);
    const int edges = 2 * (field.padding + field.borderWidth);
    broken[i] = breakLines(field.font, texts[i], field.width - edges, field.wrap);
    heights[i] = field.height;
    if (section.canGrow && field.wrap) {
      const double lines =
          std::ceil(qMax(1, static_cast<int>(broken[i].size())) * lineHeight(field.font));
      heights[i] = std::max(field.height, static_cast<int>(lines) + edges);
    }
  }
  if (section.growTogether) {
    const QList<int> own = heights;
    for (qsizetype i = 0; i < count; ++i)
      for (qsizetype j = 0; j < count; ++j)
        if (section.fields[j].top == section.fields[i].top &&
            section.fields[j].height == section.fields[i].height)
          heights[i] = std::max(heights[i], own[j]);
  }

  QList<qsizetype> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return section.fields[a].top < section.fields[b].top;
  });
  struct Grown {
    int bottom;  // where the field ended before it grew
    int shift;   // how far the fields below it move down
  };
  QList<Grown> grown;
  int height = section.height;
  for (const qsizetype i : order) {
    const Field& field = section.fields[i];
    int shift = 0;
    for (const Grown& g : grown)
      if (g.bottom <= field.top) shift = std::max(shift, g.shift);
    TextBox box;
    box.name = field.name;
    box.text = texts[i];
    box.lines = std::move(broken[i]);
    box.font = field.font;
    box.alignment = field.alignment;
    box.wrap = field.wrap;
    box.padding = field.padding;
    box.background = field.background;
    box.borderColor = field.borderColor;
    box.borderWidth = field.borderWidth;
    box.rect = QRect(field.left, field.top + shift, field.width, heights[i]);
    if (heights[i] > field.height)
      grown.append({field.top + field.height, shift + heights[i] - field.height});
    height = std::max(height, box.rect.bottom() + 1);
    placed.texts.append(std::move(box));
  }
  for (const Line& line : section.lines) {
    placed.lines.append({line.line, line.color, line.width});
    height = std::max(height, std::max(line.line.y1(), line.line.y2()));
  }
  placed.height = height;
  return placed;
}

Placed placeFixed(const Section& section, int page = 0, int pages = 0) {
  return place(section, [&](const Field& field) {
    return isFormula(field) ? evaluated(field.text, page, pages) : field.text;
  });
}

// A placed section cut in two between the lines of its texts: the part that goes on the page
// (its top-left corner at the section's) and the rest, which goes on at the top of the next.
struct Cut {
  Placed head;
  Placed rest;
};

// The space between a text's edge and its lines.
int inset(const TextBox& box) { return box.padding + box.borderWidth; }

// The height a text needs for `lines` of its lines.
int heightFor(const TextBox& box, qsizetype lines) {
  return static_cast<int>(std::ceil(lines * lineHeight(box.font))) + 2 * inset(box);
}

// How many of a text's lines fit above `cut`, the text starting at its top.
qsizetype linesAbove(const TextBox& box, int cut) {
  qsizetype fit = 0;
  while (fit < box.lines.size() && box.rect.top() + heightFor(box, fit + 1) <= cut) ++fit;
  return fit;
}

// Cuts a section taller than `room` between lines, so that its first part fits `room`: the texts
// that cross the cut are ended at the lowest of their last fitting lines, each with the lines
// that fit above it, and go on side by side, one height, at the top of the rest with their
// other lines; what lay below them moves up after them. Nothing when not one line of a text
// that crosses `room` fits above it.
std::optional<Cut> cutBetweenLines(const Placed& placed, int room) {
  const auto crosses = [](const TextBox& box, int y) {
    return box.rect.top() < y && box.rect.bottom() + 1 > y;
  };
  int cut = 0;
  bool anyLine = false;
  for (const TextBox& box : placed.texts) {
    if (!crosses(box, room)) continue;
    const qsizetype fit = linesAbove(box, room);
    anyLine = anyLine || fit > 0;
    cut = std::max(cut, box.rect.top() + heightFor(box, fit));
  }
  if (!anyLine) return std::nullopt;

  Cut parts;
  int goingOn = 0;   // the height of the texts that go on, in the rest
  int rowEnd = cut;  // where they ended before the cut
  for (const TextBox& box : placed.texts) {
    if (!crosses(box, cut)) continue;
    const qsizetype fit = linesAbove(box, cut);
    goingOn = std::max(goingOn, heightFor(box, box.lines.size() - fit));
    rowEnd = std::max(rowEnd, box.rect.bottom() + 1);
  }
  const int shift = std::max(0, goingOn - (rowEnd - cut));
  for (const TextBox& box : placed.texts) {
    if (box.rect.bottom() + 1 <= cut) {
      parts.head.texts.append(box);
    } else if (!crosses(box, cut)) {
      TextBox below = box;
      below.rect.translate(0, -cut + (box.rect.top() >= rowEnd ? shift : 0));
      parts.rest.texts.append(std::move(below));
    } else {
      const qsizetype fit = linesAbove(box, cut);
      TextBox top = box;
      top.lines = box.lines.mid(0, fit);
      top.rect.setBottom(cut - 1);
      parts.head.texts.append(std::move(top));
      TextBox rest = box;
      rest.lines = box.lines.mid(fit);
      rest.rect = QRect(box.rect.left(), 0, box.rect.width(), goingOn);
      parts.rest.texts.append(std::move(rest));
    }
  }
  for (const Rule& rule : placed.lines) {
    if (std::max(rule.line.y1(), rule.line.y2()) <= cut) {
      parts.head.lines.append(rule);
    } else {
      Rule rest = rule;
      rest.line.translate(0, -cut);
      parts.rest.lines.append(rest);
    }
  }
  parts.head.height = cut;
  parts.rest.height = placed.height - cut + shift;
  for (const TextBox& box : parts.rest.texts)
    parts.rest.height = std::max(parts.rest.height, box.rect.bottom() + 1);
  return parts;
}

// Adds a placed section to the page with its top-left corner at (x, y); nothing of it passes
// below `limit`.
void put(Page& page, const Placed& placed, int x, int y, int limit) {
  for (TextBox box : placed.texts) {
    box.rect.translate(x, y);
    if (box.rect.bottom() >= limit) box.rect.setBottom(limit - 1);
    if (box.rect.height() <= 0) continue;
    page.texts.append(std::move(box));
  }
  for (Rule rule : placed.lines) {
    rule.line.translate(x, y);
    page.lines.append(rule);
  }
}

// Page layouts are read in millimetres: in points Qt rounds margins to whole points.
int twips(double millimetres) { return qRound(millimetres * 1440 / 25.4); }

Error beginFailure(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // Find out why the file cannot be written, without emptying it.
    const QByteArray name = QFile::encodeName(printer.outputFileName());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int error = errno;
      return Error(error, systemerrors::describe(error));
    }
    ::close(fd);
    return Error(0, QStringLiteral("não foi possível gravar o arquivo"));
  }
  return Error(NoPrinter);
}

void paintPage(QPainter& painter, const Page& page) {
  for (const TextBox& box : page.texts) {
    painter.save();
    painter.translate(box.rect.topLeft());
    const QRectF outline(0, 0, box.rect.width(), box.rect.height());
    if (box.background.isValid()) painter.fillRect(outline, box.background);
    if (box.borderWidth > 0) {
      painter.setPen(QPen(box.borderColor.isValid() ? box.borderColor : QColor(Qt::black),
                          box.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(Qt::NoBrush);
      const double half = box.borderWidth / 2.0;
      painter.drawRect(outline.adjusted(half, half, -half, -half));
    }
    const int inset = box.padding + box.borderWidth;
    const QFont font = twipsFont(box.font);
    const double line = QFontMetricsF(font).lineSpacing();
    painter.setClipRect(outline);
    painter.setPen(Qt::black);
    painter.setFont(font);
    const QTextOption option = textOption(box.alignment);
    for (qsizetype i = 0; i < box.lines.size(); ++i)
      painter.drawText(QRectF(inset, inset + i * line, outline.width() - 2 * inset, line),
                       box.lines[i], option);
    painter.restore();
  }
  for (const Rule& rule : page.lines) {
    painter.setPen(QPen(rule.color, rule.width));
    painter.drawLine(rule.line);
  }
}

Presenter*& installedPresenter() {
  static Presenter* installed = nullptr;
  return installed;
}

PrintDialog*& installedPrintDialog() {
  static PrintDialog* installed = nullptr;
  return installed;
}

class PreviewPresenter : public Presenter {
 public:
  void present(const Document& document, const ErrorHandler& onError) override {
    PreviewWindow window(document, onError);
    window.exec();
  }
};

// Makes the "..." beside the print dialog's output file open the program's file chooser in
// place of the toolkit's. The toolkit's reads a name typed with a double quote as a list of
// quoted names and hands back a part of it (`q "r" s.pdf` printed into "r" in the home folder,
// and a folder typed before the quotes was dropped); the program's takes the name whole. As the
// toolkit's button did, the chooser starts at the name in the box and asks nothing before a file
// is replaced (the print dialog asks that when it is accepted); a name chosen goes into the box,
// with printing to a file chosen as the printer. A dialog without the button is left as it is.
void chooseOutputFileWithOwnChooser(QPrintDialog& dialog) {
  auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!browse || !box) return;
  QList<QObject*> inside = dialog.findChildren<QObject*>();
  inside.prepend(&dialog);
  for (QObject* object : inside)
    QObject::disconnect(browse, &QAbstractButton::clicked, object, nullptr);
  QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, box] {
    controls::CommonDialog chooser(&dialog);
    chooser.setDialogTitle(QPrintDialog::tr("Print To File ..."));
    chooser.setFileName(box->text());
    chooser.showSave();
    if (chooser.fileName().isEmpty()) return;
    box->setText(chooser.fileName());
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
      printers->setCurrentIndex(printers->count() - 1);  // printing to a file comes last
  });
}

// The system's print dialog, whose "..." opens the program's file chooser. A file to print into
// that is named without a folder is the file in the working folder: that is the file the dialog
// checks and asks about before replacing it, but it then names the file of that name in the home
// folder to the printer, which would be replaced unasked while the file asked about is left
// alone.
class SystemPrintDialog : public PrintDialog {
 public:
  bool choose(QPrinter& printer, QWidget* owner) override {
    QPrintDialog dialog(&printer, owner);
    chooseOutputFileWithOwnChooser(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (typed && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty() && QDir::isRelativePath(typed->text()))
      printer.setOutputFileName(QDir::current().absoluteFilePath(typed->text()));
    return true;
  }
};

}  // namespace

QString errorMessage(qint32 code) {
  switch (code) {
    case NoPrinter:
      return QStringLiteral("É necessário existir uma impressora instalada no Windows");
    case NoRecords: return QStringLiteral("Não há registros a imprimir");
    case NoDetailSection: return QStringLiteral("Não foi definida a seção de detalhe do relatório");
    case BadGroupSections:
      return QStringLiteral("A configuração das seções de grupos está incorreta");
    case ForwardOnlyCursor:
      return QStringLiteral(
          "Foi definido um cursor do tipo Forward-Only para o recordset do relatório.");
    case NoRoomOnPage:
      return QStringLiteral("A página configurada para o relatório não possuí espaço "
                            "suficiente para a impressão");
    case ReportRunning: return QStringLiteral("Já existe um relatório em andamento");
    default: return QString();
  }
}

double TextBox::drawnPointSize() const {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
}

QList<const TextBox*> Page::named(const QString& name) const {
  QList<const TextBox*> found;
  for (const TextBox& box : texts)
    if (box.name == name) found.append(&box);
  return found;
}

QPageLayout a4(QPageLayout::Orientation orientation, double left, double top, double right,
               double bottom) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation,
                     QMarginsF(left * 10, top * 10, right * 10, bottom * 10),
                     QPageLayout::Millimeter);
}

int printableWidth(const QPageLayout& page) {
  const QRectF paper = page.fullRect(QPageLayout::Millimeter);
  const QMarginsF margins = page.margins(QPageLayout::Millimeter);
  return twips(paper.width() - margins.left() - margins.right());
}

Document layOut(const Definition& definition) {
  if (definition.detail.fields.isEmpty())
    throw Error(NoDetailSection);
  if (definition.rowCount <= 0) throw Error(NoRecords);

  const QRectF paper = definition.page.fullRect(QPageLayout::Millimeter);
  const QMarginsF margins = definition.page.margins(QPageLayout::Millimeter);
  const int left = twips(margins.left());
  const int top = twips(margins.top());
  const int bottom = twips(paper.height() - margins.bottom());

  // The headers and footers as they will stand; their formulas are filled in per page below.
  const int headerHeight = placeFixed(definition.pageHeader).height;
  const int footerHeight = placeFixed(definition.pageFooter).height;
  const int bodyTop = top + headerHeight;
  const int bodyBottom = bottom - footerHeight;
  if (bodyBottom - bodyTop < std::max(1, definition.detail.height))
    throw Error(NoRoomOnPage);

  // First pass: the detail lines and the report footer, page by page.
  QList<Page> bodies(1);
  int y = bodyTop;
  auto startPage = [&] {
    bodies.append(Page());
    y = bodyTop;
  };
  auto value = [&](int row) {
    return [&definition, row](const Field& field) {
      if (!field.dataField.isEmpty())
        return definition.value ? definition.value(field.dataField, row) : QString();
      return field.text;
    };
  };
  for (int row = 1; row <= definition.rowCount; ++row) {
    Placed line = place(definition.detail, value(row));
    // A line that fits a page of its own starts one when it does not fit the rest of this one;
    // a taller one starts here and goes on, on the next pages, cut between the lines of its
    // texts.
    if (y + line.height > bodyBottom && y > bodyTop && line.height <= bodyBottom - bodyTop)
      startPage();
    while (y + line.height > bodyBottom) {
      std::optional<Cut> parts = cutBetweenLines(line, bodyBottom - y);
      if (!parts || parts->rest.height >= line.height) {  // nothing of it goes on this page
        if (y == bodyTop) break;  // not one line of it fits a page: cut at the page's foot
        startPage();
        continue;
      }
      put(bodies.last(), parts->head, left, y, bodyBottom);
      startPage();
      line = std::move(parts->rest);
    }
    put(bodies.last(), line, left, y, bodyBottom);
    y += line.height;
  }
  const Placed closingProbe = placeFixed(definition.reportFooter);
  if (y + closingProbe.height > bodyBottom && y > bodyTop) startPage();
  const int closingPage = static_cast<int>(bodies.size()) - 1;
  const int closingTop = y;

  // Second: every page gets its header and footer, now that the pages are counted.
  Document document;
  document.page = definition.page;
  document.title = definition.title;
  const int pages = static_cast<int>(bodies.size());
  for (int i = 0; i < pages; ++i) {
    Page page;
    put(page, placeFixed(definition.pageHeader, i + 1, pages), left, top, bottom);
    page.texts += bodies[i].texts;
    page.lines += bodies[i].lines;
    if (i == closingPage)
      put(page, placeFixed(definition.reportFooter, i + 1, pages), left, closingTop, bodyBottom);
    put(page, placeFixed(definition.pageFooter, i + 1, pages), left, bodyBottom, bottom + 1);
    document.pages.append(std::move(page));
  }
  return document;
}

void render(const Document& document, QPrinter& printer) {
  // The layout's mode replaces the printer's, so the page is painted from the paper's corner
  // only when full-page mode comes after the layout.
  printer.setPageLayout(document.page);
  printer.setFullPage(true);
  if (printer.docName().isEmpty()) printer.setDocName(document.title);
  QPainter painter;
  if (!painter.begin(&printer)) throw beginFailure(printer);
  const double scale = printer.resolution() / 1440.0;
  for (qsizetype i = 0; i < document.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    painter.save();
    painter.scale(scale, scale);
    paintPage(painter, document.pages[i]);
    painter.restore();
  }
  painter.end();
}

void renderToPdf(const Document& document, const QString& fileName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  render(document, printer);
}

void run(const Definition& definition, const ErrorHandler& onError) {
  static bool running = false;
  auto fail = [&](const Error& error) {
    if (!onError) throw error;
    onError(error);
  };
  if (running) {
    fail(Error(ReportRunning));
    return;
  }
  Document document;
  try {
    document = layOut(definition);
  } catch (const Error& error) {
    fail(error);
    return;
  }
  running = true;
  struct Done {
    ~Done() { running = false; }
  } done;
  Presenter* installed = installedPresenter();
  static PreviewPresenter preview;
  (installed ? installed : &preview)->present(document, onError);
}

void setPresenter(Presenter* presenter) { installedPresenter() = presenter; }
Presenter* presenter() { return installedPresenter(); }

void setPrintDialog(PrintDialog* dialog) { installedPrintDialog() = dialog; }
PrintDialog* printDialog() { return installedPrintDialog(); }

bool choosePrinter(QPrinter& printer, QWidget* owner) {
  static SystemPrintDialog system;
  PrintDialog* installed = installedPrintDialog();
  return (installed ? installed : &system)->choose(printer, owner);
}

}  // namespace report
