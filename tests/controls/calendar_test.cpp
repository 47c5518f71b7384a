// The month calendar through the real Dialune.ocx, created by class identity as the windows do,
// and the arithmetic behind it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/core/controlregistration.h"
#include "controls/calendar/calendarmath.h"
#include "platform/clock.h"
#include "platform/hosting/controlsite.h"
#include "platform/hosting/server.h"
#include "platform/registry.h"
#include "tests/controls/control_modules.h"
#include "tests/support/folders.h"
#include "tests/support/recordingshell.h"
#include "tests/support/scripted.h"

using namespace hosting;

namespace {

// Shared by checks in different parts: the year warning and the system information message carry
// it as their title, and the about box shows it in lblTitle and, after "About ", in its window
// title.
const QString kTitle = "Pluvem DialuneCalendar Control";

// The day the tests run on: Monday, 25 March 2024, in cell 30 of its month.
const QDate kToday(2024, 3, 25);
// The time of day is deliberately not midnight. A calendar that picks today by itself must report
// 25 March at 00:00, while one that is handed this value must give back 14:30, so the tests can
// tell the two apart.
const QDateTime kNow(kToday, QTime(14, 30));

// White is a plain cell, yellow is today and silver is the selected or last clicked day.
// markedCells() turns these three into words.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kSilver(192, 192, 192);

template <class Function>
Function dialuneExport(const char* name) {
  return moduleExport<Function>("Dialune.ocx", name);
}

// Keeps the variant's type at 16 bits. A qint16 given straight to a QVariant constructor would be
// promoted to int, and the bag would then hold another type.
QVariant int16(qint16 value) { return QVariant::fromValue(value); }

QDateTime at(int year, int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Runs `inspect` on the modal dialog once its event loop runs, then closes whatever is left.
void whileModal(std::function<void(QDialog*)> inspect) {
  // The zero timer only queues the work, so whileModal() returns at once and must be called before
  // the dialog is opened. The dialog's own event loop then runs the lambda while the opening call
  // is still blocked. `inspect` is captured by copy because the parameter is gone by then; what it
  // refers to in the test is still alive.
  QTimer::singleShot(0, [inspect] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog) {
      inspect(dialog);
    } else {
      // Without this a dialog that never opened would let the test pass with none of its checks
      // run. Tests also count the runs of their inspector where that matters.
      ADD_FAILURE() << "no modal dialog is open";
    }
    // Rejects dialogs that `inspect` left open, including after a failed check; otherwise the
    // blocked call would never return and the test run would hang.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* open = qobject_cast<QDialog*>(widget); open && open->isVisible()) open->reject();
  });
}

// Common ground for the tests that need a live control. create() and placed() build a calendar
// inside `window`, and the static helpers read its parts by object name, so a test can check what
// is drawn without reaching into the control's code.
class CalendarTest : public ::testing::Test {
 protected:
  // Runs before any calendar of the test exists, so each one takes 25 March 2024 as today from its
  // first drawing. Setting the clock here also undoes the change made by a test that moves it.
  void SetUp() override {
    ensureControlsRegistered();
    Clock::setFixedNow(kNow);
  }

