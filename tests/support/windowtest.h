#pragma once

#include <gtest/gtest.h>

#include "tests/support/datafixture.h"
#include "tests/support/printers.h"
#include "tests/support/scripted.h"

// Unloads every loaded window, deletes them, and forgets that the program ended, so that the
// next test starts with no window.
void closeAllWindows();

// A test of the program's windows: fresh folders and data file with `conexao` open on it,
// scripted message boxes and file dialogs, and no window left loaded afterwards.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override { closeAllWindows(); }

  TestDataFile data;
  ScriptedMessageBoxes boxes;
  ScriptedFileDialogs dialogs;
};
