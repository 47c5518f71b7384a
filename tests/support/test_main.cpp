// Entry point of every test executable: one offscreen QApplication in the program's locale,
// then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "app/core/startup.h"
#include "tests/support/recordingpreview.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/recordingshell.h"
#include "tests/support/scripted.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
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