  // A calendar as a window loads it (an empty definition unless one is given), or a new
  // instance placed by a developer (`placed`).
  ControlSite* create(const PropertyBag& bag = PropertyBag(), QSize extent = {3720, 3540}) {
    // Starting from a failure code makes the check below fail if create() returns without setting
    // a status.
    Status status = E_FAIL;
    ControlSite* site = ControlSite::create(kCalendarClass, &window, &bag, extent, &status);
    EXPECT_EQ(status, S_OK);
    return site;
  }
  ControlSite* placed(QSize extent = {3720, 3540}) {
    Status status = E_FAIL;
    // The null bag is what separates a new instance from a loaded one. An empty bag still counts
    // as a definition, and the results differ: a new instance has BorderStyle 0, one loaded from
    // an empty bag has 1.
    ControlSite* site = ControlSite::create(kCalendarClass, &window, nullptr, extent, &status);
    EXPECT_EQ(status, S_OK);
    return site;
  }
  void show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  template <class T = QLabel>
  static T* part(ControlSite* site, const QString& name) {
    // Parts carry names in the style of control arrays, such as "Casa(30)" or "btMove(0)". A
    // missing part or one of another widget type is recorded as a failure, and the null pointer is
    // still returned to the caller.
    T* found = site->controlWidget()->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static QLabel* cell(ControlSite* site, int i) { return part(site, QString("Casa(%1)").arg(i)); }
  // Reads the palette rather than a pixel, so colours can be checked without showing the window.
  static QColor background(QLabel* label) { return label->palette().color(QPalette::Window); }
  static QString title(ControlSite* site) { return part(site, "TitMesAno")->text(); }
  static QVariant get(ControlSite* site, const QString& name) {
    QVariant value;
    EXPECT_EQ(site->get(name, &value), S_OK) << name.toStdString();
    return value;
  }
  static void arrow(ControlSite* site, int index) {
    part<QPushButton>(site, QString("btMove(%1)").arg(index))->click();
  }
  // The cells that are not white, as "cell:colour" ("30:yellow").
  static QStringList markedCells(ControlSite* site) {
    // Lists whatever is not white, including a colour no test expects, which appears by its hex
    // name. Comparing the result with a list of one or two cells therefore also proves that the
    // other cells are white.
    QStringList marked;
    for (int i = 1; i <= dialune::kCells; ++i) {
      const QColor colour = background(cell(site, i));
      if (colour == kYellow) {
        marked << QString("%1:yellow").arg(i);
      } else if (colour == kSilver) {
        marked << QString("%1:silver").arg(i);
      } else if (colour != kWhite) {
        marked << QString("%1:%2").arg(i).arg(colour.name());
      }
    }
    return marked;
  }

  // Members are destroyed in reverse order, so the window goes first, while the scripted message
  // boxes and the temporary folders are still in place.
  TempProgramFolders folders;
  ScriptedMessageBoxes boxes;
  QWidget window;
};

// ---- The arithmetic ----

TEST(CalendarMath, LeapYearsAndMonthLengths) {
  // Century years are the cases that matter: 1900 and 2100 divide by 100 but not by 400 and have
  // 28 days in February, while 2000 and 2400 have 29. Each row is checked against the table and
  // again against QDate.
  struct Case {
    int year, month, days;
  } cases[] = {{2004, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2100, 2, 28}, {2400, 2, 29},
               {2023, 2, 28}, {2024, 4, 30}, {2024, 11, 30}, {2024, 12, 31}, {1753, 1, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(dialune::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_EQ(dialune::daysInMonth(c.year, c.month), QDate(c.year, c.month, 1).daysInMonth());
  }
}

// A word starts after a blank, not after a hyphen, so "dois-mil" gives "Dois-mil". The other
// letters are lowered, accented letters are handled like plain ones, and an empty text stays
// empty.
TEST(CalendarMath, ProperCase) {
  const std::pair<QString, QString> cases[] = {{"março", "Março"},
                                               {"JANEIRO", "Janeiro"},
                                               {"éter ártico", "Éter Ártico"},
                                               {"", ""},
                                               {"dois-mil", "Dois-mil"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(dialune::properCase(text), expected);
}

TEST(CalendarMath, ScalingOfOnePart) {
  // Cell 1 (165, 840, 495 x 435, 15 pt), the title (16 pt) and a heading (8 pt) at a few
  // control sizes: positions round down; fonts follow the width and round up to even.
  struct Case {
    // The numbers of a PartLayout stand in the order top, left, height, width, font. At 7300 x
    // 6300, left is 165 * 7300 / 3720 = 323.8, kept as 323, and top is 840 * 6300 / 3540 = 1494.9,
    // kept as 1494. The font is 15 * 7300 / 3720 = 29.4; the fraction is dropped and the odd 29
    // goes up to 30. At width 5580 it is 22.5, and 22 is already even.
    int width, height;
    dialune::PartLayout cell, titleFont, headingFont;
  } cases[] = {
      {3720, 3540, {840, 165, 435, 495, 16}, {0, 0, 0, 0, 16}, {0, 0, 0, 0, 8}},
      {7440, 7080, {1680, 330, 870, 990, 30}, {0, 0, 0, 0, 32}, {0, 0, 0, 0, 16}},
      {1860, 1770, {420, 82, 217, 247, 8}, {0, 0, 0, 0, 8}, {0, 0, 0, 0, 4}},
      {7300, 6300, {1494, 323, 774, 971, 30}, {0, 0, 0, 0, 32}, {0, 0, 0, 0, 16}},
      {5580, 3540, {840, 247, 435, 742, 22}, {0, 0, 0, 0, 24}, {0, 0, 0, 0, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(dialune::scaledPart({840, 165, 435, 495, 15}, c.width, c.height), c.cell);
    EXPECT_EQ(dialune::scaledPart({0, 0, 0, 0, 16}, c.width, c.height), c.titleFont);
    EXPECT_EQ(dialune::scaledPart({0, 0, 0, 0, 8}, c.width, c.height), c.headingFont);
  }
}

// Halves go to the even neighbour: 8.5 gives 8 but 9.5 gives 10. Other fractions go to the nearest
// whole number, so 0.4 becomes 0. This differs from the scaling above, where 15 points become 16.
TEST(CalendarMath, RecordedFontSizesRoundHalfToEven) {
  const std::pair<double, int> cases[] = {{15.75, 16}, {8.25, 8}, {15, 15}, {8.5, 8},
                                          {9.5, 10},   {0.4, 0}};
  for (const auto& [points, size] : cases) EXPECT_EQ(dialune::recordedFontSize(points), size);
}

// The second number is padded to two digits and the third to four. The widths are minimums: 12345
// is printed whole, not cut.
TEST(CalendarMath, VersionLine) {
  EXPECT_EQ(dialune::versionLine(1, 3, 14), "Version 1.03.0014");
  EXPECT_EQ(dialune::versionLine(2, 5, 7), "Version 2.05.0007");
  EXPECT_EQ(dialune::versionLine(10, 12, 12345), "Version 10.12.12345");
}

// ---- The month shown ----

TEST_F(CalendarTest, NewCalendarShowsTheCurrentMonthWithTodayMarked) {
  // 1 March 2024 is a Friday, the sixth column of a week that starts on Sunday, so day d stands in
  // cell d + 5 and the 25th in cell 30. The selected date starts as today at midnight, without the
  // 14:30 of the clock.
  ControlSite* calendar = create();
  EXPECT_EQ(title(calendar), "Março 2024");
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});
  EXPECT_EQ(cell(calendar, 30)->text(), "25");
  QStringList headings;
  for (int i = 1; i <= 7; ++i) headings << part(calendar, QString("lbDiaSem(%1)").arg(i))->text();
  EXPECT_EQ(headings, (QStringList{"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}));
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
}

TEST_F(CalendarTest, MonthGridPutsEachDayInItsCell) {
  // The first cell is the weekday of the 1st, counting Sunday as 1, and the last is that plus the
  // length of the month less one. January 2011 starts on a Saturday: 7 + 31 - 1 = 37, the highest
  // cell a month can need.
  struct Case {
    int year, month;
    const char* title;
    int firstCell, lastCell;
  } cases[] = {
      {2004, 2, "Fevereiro 2004", 1, 29},  // leap year, the 1st a Sunday
      {1900, 2, "Fevereiro 1900", 5, 32},  // not a leap year
      {2000, 2, "Fevereiro 2000", 3, 31},  // a leap year
      {2011, 1, "Janeiro 2011", 7, 37},    // 31 days from a Saturday: the last cell
      {2024, 9, "Setembro 2024", 1, 30},
      {1753, 1, "Janeiro 1753", 2, 32},
      {100, 3, "Março 100", 2, 32},
  };
  ControlSite* calendar = create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_EQ(calendar->put("SelectedDate", at(c.year, c.month, 1)), S_OK);
    EXPECT_EQ(title(calendar), c.title);
    // Goes through the whole grid, so days left over from the month of the previous row are caught
    // too. A cell without a day holds one blank, not an empty text.
    for (int i = 1; i <= dialune::kCells; ++i) {
      const bool holdsDay = i >= c.firstCell && i <= c.lastCell;
      EXPECT_EQ(cell(calendar, i)->text(),
                holdsDay ? QString::number(i - c.firstCell + 1) : QString(" "))
          << "cell " << i;
    }
  }
}

TEST_F(CalendarTest, SelectedDateIsSilverUnlessItIsToday) {
  ControlSite* calendar = create();
  QSignalSpy changes(calendar, &ControlSite::propertyChanged);

  // 1 June 2005 is a Wednesday, column 4, so the 25th is in cell 28. The time of day plays no part
  // in the drawing but is kept in the property.
  ASSERT_EQ(calendar->put("SelectedDate", at(2005, 6, 25, 10, 30)), S_OK);
  EXPECT_EQ(title(calendar), "Junho 2005");
  EXPECT_EQ(markedCells(calendar), QStringList{"28:silver"});
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2005, 6, 25, 10, 30));

  calendar->put("SelectedDate", at(2024, 3, 10));
  EXPECT_EQ(markedCells(calendar), (QStringList{"15:silver", "30:yellow"}));
  // Today is recognised by its date alone: 9:00 on the 25th is still today, and yellow wins over
  // silver.
  calendar->put("SelectedDate", at(2024, 3, 25, 9, 0));
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});
  // One notification for each of the three writes, the last one included although it marks no new
  // cell.
  EXPECT_EQ(changes.size(), 3);
  EXPECT_EQ(changes.last().first().toString(), "SelectedDate");

  // The text colours belong to the columns and survive every redraw.
  const QColor windowText = QApplication::palette().color(QPalette::Text);
  // Cells 1, 8 and 36 are in the Sunday column, 7, 14 and 35 in the Saturday column, and the rest
  // use the text colour of the palette. The check comes after three redraws, which change
  // backgrounds.
  for (int i : {1, 8, 36}) EXPECT_EQ(cell(calendar, i)->palette().color(QPalette::WindowText),
                                     QColor(255, 0, 0)) << i;
  for (int i : {7, 14, 35}) EXPECT_EQ(cell(calendar, i)->palette().color(QPalette::WindowText),
                                      QColor(0, 0, 0)) << i;
  for (int i : {2, 30, 37}) EXPECT_EQ(cell(calendar, i)->palette().color(QPalette::WindowText),
                                      windowText) << i;
}

TEST_F(CalendarTest, DateOutsideTheDateTypeIsRefusedWithoutAsking) {
  ControlSite* calendar = create();
  int asked = 0;
  // Counts how often the host is asked for permission. It must stay at 0 for the refused values,
  // because type and range are checked before the host hears of the write.
  calendar->setRequestEditPolicy([&](const QString&) {
    ++asked;
    return true;
  });
  // The accepted years run from 100 to 9999. One day before the range and one day after it are
  // refused as overflow, a text that is no date as a type mismatch, and the selected date stays as
  // it was. The last minute of 9999 is still accepted.
  EXPECT_EQ(calendar->put("SelectedDate", at(99, 12, 31)), DISP_E_OVERFLOW);
  EXPECT_EQ(calendar->put("SelectedDate", at(10000, 1, 1)), DISP_E_OVERFLOW);
  EXPECT_EQ(calendar->put("SelectedDate", "amanhã"), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
  EXPECT_EQ(calendar->put("SelectedDate", at(9999, 12, 31, 23, 59)), S_OK);
  EXPECT_EQ(title(calendar), "Dezembro 9999");
}

// ---- Navigation ----

TEST_F(CalendarTest, ArrowsStepMonthsAndWarnAtTheEndsOfTheRange) {
  // The warning guards the way out of 1753 to 2078, not the months beyond it. Back from January
  // 1753 or on from December 2078 is refused, yet from 1500 or 3000, reached by writing the date,
  // the arrows move freely and lead back in. The ends of the date type, January 100 and December
  // 9999, give the same warning although its text speaks of 1753 to 2078.
  struct Case {
    int year, month, arrow;  // arrow 0: previous month, 1: next month
    const char* shown;       // nullptr: the warning, and the month stays
  } cases[] = {
      {1753, 1, 0, nullptr},           {1753, 2, 0, "Janeiro 1753"},
      {1754, 1, 0, "Dezembro 1753"},   {2077, 12, 1, "Janeiro 2078"},
      {2078, 12, 1, nullptr},          {2078, 11, 1, "Dezembro 2078"},
      {2079, 1, 0, "Dezembro 2078"},   {1752, 12, 1, "Janeiro 1753"},
      {1500, 1, 0, "Dezembro 1499"},   {3000, 12, 1, "Janeiro 3001"},
      {100, 1, 0, nullptr},            {100, 2, 0, "Janeiro 100"},
      {9999, 12, 1, nullptr},          {9999, 11, 1, "Dezembro 9999"},
  };
  ControlSite* calendar = create();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " arrow " << c.arrow);
    // The arrows browse and do not select, so this date must be unchanged after each row, whether
    // the month moved or the warning came.
    const QDateTime selected = at(c.year, c.month, 15);
    calendar->put("SelectedDate", selected);
    const QString before = title(calendar);
    boxes.clear();
    arrow(calendar, c.arrow);
    if (c.shown) {
      EXPECT_EQ(boxes.count(), 0);
      EXPECT_EQ(title(calendar), c.shown);
    } else {
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().prompt,
                "Ano inválido. O Ano deve estar no\r\nintervalo de 1753 a 2078, inclusive.");
      EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
      EXPECT_EQ(boxes.last().buttons(), msgbox::vbOKOnly);
      EXPECT_EQ(boxes.last().title, kTitle);
      EXPECT_EQ(title(calendar), before);
    }
    EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), selected);
  }
}

