/*
 * Drives the forms and msgbox helpers with real Qt widgets. The window classes append their name
 * and event to one static log, and the tests compare that whole log with an expected list, so it
 * is cleared again wherever setup has already written to it. Loaded windows outlive the test body
 * that loaded them, so the fixture unloads and deletes what is left before the next test starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/support/printers.h"
#include "tests/support/scripted.h"

namespace {

// A window that records its events in one shared log.
class LoggingWindow : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  // A function-local static gives all window classes the same list, so the relative order of
  // events from different windows can be checked.
  static QStringList& log() {
    static QStringList entries;
    return entries;
  }
  void formLoad() override { log() << name() + ":load"; }
  void formActivate() override { log() << name() + ":activate"; }
  // Refusing leaves no entry in the log: a refused window shows up only as a missing ":unload".
  bool formQueryUnload() override { return !refuse; }
  void formUnload() override { log() << name() + ":unload"; }
  virtual QString name() const = 0;
  bool refuse = false;
};

class FirstWindow : public LoggingWindow {
  Q_OBJECT
 public:
  QString name() const override { return QStringLiteral("first"); }
};

class SecondWindow : public LoggingWindow {
  Q_OBJECT
 public:
  QString name() const override { return QStringLiteral("second"); }
};

class ThirdWindow : public LoggingWindow {
  Q_OBJECT
 public:
  QString name() const override { return QStringLiteral("third"); }
};

// Windows released with deleteLater wait for a DeferredDelete event. The null receiver delivers
// those events for every object at once, without returning to an event loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { LoggingWindow::log().clear(); }
  void TearDown() override {
    // A window that still refuses would stop the pass below and stay loaded into the next test, so
    // refusals are lifted first. The cast skips windows of other types.
    for (QWidget* window : forms::loadedWindows()) {
      if (auto* logging = dynamic_cast<LoggingWindow*>(window)) logging->refuse = false;
    }
    forms::unloadAllNewestFirst();
    flushDeletes();
  }
};

TEST_F(FormsTest, SharedInstanceIsLoadedOnceAndAnewAfterUnload) {
  FirstWindow& a = forms::shared<FirstWindow>();
  FirstWindow& b = forms::shared<FirstWindow>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(LoggingWindow::log(), QStringList{"first:load"});
  EXPECT_EQ(forms::loadedInstance<FirstWindow>(), &a);

  EXPECT_TRUE(forms::unload(&a));
  EXPECT_EQ(forms::loadedInstance<FirstWindow>(), nullptr);
  // The next use creates and loads a new window, without waiting for the old one to go.
  forms::shared<FirstWindow>();
  EXPECT_EQ(LoggingWindow::log(), (QStringList{"first:load", "first:unload", "first:load"}));
  flushDeletes();
  // The old window is destroyed only now, and that must not drop its replacement of the same class
  // from the loaded windows.
  EXPECT_EQ(forms::loadedCount(), 1);
}

TEST_F(FormsTest, CloseBoxUnloadsTheWindow) {
  SecondWindow& window = forms::shared<SecondWindow>();
  forms::showModeless(&window);
  window.close();
  // The window counts as unloaded as soon as close() returns; no flush of pending deletes is
  // needed.
  EXPECT_FALSE(forms::isLoaded(&window));
  EXPECT_TRUE(LoggingWindow::log().contains("second:unload"));
}

TEST_F(FormsTest, UnloadAllGoesNewestFirstAndStopsAtARefusal) {
  forms::shared<FirstWindow>();
  // Load order is first, second, third. The pass unloads the third, stops at the second and never
  // reaches the first, which leaves two loaded.
  forms::shared<SecondWindow>().refuse = true;
  forms::shared<ThirdWindow>();
  LoggingWindow::log().clear();

  forms::unloadAllNewestFirst();
  EXPECT_EQ(LoggingWindow::log(), QStringList{"third:unload"});
  EXPECT_EQ(forms::loadedCount(), 2);

  // The second window is still loaded, so this reaches the same instance and clears its flag.
  forms::shared<SecondWindow>().refuse = false;
  forms::unloadAllNewestFirst();
  // The log was not cleared between the passes, so the entry of the third window comes from the
  // first pass and appears once.
  EXPECT_EQ(LoggingWindow::log(), (QStringList{"third:unload", "second:unload", "first:unload"}));
  EXPECT_EQ(forms::loadedCount(), 0);
}

// The exit can start from any window's unload: the windows around it still all go.
class ExitingWindow : public LoggingWindow {
  Q_OBJECT
 public:
  QString name() const override { return QStringLiteral("exiting"); }
  // Logs before it starts the nested pass, so its own entry precedes those of the others. The pass
  // runs while this window is still unloading and must not unload it a second time.
  void formUnload() override {
    LoggingWindow::formUnload();
    forms::unloadAllNewestFirst();
  }
};

TEST_F(FormsTest, AnExitStartedByAnUnloadingWindowUnloadsEveryOtherWindow) {
  forms::shared<FirstWindow>();
  forms::shared<SecondWindow>();
  ExitingWindow& exiting = forms::shared<ExitingWindow>();
  forms::shared<ThirdWindow>();
  LoggingWindow::log().clear();
  forms::unload(&exiting);
  EXPECT_EQ(LoggingWindow::log(), (QStringList{"exiting:unload", "third:unload", "second:unload",
                                               "first:unload"}));
  EXPECT_EQ(forms::loadedCount(), 0);
}

TEST_F(FormsTest, StayOnTopKeepsVisibilityAndPlace) {
  FirstWindow& hidden = forms::shared<FirstWindow>();
  forms::setStaysOnTop(&hidden, true);
  EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(hidden.isVisible());

  SecondWindow& shown = forms::shared<SecondWindow>();
  shown.move(40, 50);
  forms::showModeless(&shown);
  // Read after showing, because the window system may adjust the requested position. Changing
  // window flags in Qt hides a visible widget, so both visibility and place are checked after the
  // switch.
  const QPoint place = shown.pos();
  forms::setStaysOnTop(&shown, true);
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.pos(), place);
  forms::setStaysOnTop(&shown, false);
  EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(shown.isVisible());
}

TEST_F(FormsTest, EnterMovesTheFocusAndFieldsPaintTheirFocusColour) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  const QColor focused(0xFF, 0xFF, 0xC0);
  forms::enterMovesFocus(first);
  forms::focusColours(first, focused, Qt::white);
  forms::focusColours(second, focused, Qt::white);
  window.show();
  // Keyboard focus takes effect only in the active window, so activation has to come before
  // setFocus.
  QApplication::setActiveWindow(&window);
  first->setFocus();
  EXPECT_EQ(first->palette().color(QPalette::Base), focused);

  // Tab order follows creation order, so Return in the first field leads to the second.
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(first->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(second->palette().color(QPalette::Base), focused);
}

// A dropped-down list or calendar takes the focus with the popup reason, as the desktop tells it.
TEST_F(FormsTest, AFieldKeepsItsFocusColourWhileItsListIsDown) {
  QWidget window;
  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  const QColor focused(0xFF, 0xFF, 0xC0);
  forms::focusColours(combo, focused, Qt::white);
  window.show();
  QApplication::setActiveWindow(&window);
  combo->setFocus();
  // No list is really opened: the events are sent by hand, so only their reason differs. The popup
  // reason keeps the focus colour, the Tab reason brings back white.
  QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(combo, &toPopup);
  EXPECT_EQ(combo->palette().color(QPalette::Base), focused);
  QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(combo, &away);
  EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FormsTest, ActivationCountsOnlyWhenComingFromAnotherProgramWindow) {
  FirstWindow& first = forms::shared<FirstWindow>();
  SecondWindow& second = forms::shared<SecondWindow>();
  forms::showModeless(&first);
  forms::showModeless(&second);
  // Lets pending show and activation events arrive before the log is cleared, or they would be
  // counted below.
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(&second);
  QCoreApplication::processEvents();
  LoggingWindow::log().clear();

  QApplication::setActiveWindow(&first);  // back from another window of the program
  EXPECT_EQ(LoggingWindow::log(), QStringList{"first:activate"});

  // Back from one of the program's message boxes: no activation.
  LoggingWindow::log().clear();
  QMessageBox box;
  box.show();
  QApplication::setActiveWindow(&box);
  // The box is already hidden when the first window becomes active, yet it still counts as the
  // window the user came from.
  box.hide();
  QApplication::setActiveWindow(&first);
  EXPECT_TRUE(LoggingWindow::log().isEmpty());
}

TEST(MsgBoxTest, ScriptedBoxesRecordPromptStyleAndTitle) {
  ScriptedMessageBoxes boxes;
  // One answer is queued for three boxes: the first takes it, and the other two fall back to
  // defaults.
  boxes.answer(msgbox::vbYes);
  EXPECT_EQ(msgbox::MsgBox("Remover?", msgbox::vbYesNo + msgbox::vbQuestion, "Remover"),
            msgbox::vbYes);
  EXPECT_EQ(msgbox::MsgBox("Linha 1\r\nLinha 2"), msgbox::vbOK);
  EXPECT_EQ(msgbox::MsgBox("Continuar?", msgbox::vbYesNo),
            msgbox::vbNo);  // unscripted questions take the safe answer
  ASSERT_EQ(boxes.count(), 3);
  // Buttons and icon were passed as one sum; icon() gives back the icon part alone.
  EXPECT_EQ(boxes.shown()[0].icon(), msgbox::vbQuestion);
  EXPECT_EQ(boxes.shown()[0].title, "Remover");
  EXPECT_EQ(boxes.shown()[1].prompt, "Linha 1\r\nLinha 2");
  EXPECT_EQ(boxes.shown()[1].title, msgbox::applicationTitle());
}

}  // namespace

#include "forms_test.moc"
