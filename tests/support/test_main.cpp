// Entry point of every test executable: one offscreen QApplication in the program's locale,
// then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "app/core/startup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