TEST_F(CalendarTest, TodayButtonShowsTheCurrentMonthAndKeepsTheSelection) {
  ControlSite* calendar = create();
  // Moves away from the current month first, so the click has something to do. Afterwards the
  // selected day of June 2005 is not in the month shown, which leaves today as the one marked
  // cell.
  calendar->put("SelectedDate", at(2005, 6, 25));
  auto* hoje = part<QPushButton>(calendar, "btHoje");
  hoje->click();
  EXPECT_EQ(title(calendar), "Março 2024");
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2005, 6, 25));

  // Its "&" makes Alt+H press it.
  show();
  // Goes back to June 2005 so that the title can become "Março 2024" again only through the key.
  // The shortcut needs a shown and active window, unlike click() above.
  calendar->put("SelectedDate", at(2005, 6, 25));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
  // A mnemonic presses the button with a short animation: its click comes a little later.
  for (int wait = 0; wait < 20 && title(calendar) != "Março 2024"; ++wait) QTest::qWait(50);
  EXPECT_EQ(title(calendar), "Março 2024");
}

TEST_F(CalendarTest, OnlyTheThreeButtonsTakeTheFocusInTheirOrder) {
  ControlSite* calendar = create();
  auto* left = part<QPushButton>(calendar, "btMove(0)");
  auto* hoje = part<QPushButton>(calendar, "btHoje");
  auto* right = part<QPushButton>(calendar, "btMove(1)");
  show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Starts from a known button, then Tab must visit the three in the order previous, today, next
  // and come round to the first. A label that took the focus would break the chain.
  left->setFocus();
  QTest::keyClick(left, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), hoje);
  QTest::keyClick(hoje, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), right);
  QTest::keyClick(right, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), left);
  for (QLabel* label : calendar->controlWidget()->findChildren<QLabel*>())
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << label->objectName().toStdString();

  // Parts drawn without text still have names for assistive technology.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(left)->text(QAccessible::Name), "Mês anterior");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(right)->text(QAccessible::Name), "Próximo mês");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(cell(calendar, 30))->text(QAccessible::Name),
            "25");
  EXPECT_EQ(left->icon().pixmap(16, 17).size(), QSize(16, 17));
}

