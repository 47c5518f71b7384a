/*
 * Lays out text line by line on pages and draws it through an exchangeable output. A Printer keeps
 * the font and the current position, and gets its output from the installed factory, or the
 * default one, when first needed. The first text begins the document; each text is then split at
 * its line breaks, fitted to the width and moved to a new page where needed. endDoc() finishes the
 * document, and destroying the object before that aborts it. Positions and sizes are in twips
 * throughout; the painter's scale turns them into device dots.
 */
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/textmetrics.h"

#include <algorithm>

namespace printer {

namespace {

OutputFactory& installedFactory() {
  static OutputFactory factory;
  return factory;
}

// Paints on a QPrinter, in twips from the corner of the page's printable area.
class PrinterOutput : public Output {
 public:
  // With `usable` false, begin() fails before the painter touches the printer.
  explicit PrinterOutput(bool usable) : usable_(usable) {}

  QPrinter& printer() { return printer_; }

  bool begin() override {
    if (!usable_ || !painter_.begin(&printer_)) return false;
    // Makes one painter unit one twip: at 1200 dots per inch the scale is 1200 / 1440, so 1440
    // units cover 1200 dots, an inch.
    painter_.scale(printer_.resolution() / 1440.0, printer_.resolution() / 1440.0);
    return true;
  }

  QSizeF pageSize() const override {
    // Millimetres to twips: A4 with 10 mm margins is 190 mm wide, 190 * 1440 / 25.4, or about
    // 10772 twips.
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter).size() * (1440 / 25.4);
  }

  void drawText(double x, double y, const QString& text, const QFont& font) override {
    if (text.isEmpty()) return;
    const QFont twips = report::twipsFont(font);
    painter_.setFont(twips);
    // Qt places text by its baseline, so the ascent is added to make y the top of the line.
    painter_.drawText(QPointF(x, y + QFontMetricsF(twips).ascent()), text);
  }

  void newPage() override { printer_.newPage(); }

  bool end() override { return painter_.end(); }

  void abort() override {
    // The abort comes first, because ending the painter is what completes a document.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }

 private:
  bool usable_;
  QPrinter printer_{QPrinter::HighResolution};
  // Declared after printer_ so that it is destroyed first, while the device it paints on still
  // exists.
  QPainter painter_;
};

// A line of dashes or underscores: a rule, never broken onto the next lines.
bool isRule(const QString& line) {
  return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('_');
  });
}

// The rule as it is printed with `room` twips left on its line: whole when it fits, else cut
// to as many of its characters as fit, so that it stops at the page's edge.
QString fittingRule(const QFont& font, const QString& rule, double room) {
  if (report::textWidth(font, rule) <= room) return rule;
  // Binary search: `fits` characters are known to fit and `wider` are known not to. With 8
  // characters and room for 5, the pair goes 0/8, 4/8, 4/6, 5/6 and stops at 5. If not even one
  // fits, the result is empty.
  qsizetype fits = 0;
  qsizetype wider = rule.size();
  while (wider - fits > 1) {
    const qsizetype middle = (fits + wider) / 2;
    if (report::textWidth(font, rule.left(middle)) <= room)
      fits = middle;
    else
      wider = middle;
  }
  return rule.left(fits);
}

}  // namespace

void setOutputFactory(OutputFactory factory) { installedFactory() = std::move(factory); }

OutputFactory outputFactory() { return installedFactory(); }

std::unique_ptr<Output> defaultPrinterOutput() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  auto output = std::make_unique<PrinterOutput>(!info.isNull());
  if (!info.isNull()) output->printer().setPrinterName(info.printerName());
  return output;
}

std::unique_ptr<Output> pdfOutput(const QString& fileName) {
  auto output = std::make_unique<PrinterOutput>(true);
  QPrinter& printer = output->printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  return output;
}

Printer::Printer() : font_(QStringLiteral("Arial")) { font_.setPointSizeF(10); }

Printer::~Printer() {
  if (started_) output_->abort();
}

Output& Printer::output() {
  // Made on first need and kept until endDoc(), so scaleWidth() can measure the page before any
  // text is printed. An installed factory must return an output, as it is dereferenced at once.
  if (!output_) output_ = installedFactory() ? installedFactory()() : defaultPrinterOutput();
  return *output_;
}

void Printer::setFontSize(double points) {
  // Zero and negative sizes, which Qt does not accept, leave the font as it was.
  if (points > 0) font_.setPointSizeF(points);
}

double Printer::lineHeight() const { return report::lineHeight(font_); }

double Printer::textWidth(const QString& text) const {
  return report::textWidth(font_, report::printedText(text));
}

double Printer::scaleWidth() { return output().pageSize().width(); }

void Printer::print(const QString& text) { write(text, true); }

void Printer::printInline(const QString& text) { write(text, false); }

void Printer::write(const QString& text, bool endLine) {
  Output& out = output();
  if (!started_) {
    // A throw here leaves started_ false, so the destructor has nothing to abort and the next text
    // tries to begin again.
    if (!out.begin()) throw Error(QStringLiteral("there is no printer to print on"));
    started_ = true;
  }
  const auto newLine = [&] {
    x_ = 0;
    y_ += lineHeight();
  };
  const QStringList lines = report::printedText(text).split(QChar::LineSeparator);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double width = out.pageSize().width();
    // The first piece has only the room right of the current position; the pieces after it have
    // the full width.
    const QStringList pieces = isRule(lines[i])
                                   ? QStringList{fittingRule(font_, lines[i], width - x_)}
                                   : report::breakLine(font_, lines[i], width - x_, width);
    for (qsizetype j = 0; j < pieces.size(); ++j) {
      if (j > 0) newLine();
      // Skips only the drawing: the next piece moves to a new line first. An empty line that is
      // the only piece is still drawn, as a blank line.
      if (pieces[j].isEmpty() && pieces.size() > 1) continue;  // nothing fit the begun line
      // The test for y_ > 0 keeps a line taller than the page from leaving an empty page before
      // it. x_ stays, so text continued on a line keeps its column on the new page.
      if (y_ > 0 && y_ + lineHeight() > out.pageSize().height()) {
        out.newPage();
        y_ = 0;
      }
      out.drawText(x_, y_, pieces[j], font_);
      x_ += textWidth(pieces[j]);
    }
    if (i + 1 < lines.size() || endLine) newLine();
  }
}

void Printer::endDoc() {
  if (!started_) return;
  // All state is reset before end() is called, so after a refusal the destructor does not abort
  // and the next text opens a new document on a fresh output.
  started_ = false;
  std::unique_ptr<Output> finished = std::move(output_);
  x_ = 0;
  y_ = 0;
  if (!finished->end()) throw Error(QStringLiteral("the printer refused the document"));
}

}  // namespace printer
