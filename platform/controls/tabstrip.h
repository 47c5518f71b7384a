#pragma once

#include <QTabWidget>

namespace controls {

// The tab strip: each tab is a page holding the controls it owns, shown only while that tab is
// active; controls outside the strip are always shown. Tabs are counted from 0.
//
// tabSwitched() is raised whenever the user makes another tab active, whatever the way: a
// click on a tab, the keyboard, a tab's mnemonic, or an assistive technology pressing a tab
// through the accessibility interface. It is never raised when the program does it:
// setActiveTab, setCurrentIndex (as a window definition chooses its first tab), adding or
// removing pages.
class TabStrip : public QTabWidget {
  Q_OBJECT
  Q_PROPERTY(int activeTab READ activeTab WRITE setActiveTab)

 public:
  explicit TabStrip(QWidget* parent = nullptr);

  int activeTab() const { return currentIndex(); }
  void setActiveTab(int index);
  // The program choosing a tab, as setActiveTab does.
  void setCurrentIndex(int index) { setActiveTab(index); }

 signals:
  void tabSwitched();

 protected:
  void tabInserted(int index) override;
  void tabRemoved(int index) override;

 private:
  bool programSwitch_ = false;  // the program is choosing the active tab
  int pages_ = 0;               // the pages as last counted, after their insertion or removal
};

}  // namespace controls
