#include "platform/controls/tabstrip.h"

#include <QEvent>
#include <QTabBar>

namespace controls {

// The strip's tab bar, telling the strip while it handles the user's input.
class UserTabBar : public QTabBar {
 public:
  explicit UserTabBar(TabStrip* strip) : QTabBar(strip), strip_(strip) {}

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::Wheel:
      case QEvent::Shortcut: {
        ++strip_->userInput_;
        const bool handled = QTabBar::event(event);
        --strip_->userInput_;
        return handled;
      }
      default:
        return QTabBar::event(event);
    }
  }

 private:
  TabStrip* strip_;
};

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new UserTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (userInput_ > 0) emit tabSwitched();
  });
}

void TabStrip::setActiveTab(int index) {
  if (index < 0 || index >= count()) return;
  const int saved = userInput_;
  userInput_ = 0;
  setCurrentIndex(index);
  userInput_ = saved;
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab, Ctrl+PgDown and their reverses, from anywhere inside the strip.
  ++userInput_;
  QTabWidget::keyPressEvent(event);
  --userInput_;
}

}  // namespace controls
