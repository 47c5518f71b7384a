#include "tests/support/windowtest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/forms.h"

void closeAllWindows() {
  forms::unloadAllNewestFirst();
  // A window that refused stays loaded; a test must not leave one behind.
  EXPECT_EQ(forms::loadedCount(), 0) << "a window refused to unload";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::clearProgramEnded();
}

void endCommand() {
  // The loop waits for the timer: the program has nothing else to do, as when it waits for a
  // click.
  QEventLoop loop;
  QTimer::singleShot(5, &loop, &QEventLoop::quit);
  loop.exec();
}
