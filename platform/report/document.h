#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// The report engine's two halves of one report, both in twips (1440 to the inch):
// - a Definition: paper and margins, the sections with their fields and lines, and where the
//   detail fields take their values from;
// - a Document: the laid-out pages, each a list of positioned texts and lines, measured from
//   the top-left corner of the paper. This is what the preview shows, what is printed, and
//   what tests look at.
namespace report {

// One text of a section, placed within the section (left and top from the section's top-left
// corner, the section starting at the left margin).
struct Field {
  QString name;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;  // at least; a growing field grows to hold its text
  // The text shown. A text beginning with "=" is a formula: the "=" is dropped, and
  // "[Pagina]" and "[Paginas]" become the page's number and the number of pages.
  QString text;
  // When not empty, the text comes from the definition's value source for each detail line.
  QString dataField;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft;
  // The text wraps within the width where a line may break (see breakLines: between words,
  // after the separators of an address; a word too wide for the width alone is split between
  // its letters) and, in a section that can grow, the field grows to hold every line; fields
  // below it move down as far. The text is always drawn in the field's font.
  bool wrap = false;
  int padding = 0;  // blank space between the field's edge and its text
  QColor background;  // none when invalid
  QColor borderColor;
  int borderWidth = 0;  // no border when 0
};

struct Line {
  QLine line;  // within the section, as fields are placed
  QColor color = Qt::black;
  int width = 15;
};

struct Section {
  int height = 0;        // at least
  bool canGrow = false;  // grows with its wrapping fields
  // Fields side by side (same top, same height) grow together to the tallest of them, as the
  // cells of one table row.
  bool growTogether = false;
  QList<Field> fields;
  QList<Line> lines;
};

struct Definition {
  QPageLayout page;  // paper, orientation and margins
  QString title;     // names the document for the preview and the printer
  Section pageHeader;    // at the top of every page
  Section detail;        // once for every row, in order
  Section reportFooter;  // once, after the last row
  Section pageFooter;    // at the bottom of every page
  int rowCount = 0;
  // The text of a detail field bound to `dataField` on row `row` (counted from 1).
  std::function<QString(const QString& dataField, int row)> value;
};

// A laid-out text.
struct TextBox {
  QString name;
  QRect rect;  // on the paper
  QString text;  // the field's whole text, on every page a detail line goes on to
  // The text as it is drawn (as printedText() gives it, its controls blanks or line breaks): its
  // lines, top to bottom, in `font`; of a detail line that goes on over several pages, the lines
  // on this page.
  QStringList lines;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft;
  bool wrap = false;
  int padding = 0;
  QColor background;
  QColor borderColor;
  int borderWidth = 0;

  // The size in points of the font the text is drawn in.
  double drawnPointSize() const;
};

struct Rule {
  QLine line;  // on the paper
  QColor color;
  int width = 15;
};

struct Page {
  QList<TextBox> texts;
  QList<Rule> lines;

  // The texts named `name`, in the order they were placed.
  QList<const TextBox*> named(const QString& name) const;
};

struct Document {
  QPageLayout page;
  QString title;
  QList<Page> pages;
};

// The engine's error codes, as the report's error handler receives them.
enum ErrorCode : qint32 {
  NoPrinter = qint32(0x800403E9),
  NoRecords = qint32(0x800403EA),
  NoDetailSection = qint32(0x800403EB),
  BadGroupSections = qint32(0x800403EC),
  ForwardOnlyCursor = qint32(0x800403ED),
  NoRoomOnPage = qint32(0x800403EE),
  ReportRunning = qint32(0x800403EF),
  // A print to a file that could not be saved, with the file's error as its description;
  // nothing of the file was replaced.
  FileNotSaved = -1,
};

// The engine's message for one of the codes above; empty for FileNotSaved, whose description
// says what failed, and for any other code.
QString errorMessage(qint32 code);

// A failure of the engine: one of the codes above, or, for a failure of the system, its error
// number (0 or more) with the system's description of it.
class Error : public std::runtime_error {
 public:
  explicit Error(ErrorCode code) : Error(code, errorMessage(code)) {}
  Error(qint32 code, const QString& description)
      : std::runtime_error(description.toStdString()), code_(code), description_(description) {}
  qint32 code() const { return code_; }
  QString description() const { return description_; }

 private:
  qint32 code_;
  QString description_;
};

// A4 paper with the given margins in centimetres.
QPageLayout a4(QPageLayout::Orientation orientation, double left, double top, double right,
               double bottom);

// The width between the margins, in twips.
int printableWidth(const QPageLayout& page);

}  // namespace report
