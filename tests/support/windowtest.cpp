#include "tests/support/windowtest.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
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
  // Events are let run, waiting for more, until the program has nothing else to do and would
  // wait, as for a click. (A nested event loop would not run once a test has ended the program.)
  bool waited = false;
  const QMetaObject::Connection watch =
      QObject::connect(QAbstractEventDispatcher::instance(),
                       &QAbstractEventDispatcher::aboutToBlock, [&waited] { waited = true; });
  QTimer wake;
  wake.start(5);
  QElapsedTimer running;
  running.start();
  while (!waited && running.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QObject::disconnect(watch);
  EXPECT_TRUE(waited) << "the program never waited for the user";
}
