/*
 * Opens the calendar window through the shared-instance route under a fixed clock and reads the
 * hosted calendar control from outside. Checks go by two ways: properties fetched through the
 * control site, and the labels and buttons found by object name inside the hosted widget. The
 * clock has to be set before the window opens, because loading takes the present moment from it.
 * The instance stays loaded between openings until it is closed and its deferred deletion is
 * delivered.
 */
#include "app/core/frmcalendario.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/core/controlregistration.h"
#include "platform/clock.h"
#include "platform/hosting/controlsite.h"
#include "tests/support/windowtest.h"

namespace {

const QDateTime kNow(QDate(2024, 3, 25), QTime(14, 30, 15));  // today is in cell 30

// The calendar window as the main window's menu opens it: the shared instance, modeless.
class FrmCalendarioTest : public WindowTest {
 protected:
  void SetUp() override {
    ensureControlsRegistered();
    Clock::setFixedNow(kNow);
  }

  frmcalendario& open() {
    frmcalendario& window = forms::shared<frmcalendario>();
    forms::showModeless(&window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window;
  }
  // The hosted calendar, Calendar1.
  static hosting::ControlSite* calendar(frmcalendario& w) {
    return control<hosting::ControlSite>(w, "Calendar1");
  }
  static QLabel* label(frmcalendario& w, const QString& name) {
    QLabel* found = calendar(w)->controlWidget()->findChild<QLabel*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // The status check matters: an unset QVariant converts to 0, the very value BorderStyle is
  // compared with, so a failed read could pass unnoticed.
  static QVariant get(frmcalendario& w, const char* name) {
    QVariant value;
    EXPECT_EQ(calendar(w)->get(name, &value), hosting::S_OK) << name;
    return value;
  }
};

TEST_F(FrmCalendarioTest, FixedWindowFilledByTheCalendar) {
  frmcalendario& w = open();
  EXPECT_EQ(w.windowTitle(), "Calendário");
  EXPECT_EQ(w.size(), QSize(487, 420));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  const QImage icon = w.windowIcon().pixmap(16, 16).toImage();
  EXPECT_EQ(icon.pixelColor(8, 8).alpha(), 0);  // no icon, not the program's

  EXPECT_EQ(calendar(w)->geometry(), w.rect());
  // At 15 twips to the pixel, 7300 by 6300 gives 486.67 by 420, which rounds to the 487 by 420
  // window.
  EXPECT_EQ(calendar(w)->extentTwips(), QSize(7300, 6300));
  EXPECT_EQ(get(w, "BorderStyle").toInt(), 0);
  // The content is scaled to the window: the day numbers at 30 pt, the title at 32.
  EXPECT_EQ(label(w, "Casa(1)")->font().pointSize(), 30);
  EXPECT_EQ(label(w, "TitMesAno")->font().pointSize(), 32);
  // Cell 37 is the last one a month can reach: 31 days starting on a Saturday fill cells 7 to 37.
  EXPECT_EQ(label(w, "Casa(37)")->property("twips").toRect(), QRect(1265, 5232, 971, 774));
}

TEST_F(FrmCalendarioTest, LoadSelectsThePresentMomentWithTodayMarked) {
  frmcalendario& w = open();
  EXPECT_EQ(get(w, "SelectedDate").toDateTime(), kNow);
  EXPECT_EQ(label(w, "TitMesAno")->text(), "Março 2024");
  // 1 March 2024 is a Friday, the sixth column of a week starting on Sunday, so day 25 lands in
  // cell 25 + 5 = 30.
  EXPECT_EQ(label(w, "Casa(30)")->text(), "25");
  EXPECT_EQ(label(w, "Casa(30)")->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(label(w, "Casa(29)")->palette().color(QPalette::Window), QColor(255, 255, 255));
}

TEST_F(FrmCalendarioTest, OpeningAgainShowsTheSameWindowAsTheUserLeftIt) {
  frmcalendario& first = open();
  calendar(first)->controlWidget()->findChild<QPushButton*>("btMove(1)")->click();
  EXPECT_EQ(label(first, "TitMesAno")->text(), "Abril 2024");

  // The clock moves while the window is still loaded; a second load would jump to May and lose the
  // user's April.
  Clock::setFixedNow(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
  frmcalendario& again = open();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(label(again, "TitMesAno")->text(), "Abril 2024");
  EXPECT_EQ(get(again, "SelectedDate").toDateTime(), kNow);

  // Closed and opened anew, it loads again.
  again.close();
  // No event loop runs here to deliver the deferred deletion, so it is flushed by hand. The
  // references first and again must not be used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loadedInstance<frmcalendario>(), nullptr);
  frmcalendario& fresh = open();
  EXPECT_EQ(get(fresh, "SelectedDate").toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
  EXPECT_EQ(label(fresh, "TitMesAno")->text(), "Maio 2024");
}

}  // namespace
