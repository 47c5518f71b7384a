#include "platform/controls/tabstrip.h"

namespace controls {

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent) {
  // A page added or removed changes the active tab before the strip hears of the page: the
  // count of pages then differs from the one last heard of.
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!programSwitch_ && count() == pages_) emit tabSwitched();
  });
}

void TabStrip::setActiveTab(int index) {
  if (index < 0 || index >= count()) return;
  const bool saved = programSwitch_;
  programSwitch_ = true;
  QTabWidget::setCurrentIndex(index);
  programSwitch_ = saved;
}

void TabStrip::tabInserted(int) { pages_ = count(); }

void TabStrip::tabRemoved(int) { pages_ = count(); }

}  // namespace controls
