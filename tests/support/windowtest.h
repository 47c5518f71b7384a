#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <stdexcept>

#include "tests/support/datafixture.h"
#include "tests/support/printers.h"
#include "tests/support/scripted.h"

// Unloads every loaded window, deletes them, and forgets that the program ended, so that the
// next test starts with no window.
void closeAllWindows();

// Lets the program wait for the user once, as it does between two commands: what the program
// leaves for the end of the command it is in runs now.
void endCommand();

// The control of a window named `name` (its objectName, the program's control name), as a user
// finds it on the window. A window without it fails the test.
template <class T>
T* control(const QObject& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (!found)
    throw std::runtime_error("the window " + window.objectName().toStdString() +
                             " has no control " + name.toStdString());
  return found;
}

// A test of the program's windows: fresh folders and data file with `conexao` open on it,
// scripted message boxes and file dialogs, and no window left loaded afterwards.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override { closeAllWindows(); }

  TestDataFile data;
  ScriptedMessageBoxes boxes;
  ScriptedFileDialogs dialogs;
};
