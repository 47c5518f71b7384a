#include "tests/support/windowtest.h"

#include <QCoreApplication>

#include "platform/forms.h"

void closeAllWindows() {
  forms::unloadAllNewestFirst();
  // A window that refused stays loaded; a test must not leave one behind.
  EXPECT_EQ(forms::loadedCount(), 0) << "a window refused to unload";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::clearProgramEnded();
}
