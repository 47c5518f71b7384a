#pragma once

#include <QList>
#include <QPrinter>
#include <QString>

#include <deque>
#include <functional>

#include "platform/report/engine.h"

// The report preview for tests: each report run is kept as its laid-out document instead of
// being shown; `onPresent` runs while the "preview" is open.
class RecordingPreview : public report::Presenter {
 public:
  RecordingPreview() : previous_(report::presenter()) { report::setPresenter(this); }
  ~RecordingPreview() override { report::setPresenter(previous_); }
  RecordingPreview(const RecordingPreview&) = delete;
  RecordingPreview& operator=(const RecordingPreview&) = delete;

  void present(const report::Document& document, const report::ErrorHandler& onError) override {
    documents.append(document);
    if (onPresent) onPresent(document, onError);
  }

  QList<report::Document> documents;
  std::function<void(const report::Document&, const report::ErrorHandler&)> onPresent;

 private:
  report::Presenter* previous_;
};

// The print dialog for tests: each request is answered from the script, a file name prints to
// that PDF file, an empty name cancels; with the script empty every dialog is cancelled.
class ScriptedPrintDialog : public report::PrintDialog {
 public:
  ScriptedPrintDialog() : previous_(report::printDialog()) { report::setPrintDialog(this); }
  ~ScriptedPrintDialog() override { report::setPrintDialog(previous_); }
  ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
  ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

  void printTo(const QString& pdfFile) { answers_.push_back(pdfFile); }
  void cancel() { answers_.push_back(QString()); }

  bool choose(QPrinter& printer, QWidget*) override {
    ++asked;
    if (answers_.empty()) return false;
    const QString answer = answers_.front();
    answers_.pop_front();
    if (answer.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer);
    return true;
  }

  int asked = 0;

 private:
  std::deque<QString> answers_;
  report::PrintDialog* previous_;
};
