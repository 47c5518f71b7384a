#pragma once

#include <QList>
#include <QSizeF>
#include <QStringList>

#include <memory>

#include "platform/printer.h"
#include "platform/report/textmetrics.h"

// The printer for tests: nothing reaches a printer; every text drawn is kept with its page,
// position and font, and what became of each document (sent or discarded).
class RecordingPrinter {
 public:
  struct Text {
    int page;
    double x;
    double y;
    QString text;
    double fontSize;
  };

  explicit RecordingPrinter(QSizeF page = QSizeF(10800, 15600))
      : page_(page), previous_(printer::outputFactory()) {
    printer::setOutputFactory([this] { return std::make_unique<Output>(*this); });
  }
  ~RecordingPrinter() { printer::setOutputFactory(previous_); }
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  // The lines of the printed documents, in order: the texts of one line joined.
  QStringList lines() const {
    QStringList result;
    const Text* previous = nullptr;
    for (const Text& text : texts) {
      if (previous && previous->page == text.page && previous->y == text.y)
        result.last() += text.text;
      else
        result.append(text.text);
      previous = &text;
    }
    return result;
  }
  int pages() const { return texts.isEmpty() ? 0 : texts.last().page; }

  bool noPrinter = false;   // no document can start
  bool refuseEnd = false;   // the printer refuses a finished document
  QList<Text> texts;
  int begun = 0;
  int sent = 0;
  int discarded = 0;

 private:
  class Output : public printer::Output {
   public:
    explicit Output(RecordingPrinter& owner) : owner_(owner) {}
    bool begin() override {
      if (owner_.noPrinter) return false;
      ++owner_.begun;
      page_ = 1;
      return true;
    }
    QSizeF pageSize() const override { return owner_.page_; }
    void drawText(double x, double y, const QString& text, const QFont& font) override {
      owner_.texts.append({page_, x, y, text, font.pointSizeF()});
    }
    void newPage() override { ++page_; }
    bool end() override {
      if (owner_.refuseEnd) return false;
      ++owner_.sent;
      return true;
    }
    void abort() override { ++owner_.discarded; }

   private:
    RecordingPrinter& owner_;
    int page_ = 1;
  };

  QSizeF page_;
  printer::OutputFactory previous_;
};
