#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// The printer service of the direct prints: lines of text written one after another on the
// default printer, in twips (1440 to the inch) measured from the top-left corner of the
// page's printable area.
namespace printer {

// The printer cannot be used: there is none, or it refused to start or to finish the
// document. The description says which, for the log; callers show their own message.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

// What the service draws on. The real one paints on a QPrinter; tests install one that keeps
// what was drawn.
class Output {
 public:
  virtual ~Output() = default;
  // Starts the document; false when there is no printer to start it on.
  virtual bool begin() = 0;
  // The printable area of a page, in twips.
  virtual QSizeF pageSize() const = 0;
  // Draws `text` on one line with its top-left corner at (x, y) of the current page. An empty
  // text is a line printed blank.
  virtual void drawText(double x, double y, const QString& text, const QFont& font) = 0;
  virtual void newPage() = 0;
  // Sends the document to the printer; false when it refused it.
  virtual bool end() = 0;
  // Discards the document: nothing of it is printed.
  virtual void abort() = 0;
};

// Makes the output of each new document. The default makes one for the system's default
// printer; tests install their own (an empty function returns to the default).
using OutputFactory = std::function<std::unique_ptr<Output>()>;
void setOutputFactory(OutputFactory factory);
OutputFactory outputFactory();  // the installed one; empty for the default

// An output that paints on the system's default printer (begin() fails when there is none).
std::unique_ptr<Output> defaultPrinterOutput();

// An output that writes the document as a PDF file on A4 paper, in place of a printer.
std::unique_ptr<Output> pdfOutput(const QString& fileName);

// One printed document. It opens with the first text printed and is sent to the printer by
// endDoc(). A document left unfinished (the object destroyed before endDoc(), after a failure
// on the way) is discarded, so a half document never reaches the printer.
//
// The current position starts at the top-left corner. print() writes at the current position
// and moves to the start of the next line; printInline() writes and stays on the line, after
// the text. A line break inside a text starts a new line. A line wider than the printable width
// from where it starts goes on, on the next lines, each from the left edge: it is cut where
// the list print's cells wrap (between words, within an e-mail or web address after its
// separators), a word wider than the page between its letters, so that every character
// reaches the paper. A rule (a line of dashes or underscores only) stays on its line: whole when
// it fits, otherwise cut to as many of its characters as fit, so that it stops at the page's
// edge. A text is printed as report::printedText() gives it, as in the list print: every line
// break (CR LF, CR, LF, U+000B, U+000C, U+0085, U+2028, U+2029) starts a new line, and a tab,
// the string terminator (U+009C) and every other control print as one blank, measured as it is
// drawn. Before a line would pass the bottom of the page, a new page starts and the line goes at
// its top.
class Printer {
 public:
  // The font the printer starts with: Arial 10 pt.
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  double fontSize() const { return font_.pointSizeF(); }
  void setFontSize(double points);
  QFont font() const { return font_; }

  // Each throws Error when there is no printer (at the first text) or it refused the text.
  void print(const QString& text = QString());
  void printInline(const QString& text);

  double currentX() const { return x_; }
  void setCurrentX(double x) { x_ = x; }

  // The width of `text` in the current font, as it prints (a tab or another control as one
  // blank).
  double textWidth(const QString& text) const;
  // The width of the page's printable area.
  double scaleWidth();

  // Sends the document to the printer; a document with nothing printed sends nothing. Throws
  // Error when the printer refused it. The next text printed opens a new document.
  void endDoc();

 private:
  Output& output();
  void write(const QString& text, bool endLine);
  double lineHeight() const;

  std::unique_ptr<Output> output_;
  bool started_ = false;
  QFont font_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace printer
