#pragma once

#include <QString>
#include <QStringList>
#include <exception>

class QComboBox;

// What the analysis windows share: the years their boxes offer, the box that reports a failed query, and the progress window of a long comparison.
namespace analysisui {

// Fills the box with `items` and then shows `text` (see choicebox::showText).
void fillThenShow(QComboBox* box, const QStringList& items, const QString& text);

// The years from `first` to `last`, ascending, as four-digit texts.
QStringList years(int first, int last);

// "Ocorreu o seguinte erro: " and the failure's description (critical icon, title "Erro").
void showFailure(const std::exception& error);

// The progress window of a comparison, shown with its own texts and a bar from 0 to `steps`
// while the object lives; it closes however the work ends.
class Progress {
 public:
  explicit Progress(int steps);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void setValue(int step);
};

}  // namespace analysisui