// The arrows are drawn on the button's own face: beside the arrow, inside its picture, the
// button looks as it does outside the picture.
TEST_F(CalendarTest, TheArrowsSitOnTheButtonsOwnFace) {
  // Works on the painted image, since the palette cannot tell whether the picture has a background
  // of its own. It finds the arrow by its colour and compares two points near it.
  ControlSite* calendar = create();
  show();
  const QColor teal(0x00, 0x80, 0x80);
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    auto* button = part<QPushButton>(calendar, QString("btMove(%1)").arg(index));
    const QImage image = button->grab().toImage();
    QRect arrowBox;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == teal) arrowBox |= QRect(x, y, 1, 1);
    // With no teal pixel the box would stay null at (0, 0), and the point to its left would fall
    // outside the image.
    ASSERT_FALSE(arrowBox.isEmpty());
    // A corner of the picture beside the arrow, and a point of the face left of the picture.
    const QPoint inPicture = arrowBox.topLeft() + QPoint(1, 1);
    const QPoint onFace = arrowBox.topLeft() + QPoint(-4, 1);
    // Keeps the outer point away from the button's edge, where it would pick up the frame instead
    // of the face.
    ASSERT_GE(onFace.x(), 3);
    EXPECT_EQ(image.pixelColor(inPicture), image.pixelColor(onFace));
  }
}

// ---- Day clicks ----

TEST_F(CalendarTest, DayClickSelectsTheDateWhenTheHostAllowsIt) {
  // An allowed click goes through a fixed set of effects: the host is asked once by property name,
  // the date is written, one change is notified, the month is redrawn and Click is raised with
  // identifier 1.
  ControlSite* calendar = create();
  show();
  QSignalSpy events(calendar, &ControlSite::controlEvent);
  QSignalSpy changes(calendar, &ControlSite::propertyChanged);
  QStringList asked;
  calendar->setRequestEditPolicy([&](const QString& name) {
    asked << name;
    return true;
  });

  QTest::mouseClick(cell(calendar, 15), Qt::LeftButton);  // the 10th
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 10));
  EXPECT_EQ(markedCells(calendar), (QStringList{"15:silver", "30:yellow"}));
  EXPECT_EQ(asked, QStringList{"SelectedDate"});
  EXPECT_EQ(changes.size(), 1);
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events.first().at(0).toInt(), 1);
  EXPECT_EQ(events.first().at(1).toString(), "Click");

  // Today's cell is selected, yet the redraw paints it yellow.
  QTest::mouseClick(cell(calendar, 30), Qt::LeftButton);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});

  // A blank cell does nothing at all.
  QTest::mouseClick(cell(calendar, 1), Qt::LeftButton);
  // Two events come from the two clicks on days; the blank cell added none and left the selection
  // alone.
  EXPECT_EQ(events.size(), 2);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
}

TEST_F(CalendarTest, RefusedDayClickLeavesTheDateButMarksTheCellAndRaisesClick) {
  ControlSite* calendar = create();
  show();
  // Done while edits are still allowed, so cell 30 is the last clicked cell when the refusals
  // start. The next click has to repaint it, and it must come out yellow because it is today.
  QTest::mouseClick(cell(calendar, 30), Qt::LeftButton);  // today, selected and yellow
  calendar->setRequestEditPolicy([](const QString&) { return false; });
  QSignalSpy events(calendar, &ControlSite::controlEvent);
  QSignalSpy changes(calendar, &ControlSite::propertyChanged);

  // When the host refuses, the date and its notification are left out, but the cell is still
  // marked and Click still raised. No redraw of the month follows, and that is why cell 30 can
  // turn silver further down, while an allowed click on it ends in yellow.
  QTest::mouseClick(cell(calendar, 15), Qt::LeftButton);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
  EXPECT_EQ(markedCells(calendar), (QStringList{"15:silver", "30:yellow"}));
  // The previous cell is repainted for the day it shows: white unless it is today.
  QTest::mouseClick(cell(calendar, 20), Qt::LeftButton);
  EXPECT_EQ(markedCells(calendar), (QStringList{"20:silver", "30:yellow"}));
  QTest::mouseClick(cell(calendar, 30), Qt::LeftButton);
  EXPECT_EQ(markedCells(calendar), (QStringList{"30:silver"}));
  QTest::mouseClick(cell(calendar, 10), Qt::LeftButton);
  EXPECT_EQ(markedCells(calendar), (QStringList{"10:silver", "30:yellow"}));
  // Four clicks since the spies were attached, each with its event although none changed the date.
  EXPECT_EQ(events.size(), 4);
  EXPECT_EQ(changes.size(), 0);

}

