/*
 * Keeps one process-wide pointer to the installed link and falls back to a shared do-nothing
 * object, so callers need no null test.
 */
#include "app/core/mainwindowlink.h"

namespace {

class NoMainWindow : public MainWindowLink {
 public:
  void showMainWindow() override {}
  void showStartWithSession(bool) override {}
  void reloadLists() override {}
};

MainWindowLink* installedLink = nullptr;

}  // namespace

void setMainWindowLink(MainWindowLink* link) { installedLink = link; }

MainWindowLink& mainWindowLink() {
  static NoMainWindow none;
  return installedLink ? *installedLink : none;
}
