// The program's own start, ended as soon as its main window has been drawn and nothing is left
// to do: the launched process that startup_bench times. It starts exactly as the program does
// and adds only a watcher of its events. When the event loop, with the main window drawn, is
// about to wait for more events, it writes the number of rows of the entries list and ends at
// once, without unloading anything (an ending is no part of a start). It also writes its own
// peak resident memory, read from the kernel's account of this process alone: the peak that
// wait4 gives the launcher can carry the launcher's own peak into the child.
//
//   build/bin/startup_probe      (the data file and settings of the usual folders)
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/core/startup.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"

namespace {

// The peak resident memory of this process in kilobytes (VmHWM), or -1 when it cannot be read.
long peakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  long peak = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      peak = std::strtol(line + 6, nullptr, 10);
      break;
    }
  std::fclose(status);
  return peak;
}

// Ends the process at the first idle moment after the main window has been drawn.
class ShownAndIdle : public QObject {
 public:
  ShownAndIdle() {
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
              if (drawn_) finish();
            });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!drawn_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && qobject_cast<frmprincipal*>(widget->window()) &&
          widget->window()->isVisible())
        drawn_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void finish() {
    int rows = -1;
    if (auto* window = forms::loadedInstance<frmprincipal>())
      if (auto* list = window->findChild<controls::ListView*>(QStringLiteral("lstpagar")))
        rows = list->count();
    std::printf("rows=%d\npeak_kb=%ld\n", rows, peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
  }

  bool drawn_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  installMainWindowLink();
  ShownAndIdle watcher;
  return runProgram(app);
}
