#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <initializer_list>

#include "app/core/controlregistration.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/clock.h"
#include "platform/controls/datefield.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

// The analysis windows on a small data file, on a fixed day (2024/01/15).
class AnalysisTest : public WindowTest {
 protected:
  void SetUp() override {
    ensureControlsRegistered();
    Clock::setFixedNow(QDateTime(QDate(2024, 1, 15), QTime(10, 0)));
  }
  void TearDown() override {
    WindowTest::TearDown();
    Clock::setFixedNow(QDateTime());
  }

  // Rows of one table, one text per column, in table order.
  void insert(const char* table, const char* columns, std::initializer_list<QStringList> rows) {
    for (const QStringList& row : rows) {
      QVariantList values;
      for (const QString& value : row) values << value;
      data.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, columns, QStringList(row.size(), "?").join(", ")),
                values);
    }
  }

  // The shared instance of the window, shown and active.
  template <class Window>
  static Window& open() {
    Window& window = forms::shared<Window>();
    forms::showModeless(&window);
    QApplication::setActiveWindow(&window);
    return window;
  }

  // The window that a command of the main window shows, or nullptr when it shows none.
  template <class Window>
  static Window* shownBy(const char* menuItem) {
    frmprincipal& main = forms::shared<frmprincipal>();
    forms::showModeless(&main);
    control<QAction>(&main, menuItem)->trigger();
    Window* window = forms::loadedInstance<Window>();
    return window && window->isVisible() ? window : nullptr;
  }

  template <class Control = QWidget>
  static Control* control(const QWidget* window, const char* name) {
    Control* found = window->findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static void click(const QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
  }

  // Types the digits of a day ("31012024") into the date field, as a user does.
  static void typeDate(const QWidget* window, const char* field, const char* digits) {
    QLineEdit* editor = control<controls::DateField>(window, field)->editor();
    editor->clear();
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, digits);
  }

  // Clicks tab `index` of the tab strip, as a user does.
  static void clickTab(const QWidget* window, const char* strip, int index) {
    QTabBar* bar = control<QTabWidget>(window, strip)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
  }

  // Makes tab `index` of the tab strip current as a screen reader does: it presses the tab
  // bar's accessible child for that tab.
  static void pressTabForScreenReader(const QWidget* window, const char* strip, int index) {
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(control<QTabWidget>(window, strip)->tabBar());
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* tab = bar->child(index);
    ASSERT_TRUE(tab && tab->actionInterface());
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  // Each row of the list as its cells joined by "|", from column `first` (from 0).
  static QStringList rows(const QWidget* window, const char* list, int first = 0) {
    const controls::ListView* view = control<controls::ListView>(window, list);
    QStringList texts;
    for (int i = 1; i <= view->count(); ++i) {
      QStringList cells{view->item(i).text()};
      for (int k = 1; k < view->columnCount(); ++k) cells << view->item(i).subItem(k);
      texts << cells.mid(first).join('|');
    }
    return texts;
  }
};