TEST_F(CalendarTest, LastClickedCellIsKeptAcrossMonths) {
  ControlSite* calendar = create();
  show();
  // The policy reads this variable through a reference, so the test can switch between refusing
  // and allowing without setting a new policy.
  bool allow = false;
  calendar->setRequestEditPolicy([&](const QString&) { return allow; });
  QTest::mouseClick(cell(calendar, 18), Qt::LeftButton);  // 13 March, refused
  allow = true;
  // 1 April 2024 is a Monday, column 2, so the 17th falls in cell 18, the same cell that was
  // clicked for 13 March. The silver here comes from the selected date, not from the old click.
  calendar->put("SelectedDate", at(2024, 4, 17));  // April: the 17th is in cell 18
  EXPECT_EQ(markedCells(calendar), QStringList{"18:silver"});

  // The next click repaints cell 18 for the day it shows now, which is not today.
  allow = false;
  // Cell 3 shows 2 April. The remembered cell 18 turns white even though it holds the selected
  // date, because the repaint after a click asks only whether the cell is today.
  QTest::mouseClick(cell(calendar, 3), Qt::LeftButton);
  EXPECT_EQ(markedCells(calendar), QStringList{"3:silver"});
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 4, 17));
}

TEST_F(CalendarTest, DoubleClickRaisesClickThenDblClickWithOneDateWrite) {
  ControlSite* calendar = create();
  show();
  QSignalSpy events(calendar, &ControlSite::controlEvent);
  QSignalSpy changes(calendar, &ControlSite::propertyChanged);
  // What a user's double click delivers: press, release, double click, release.
  QLabel* day = cell(calendar, 15);
  QTest::mouseClick(day, Qt::LeftButton);
  // The second press arrives as a double click, not as another press. It must raise DblClick,
  // identifier 2, without a second Click and without writing the date again, so one change is
  // counted.
  QTest::mouseDClick(day, Qt::LeftButton);
  QTest::mouseRelease(day, Qt::LeftButton);
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events.at(0).at(1).toString(), "Click");
  EXPECT_EQ(events.at(1).at(0).toInt(), 2);
  EXPECT_EQ(events.at(1).at(1).toString(), "DblClick");
  EXPECT_EQ(changes.size(), 1);

  // The same sequence on a cell without a day must raise neither event, so the count stays at two.
  QLabel* blank = cell(calendar, 1);
  QTest::mouseClick(blank, Qt::LeftButton);
  QTest::mouseDClick(blank, Qt::LeftButton);
  QTest::mouseRelease(blank, Qt::LeftButton);
  EXPECT_EQ(events.size(), 2);
}

// ---- Size ----

TEST_F(CalendarTest, PartsScaleWithTheControl) {
  // The smallest extent is half the layout, 1860 x 1770, and each direction is limited by itself:
  // 9000 x 1200 keeps its width and has its height raised to 1770. Fonts follow the width there,
  // so the day font grows to 36 while the cells are half their layout height.
  struct Case {
    QSize asked, extent;
    QRect cell1;  // twips
    int dayFont, titleFont, headingFont;
  } cases[] = {
      {{7440, 7080}, {7440, 7080}, {330, 1680, 990, 870}, 30, 32, 16},
      {{3720, 3540}, {3720, 3540}, {165, 840, 495, 435}, 16, 16, 8},
      {{1000, 1000}, {1860, 1770}, {82, 420, 247, 217}, 8, 8, 4},
      {{9000, 1200}, {9000, 1770}, {399, 420, 1197, 217}, 36, 38, 20},
  };
  ControlSite* calendar = create();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.width() << " x " << c.asked.height());
    calendar->setExtentTwips(c.asked.width(), c.asked.height());
    EXPECT_EQ(calendar->extentTwips(), c.extent);
    EXPECT_EQ(calendar->controlWidget()->size(),
              QSize(qRound(c.extent.width() / 15.0), qRound(c.extent.height() / 15.0)));
    // The part keeps its exact twips in a property because the pixel geometry loses the fraction:
    // 247 twips are about 16.5 pixels. A QRect is left, top, width, height, another order than
    // PartLayout.
    EXPECT_EQ(cell(calendar, 1)->property("twips").toRect(), c.cell1);
    EXPECT_EQ(cell(calendar, 37)->font().pointSize(), c.dayFont);
    EXPECT_TRUE(cell(calendar, 37)->font().bold());
    EXPECT_EQ(part(calendar, "TitMesAno")->font().pointSize(), c.titleFont);
    EXPECT_EQ(part(calendar, "lbDiaSem(7)")->font().pointSize(), c.headingFont);
  }
  // Twice the layout, in pixels: cell 1 at (22, 112), 66 x 58.
  calendar->setExtentTwips(7440, 7080);
  // At 15 twips to a pixel, 330, 1680, 990 and 870 twips give exactly 22, 112, 66 and 58.
  EXPECT_EQ(cell(calendar, 1)->geometry(), QRect(22, 112, 66, 58));
  EXPECT_EQ(part<QPushButton>(calendar, "btHoje")->property("twips").toRect(),
            QRect(3270, 5940, 2850, 810));
  EXPECT_EQ(part<QPushButton>(calendar, "btHoje")->font().pointSize(), 16);
}

TEST_F(CalendarTest, NewInstanceKeepsTheLayoutSizeUntilItIsShown) {
  ControlSite* calendar = placed({5000, 2000});
  // Neither the size given at creation nor a later one is taken while a new instance is hidden;
  // both are dropped, not kept for later. Once the window is shown the next size works as usual.
  // Loaded calendars take sizes before they are shown.
  EXPECT_EQ(calendar->extentTwips(), QSize(3720, 3540));
  calendar->setExtentTwips(8000, 8000);
  EXPECT_EQ(calendar->extentTwips(), QSize(3720, 3540));
  EXPECT_EQ(cell(calendar, 1)->property("twips").toRect(), QRect(165, 840, 495, 435));

  show();
  calendar->setExtentTwips(7440, 7080);
  EXPECT_EQ(calendar->extentTwips(), QSize(7440, 7080));
  EXPECT_EQ(cell(calendar, 1)->property("twips").toRect(), QRect(330, 1680, 990, 870));
}

TEST_F(CalendarTest, ScalingIsTakenFromTheLayoutEveryTime) {
  // Shrinking to the minimum and growing back gives the first sizes again: each pass scales
  // the saved layout, never the parts' current sizes.
  ControlSite* calendar = create({}, {7440, 7080});
  // The minimum is the harshest step, since positions are cut to whole twips there: 165 becomes
  // 82. Growing from that would give 328 instead of the 330 expected below.
  calendar->setExtentTwips(1000, 1000);
  calendar->setExtentTwips(7440, 7080);
  EXPECT_EQ(cell(calendar, 1)->property("twips").toRect(), QRect(330, 1680, 990, 870));
  EXPECT_EQ(cell(calendar, 1)->font().pointSize(), 30);
}

