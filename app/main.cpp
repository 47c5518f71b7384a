#include <QApplication>

#include "app/core/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  return runProgram(app);
}
