#pragma once

#include <QTabWidget>

namespace controls {

// The tab strip: each tab is a page holding the controls it owns, shown only while that tab is
// active; controls outside the strip are always shown. Tabs are counted from 0.
//
// tabSwitched() is raised only when the user makes another tab active (a click on a tab, the
// keyboard, a tab's mnemonic), never when the program does: setActiveTab, adding or removing
// pages, or a window definition choosing its first tab.
class TabStrip : public QTabWidget {
  Q_OBJECT
  Q_PROPERTY(int activeTab READ activeTab WRITE setActiveTab)

 public:
  explicit TabStrip(QWidget* parent = nullptr);

  int activeTab() const { return currentIndex(); }
  void setActiveTab(int index);

 signals:
  void tabSwitched();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class UserTabBar;
  int userInput_ = 0;  // depth of user input being handled by the strip or its tab bar
};

}  // namespace controls
