#pragma once

class QApplication;

// Everything the program sets up before its first window: resources, the Brazilian locale,
// Qt's Portuguese translations, no quitting when the last window closes (the program ends
// through its exit routine), saves that never replace the data file, and the recovery of a
// write that meets a data file that another copy of the program replaced.
void prepareApplication(QApplication& app);

// Before the first window: makes the program's own folders open to their owner only, removes
// the temporary files an interrupted start, backup or restore left beside the data file in
// use, and makes the local data file when the program's folder has none (when that fails, the
// first connection says why).
void prepareDataFile();

// Prepares the data file, registers the control modules, and loads the start-up window.
// Returns the event loop's result.
int runProgram(QApplication& app);
