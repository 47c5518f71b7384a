#pragma once

#include <QDialog>

#include "platform/report/document.h"
#include "platform/report/engine.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;

namespace report {

// The print preview of a laid-out report: its pages as they will be printed, with commands to
// turn the pages, zoom, print and close. "Imprimir" asks for the printer with the print dialog
// (report::choosePrinter); cancelling it prints nothing and shows nothing. A print to a file
// is a save like the others (atomicfile): a file that must not be replaced is refused, and
// the file is replaced only by the whole PDF. After a print the preview closes. A failure to
// print goes to the report's error handler, and the preview stays open.
class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  PreviewWindow(const Document& document, const ErrorHandler& onError, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // The page shown and the number of pages.
  int currentPage() const;
  int pageCount() const;

 public slots:
  // The print command.
  void print();

 private:
  void updatePageLabel();

  const Document& document_;
  ErrorHandler onError_;
  QPrinter* previewPrinter_;
  QPrintPreviewWidget* view_;
  QLabel* pageLabel_;
};

}  // namespace report
