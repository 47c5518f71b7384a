#pragma once

#include <QPushButton>

namespace controls {

// The command button of every window. Its caption is kept as written, so that a caption
// written by one routine reads back unchanged in another (a platform theme may add "&"
// accelerators to the text it shows). A disabled button raises no click, by mouse or keyboard.
// It never becomes a dialog's default button: Enter does not press it.
class Button : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit Button(QWidget* parent = nullptr);
  explicit Button(const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  // Left and Top of the hosting window's layout, in twips.
  int left() const;
  int top() const;

 private:
  QString caption_;
};

}  // namespace controls
