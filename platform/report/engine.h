#pragma once

#include <functional>

#include "platform/report/document.h"

class QPrinter;
class QWidget;

// The report engine: lays a definition out into pages, shows them in a print preview whose
// print command asks for the printer with the system's print dialog, and paints them with
// QPainter on the chosen printer (or a PDF file).
namespace report {

// Lays the report out. The page header opens every page; detail lines follow in row order
// while they fit above the page footer, then a new page starts; the report footer follows the
// last line (on a new page when it does not fit); every page ends with the page footer. A
// detail line taller than a whole page starts where it is and goes on, on the next pages
// under their page header, cut between the lines of its texts: the texts that cross the page's
// foot go on together at the top of the next page, each with the lines it has left. The pages
// are counted first, so a formula's "[Paginas]" is the final number of pages.
// Throws Error: NoDetailSection (the detail has no field), NoRecords (no rows), NoRoomOnPage
// (the headers, the footers and one detail line do not fit one page).
Document layOut(const Definition& definition);

// Paints the pages on `printer`, which is set to the document's paper first (margins
// included: the pages are painted from the paper's corner). Throws Error when painting cannot
// start: NoPrinter for a printer, the system's error for a PDF file that cannot be written.
void render(const Document& document, QPrinter& printer);

// Writes the pages as a PDF file. Throws Error as render() does.
void renderToPdf(const Document& document, const QString& fileName);

// Where the engine reports a failure: the report's error event.
using ErrorHandler = std::function<void(const Error&)>;

// Runs the report: lays it out and presents the pages (a modal print preview, unless a test
// presenter is installed). Returns when the preview is closed. A failure of the engine, before
// the preview or when its print command cannot print, goes to `onError`; without a handler a
// failure before the preview is thrown. A second report started while one runs fails with
// ReportRunning.
void run(const Definition& definition, const ErrorHandler& onError = {});

// Who shows a laid-out report. The real one opens the preview window; tests install one that
// keeps the documents, so that no window ever blocks a test run.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(const Document& document, const ErrorHandler& onError) = 0;
};

// Installs `presenter` (not owned); nullptr returns to the preview window.
void setPresenter(Presenter* presenter);
Presenter* presenter();  // the installed one, or nullptr

// Who asks which printer a preview's print command prints on. The real one shows the system's
// print dialog for `printer` (its choices include printing to a PDF file, whose "..." opens
// the program's file chooser, controls::CommonDialog) and returns false when it is cancelled;
// tests install one that answers from a script.
class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  virtual bool choose(QPrinter& printer, QWidget* owner) = 0;
};

// Installs `dialog` (not owned); nullptr returns to the system's print dialog.
void setPrintDialog(PrintDialog* dialog);
PrintDialog* printDialog();

// Asks which printer to print on, through the installed print dialog; false when cancelled.
bool choosePrinter(QPrinter& printer, QWidget* owner);

}  // namespace report