TEST_F(CalendarTest, HostThatRefusesTheMinimumSizeLeavesThePartsAlone) {
  // A container that takes none of the sizes the control asks for.
  struct RefusingSite final : Site {
    QFont ambientFont() noexcept override { return QFont(); }
    bool requestEdit(std::int32_t, const QString&) noexcept override { return true; }
    void changed(std::int32_t, const QString&) noexcept override {}
    void fireEvent(std::int32_t, const QString&, const QVariantList&) noexcept override {}
    // Counts the sizes the control asks for and grants none. The control is therefore driven
    // through its raw interfaces in this test, with this object in the place of a ControlSite.
    void onPosRectChange(int, int) noexcept override { ++asked; }
    int asked = 0;
  } site;
  auto getClassObject = dialuneExport<GetClassObjectFunction>("DllGetClassObject");
  ASSERT_TRUE(getClassObject);
  void* object = nullptr;
  ASSERT_EQ(getClassObject(&kCalendarClass, &kClassFactoryInterface, &object), S_OK);
  // `object` holds the class factory first and the control afterwards; the same variable receives
  // both.
  ASSERT_EQ(static_cast<ClassFactory*>(object)->createInstance(kControlInterface, &object), S_OK);
  auto* control = static_cast<Control*>(object);
  // The site has to be in place before load(), so that requests made from then on reach the
  // counter.
  control->setClientSite(&site);
  ASSERT_EQ(control->load(PropertyBag()), S_OK);
  control->setExtent(7440, 7080);
  QLabel* first = control->widget()->findChild<QLabel*>("Casa(1)");
  ASSERT_NE(first, nullptr);

  // No size to scale to: the pass asks for the minimum, is refused, and moves nothing.
  for (QSize extent : {QSize(0, 0), QSize(5000, 0), QSize(0, 5000)}) {
    control->setExtent(extent.width(), extent.height());
    EXPECT_EQ(first->property("twips").toRect(), QRect(330, 1680, 990, 870));
    EXPECT_EQ(first->font().pointSize(), 30);
  }
  // The count runs from the moment the site was set, so it covers the loading and the first size
  // as well as the three sizes with a zero side.
  EXPECT_EQ(site.asked, 4);
  // The control is closed before its reference is given up. `site` is a local variable and
  // outlives both calls.
  control->close();
  control->release();
}

// ---- Stored properties ----

TEST_F(CalendarTest, NewInstanceSavesOnlyItsBorder) {
  ControlSite* calendar = placed();
  EXPECT_EQ(part<QPushButton>(calendar, "btHoje")->text(), "&Hoje");
  EXPECT_TRUE(part<QPushButton>(calendar, "btHoje")->toolTip().isEmpty());
  // A new instance starts with 0, while the value assumed for a definition without the entry is 1.
  // That difference is why the border is the one property saved below; the date and the caption
  // are still at their defaults.
  EXPECT_EQ(get(calendar, "BorderStyle").toInt(), 0);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});
  PropertyBag bag;
  ASSERT_EQ(calendar->save(&bag), S_OK);
  EXPECT_EQ(bag.names(), QStringList{"BorderStyle"});
  QVariant border;
  bag.read("borderstyle", &border);
  EXPECT_EQ(border.toInt(), 0);
}

TEST_F(CalendarTest, DefinitionWithoutDateSelectsTodayAndTakesWrittenDates) {
  // As a report window hosts it: no stored date, the program writes and reads SelectedDate.
  PropertyBag definition;
  // The stored 0 has to win over the 1 that a calendar gets from an empty definition, as `plain`
  // shows at the end of this test.
  definition.write("borderstyle", int16(0), int16(1));
  ControlSite* calendar = create(definition);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 25));
  EXPECT_EQ(get(calendar, "BorderStyle").toInt(), 0);
  EXPECT_EQ(get(calendar, "TodayCaption").toString(), "&Hoje");

  calendar->put("SelectedDate", kNow);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), kNow);
  show();
  // Cell 12 is 7 March. The click puts midnight of that day in place of the written 25 March
  // 14:30; the time is not carried over.
  QTest::mouseClick(cell(calendar, 12), Qt::LeftButton);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2024, 3, 7));

  // Every default left out: an empty definition stores nothing.
  ControlSite* plain = create();
  EXPECT_EQ(get(plain, "BorderStyle").toInt(), 1);
  PropertyBag saved;
  ASSERT_EQ(plain->save(&saved), S_OK);
  EXPECT_EQ(saved.names(), QStringList{});
}

TEST_F(CalendarTest, StoredDateIsKeptButNotDrawn) {
  PropertyBag bag;
  // The names are written in lower case here, yet the load finds them: the bag does not tell the
  // cases of letters apart.
  bag.write("date", at(2005, 6, 25), QVariant());
  bag.write("todaycaption", "&Agora", QVariant());
  ControlSite* calendar = create(bag);
  EXPECT_EQ(get(calendar, "SelectedDate").toDateTime(), at(2005, 6, 25));
  EXPECT_EQ(title(calendar), "Março 2024");
  EXPECT_EQ(markedCells(calendar), QStringList{"30:yellow"});
  auto* hoje = part<QPushButton>(calendar, "btHoje");
  EXPECT_EQ(hoje->text(), "&Agora");
  // The tooltip comes from loading. The new instance in an earlier test, which loads nothing, has
  // none.
  EXPECT_EQ(hoje->toolTip(), "segunda-feira, 25 de março de 2024");

  // Browsing back to June 2005 finds the stored day silver.
  for (int month = 0; month < 225; ++month) arrow(calendar, 0);
  EXPECT_EQ(title(calendar), "Junho 2005");
  EXPECT_EQ(markedCells(calendar), QStringList{"28:silver"});

  // The tooltip is the date of the load, not of today.
  Clock::setFixedNow(at(2024, 3, 26, 8, 0));
  // This click shows the current month again with the 26th as today, which would be the moment to
  // refresh the tooltip if it followed the clock.
  hoje->click();
  EXPECT_EQ(hoje->toolTip(), "segunda-feira, 25 de março de 2024");
}

