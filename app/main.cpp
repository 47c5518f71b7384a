/*
 * Prepares the application, then installs the main window link before running it.
 */
#include <QApplication>

#include "app/core/startup.h"
#include "app/mainwindow/frmprincipal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  installMainWindowLink();
  return runProgram(app);
}
