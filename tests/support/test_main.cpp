// Entry point of every test executable: one offscreen QApplication in the program's locale,
// then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "app/core/startup.h"
#include "app/mainwindow/frmprincipal.h"
#include "tests/support/recordingpreview.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/recordingshell.h"
#include "tests/support/scripted.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the user's own folders: the standard data, settings, cache and runtime
  // folders of this run are folders of its own, removed when it ends. CTest runs each test case
  // as a process of its own, so each has its own folders.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
  // The runtime folder must exist and be its owner's only, or the toolkit makes one of its own
  // under /tmp, shared by every run.
  const QString runtime = home.filePath(QStringLiteral("runtime"));
  if (!QDir().mkpath(runtime) ||
      !QFile::setPermissions(
          runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return 1;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  QApplication app(argc, argv);
  prepareApplication(app);
  installMainWindowLink();
  // A box or dialog that a test did not script never blocks the run: it takes the safe answer;
  // no test opens a browser or starts a desktop program, and no report or document reaches a
  // preview window or a printer, unless it asks for the real one.
  ScriptedMessageBoxes unscriptedBoxes;
  ScriptedFileDialogs unscriptedDialogs;
  RecordingShell unrecordedDesktop;
  RecordingPreview unshownPreviews;
  ScriptedPrintDialog unscriptedPrintDialogs;
  RecordingPrinter noRealPrinter;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