TEST_F(CalendarTest, SavedValuesLoadBackIntoAnotherInstance) {
  ControlSite* first = create();
  // Each of the three values differs from its default, otherwise it would be left out of the bag
  // and the round trip would not test it. The time 10:30 shows that the date is stored with its
  // time.
  first->put("SelectedDate", at(2005, 6, 25, 10, 30));
  first->put("TodayCaption", "H&oje!");
  first->put("BorderStyle", 0);
  PropertyBag saved;
  ASSERT_EQ(first->save(&saved), S_OK);
  EXPECT_EQ(saved.names(), (QStringList{"Date", "TodayCaption", "BorderStyle"}));

  // Goes through the text form, so types have to survive being written and parsed. Saving the
  // second calendar must then give the same JSON as the first.
  PropertyBag throughJson;
  ASSERT_EQ(PropertyBag::fromJson(saved.toJson(), &throughJson), S_OK);
  ControlSite* second = create(throughJson);
  for (const char* name : {"SelectedDate", "TodayCaption", "BorderStyle"})
    EXPECT_EQ(get(second, name), get(first, name)) << name;
  PropertyBag again;
  ASSERT_EQ(second->save(&again), S_OK);
  EXPECT_EQ(again.toJson(), saved.toJson());
}

TEST_F(CalendarTest, BorderStyleTakesOnlyItsTwoValues) {
  ControlSite* calendar = create();
  QSignalSpy changes(calendar, &ControlSite::propertyChanged);
  EXPECT_EQ(calendar->put("BorderStyle", 0), S_OK);
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.first().first().toString(), "BorderStyle");
  // Three kinds of refusal: a number that is neither 0 nor 1 is an invalid value, one too large
  // for 16 bits overflows before that check, and a text that is no number is a type mismatch. The
  // value and the notification count stay as after the first write.
  EXPECT_EQ(calendar->put("BorderStyle", 2), CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(calendar->put("BorderStyle", -1), CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(calendar->put("BorderStyle", 70000), DISP_E_OVERFLOW);
  EXPECT_EQ(calendar->put("BorderStyle", "fina"), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(get(calendar, "BorderStyle").toInt(), 0);
  EXPECT_EQ(changes.size(), 1);

  // The single border is a line around the control's edge.
  calendar->put("BorderStyle", "1");
  const QImage framed = calendar->controlWidget()->grab().toImage();
  // Row 100 is well away from the corners, and the two points are the first and the last pixel of
  // that row.
  EXPECT_EQ(framed.pixelColor(0, 100), QColor(Qt::black));
  EXPECT_EQ(framed.pixelColor(framed.width() - 1, 100), QColor(Qt::black));
}

TEST_F(CalendarTest, StoredValueThatIsRefusedEndsTheLoad) {
  // The load reads date, caption and border in that order and stops at the first refusal, keeping
  // what it has read. With a bad border the caption is already "&Agora". With a bad date the
  // caption is never read and stays "Hoje" without the "&", the value from before any load, and
  // the border stays 0 instead of the 1 assumed for a missing entry.
  struct Case {
    QVariant date, border;
    Status status;
    const char* caption;  // "TodayCaption" is read second
    int borderAfter;
  } cases[] = {
      {at(2005, 6, 25), int16(5), CTL_E_INVALIDPROPERTYVALUE, "&Agora", 0},
      {at(2005, 6, 25), int16(-1), CTL_E_INVALIDPROPERTYVALUE, "&Agora", 0},
      {"ontem", int16(0), DISP_E_TYPEMISMATCH, "Hoje", 0},
  };
  for (const Case& c : cases) {
    PropertyBag bag;
    bag.write("Date", c.date, QVariant());
    bag.write("TodayCaption", "&Agora", QVariant());
    bag.write("BorderStyle", c.border, QVariant());
    Status status = S_OK;
    ControlSite* calendar =
        ControlSite::create(kCalendarClass, &window, &bag, {3720, 3540}, &status);
    // A failed load still gives a site, so the half-loaded state can be examined; the error is
    // reported through the status.
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(get(calendar, "TodayCaption").toString(), c.caption);
    EXPECT_EQ(get(calendar, "BorderStyle").toInt(), c.borderAfter);
    delete calendar;
  }
}

// ---- Type information and the module ----

TEST_F(CalendarTest, MembersAndEventsAreTheLibrarysOwn) {
  ControlSite* calendar = create();
  const TypeInfo& info = calendar->typeInfo();
  EXPECT_STREQ(info.className, "DialuneCalendar");
  EXPECT_STREQ(info.progId, "pvDialune.DialuneCalendar");
  EXPECT_EQ(info.miscStatus, 0x22191);
  // The order is checked along with the names, since the loop compares by position. -552 is the
  // standard identifier for an about box.
  const std::pair<const char*, std::int32_t> members[] = {
      {"BorderStyle", 0x68030002}, {"TodayCaption", 0x68030001},
      {"SelectedDate", 0x68030000}, {"AboutBox", -552}};
  ASSERT_EQ(info.members.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_STREQ(info.members[i].name, members[i].first);
    EXPECT_EQ(info.members[i].dispid, members[i].second);
  }
  ASSERT_EQ(info.events.size(), 2u);
  EXPECT_STREQ(info.events[1].name, "DblClick");
  EXPECT_STREQ(info.events[1].description,
               "Occurs when the user presses and releases a mouse button and then presses and "
               "releases it again over an object.");

  // A method cannot be written and a property cannot be called; both give the error for an unknown
  // member. Reading by number, below, reaches the same caption as reading by name.
  EXPECT_EQ(calendar->put("AboutBox", 1), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(calendar->call("SelectedDate"), DISP_E_MEMBERNOTFOUND);
  QVariant value;
  EXPECT_EQ(calendar->invoke(0x68030001, Get, {}, &value), S_OK);
  EXPECT_EQ(value.toString(), "&Hoje");
}

// ---- The about box ----

// Records the addresses the desktop is asked to open, and the pointer shown meanwhile.
class OpenedAddresses : public RecordingShell {
 public:
  bool openUrl(const QUrl& url) override {
    // The pointer is noted before the call is passed on, because the box shows it only while the
    // address is being opened. With no override in force the plain arrow is recorded.
    pointers << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                : Qt::ArrowCursor);
    return RecordingShell::openUrl(url);
  }

  QList<Qt::CursorShape> pointers;
};

TEST_F(CalendarTest, AboutBoxNamesTheLibraryAndOpensItsLinks) {
  ControlSite* calendar = create();
  OpenedAddresses opened;
  int shown = 0;
  whileModal([&](QDialog* box) {
    // Proves that the checks in this lambda really ran; they would be skipped without notice if no
    // dialog had come up.
    ++shown;
    EXPECT_EQ(box->objectName(), "frmAbout");
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->windowTitle(), "About Pluvem DialuneCalendar Control");
    EXPECT_EQ(box->size(), QSize(382, 269));
    auto text = [box](const char* name) {
      QLabel* label = box->findChild<QLabel*>(name);
      EXPECT_NE(label, nullptr) << name;
      if (label) {
        // Plain text means that characters which look like markup are shown as they are, including
        // in the link labels, where the box handles the click itself.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
      }
      return label ? label->text() : QString();
    };
    EXPECT_EQ(text("lblTitle"), kTitle);
    EXPECT_EQ(text("lblVersion"), "Version 1.03.0014");
    EXPECT_TRUE(text("lblCopyright").contains("Pluvem"));
    EXPECT_TRUE(text("lblTradeMark").contains("Pluvem"));
    EXPECT_EQ(text("Label1(0)"), "Web:");
    EXPECT_EQ(text("Label1(1)"), "E-mail:");
    EXPECT_TRUE(text("lblLink(0)").startsWith("https://"));
    EXPECT_FALSE(text("Label3").isEmpty());
    EXPECT_EQ(box->findChild<QLabel*>("imgIcon")->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(box->findChild<QLabel*>("Picture1")->pixmap().size(), QSize(57, 162));
    EXPECT_EQ(box->findChild<QLabel*>("lblLink(1)")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box->findChild<QPushButton*>("cmdSysInfo")->text(), "System &Info...");

    QTest::mouseClick(box->findChild<QLabel*>("lblLink(0)"), Qt::LeftButton);
    QTest::mouseClick(box->findChild<QLabel*>("lblLink(1)"), Qt::LeftButton);
    // The busy pointer has to be taken off after each address; an override left behind would stay
    // on the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
  });
  // Blocks until the box is closed, so the lambda above has finished when this line returns. The
  // lists of opened addresses can be read only after it.
  EXPECT_EQ(calendar->call("AboutBox"), S_OK);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(opened.opened.size(), 2);
  EXPECT_TRUE(opened.opened[0].startsWith("https://"));
  EXPECT_TRUE(opened.opened[1].startsWith("mailto:"));
  EXPECT_EQ(opened.pointers, (QList<Qt::CursorShape>{Qt::BusyCursor, Qt::BusyCursor}));

  // Each call makes the box anew; Esc ends it too.
  whileModal([&](QDialog* box) {
    ++shown;
    EXPECT_EQ(box->findChild<QLabel*>("lblVersion")->text(), "Version 1.03.0014");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
  });
  EXPECT_EQ(calendar->call("AboutBox"), S_OK);
  EXPECT_EQ(shown, 2);
}

TEST_F(CalendarTest, SystemInformationToolStartsOnlyWhenItIsRegistered) {
  // A tool in a folder whose name has blanks: it is started by its path, with no command
  // interpreter between.
  const QString folder = folders.path("ferramentas do sistema");
  QDir().mkpath(folder);
  // Writes a small executable script and returns its path. Registrations that need an existing
  // file call it themselves, so the file is there before the about box looks for it.
  auto tool = [&](const QString& name) {
    const QString path = folder + "/" + name;
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  };
  // Two places can name the tool: the first holds the full path of the program, the second the
  // folder in which MSINFO32.EXE is expected.
  const QString info = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
  const QString location = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location";

  struct Case {
    const char* what;
    std::function<void(registry::Store&)> registration;
    QString started;  // the program started; empty: none, and the message says so
  } cases[] = {
      {"nothing registered", [](registry::Store&) {}, ""},
      {"the full path", [&](registry::Store& s) { s.write(info, "PATH", tool("info tool")); },
       folder + "/info tool"},
      {"a path to no file", [&](registry::Store& s) { s.write(info, "PATH", folder + "/nenhum"); },
       ""},
      {"a path of 1024 bytes",
       [&](registry::Store& s) {
         // The file exists, but the registered path is filled up with slashes to a length of 1024,
         // and nothing may be started from it.
         const QString path = tool("info tool");
         s.write(info, "PATH", path + QString(1024 - path.size(), '/'));
       },
       ""},
      {"a folder without the tool",
       [&](registry::Store& s) { s.write(location, "MSINFO", folder); }, ""},
      {"a folder with the tool",
       [&](registry::Store& s) {
         tool("MSINFO32.EXE");
         s.write(location, "MSINFO", folder);
       },
       folder + "/MSINFO32.EXE"},
  };
  ControlSite* calendar = create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Makes each case independent of the order of the table: the case of the folder without the
    // tool needs this file to be absent.
    QFile::remove(folder + "/MSINFO32.EXE");
    {
      registry::Store store;
      // Clears the whole branch, so that values registered by the case before cannot answer for
      // this one. The store is saved and gone before the about box is opened.
      store.removeKey("HKEY_LOCAL_MACHINE");
      c.registration(store);
      store.save();
    }
    // A new recorder for each case, so its list of started programs begins empty.
    RecordingShell desktop;
    boxes.clear();
    whileModal([](QDialog* box) {
      QTest::mouseClick(box->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
      // The button leaves the about box open, with or without a tool; whileModal() closes it
      // afterwards and lets the call below return.
      EXPECT_TRUE(box->isVisible());
    });
    EXPECT_EQ(calendar->call("AboutBox"), S_OK);
    if (!c.started.isEmpty()) {
      // One program with a single element, the path with its blanks intact. A path split at the
      // blanks or passed through a shell would show up as further elements.
      EXPECT_EQ(desktop.started, QList<QStringList>{{c.started}});
      EXPECT_EQ(boxes.count(), 0);
    } else {
      EXPECT_TRUE(desktop.started.isEmpty());
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().prompt, "System Information Is Unavailable At This Time");
      EXPECT_EQ(boxes.last().style, msgbox::vbOKOnly);
      EXPECT_EQ(boxes.last().title, kTitle);
    }
  }
}

}  // namespace

