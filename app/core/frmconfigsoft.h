#pragma once

#include <QWidget>
#include <memory>

#include "app/core/config.h"
#include "platform/forms.h"

class QButtonGroup;
class QComboBox;

namespace Ui {
class frmconfigsoft;
}

// The settings window: the font, font size and text colour of the main window's lists, the
// two row colours, and starting with the desktop session. Every change is saved the moment
// it is made; the window has no Cancel.
class frmconfigsoft : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmconfigsoft();
  ~frmconfigsoft() override;

  void formLoad() override;

  // Fills the font combo with the names of the screen's fonts, sorted.
  void pegarfontes();

  // The colour number of each of the twelve swatches, by index (0 to 11); -1 for any other.
  static qint64 swatchColour(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One colour group: its swatches, the key of the chosen index and the key of the colour.
  struct ColourGroup {
    QButtonGroup* swatches = nullptr;
    config::Key indexKey;
    config::Key colourKey;
  };

  void chkiniciar_Click();
  void swatch_Click(const ColourGroup& group, int index);
  void cmdsair_Click();
  // Selects the swatch of the stored index and runs its click; nothing for a bad index.
  void selectStoredSwatch(const ColourGroup& group);

  std::unique_ptr<Ui::frmconfigsoft> ui;
  ColourGroup optcorfundo1;
  ColourGroup optcorfundo2;
  ColourGroup optcorfonte;
};
