#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace controls {

// The windows' multi-line text box. A paste or a drop takes plain text only, and one that
// brings no text at all does nothing: with no program owning the clipboard, an X11 desktop
// hands the toolkit's text box clipboard data with no formats, and its own paste reads past
// their end. Every multi-line box of the windows is one of these.
class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace controls
