#pragma once

class QApplication;

// Everything the program sets up before its first window: resources, the Brazilian locale,
// Qt's Portuguese translations, and no quitting when the last window closes (the program ends
// through its exit routine).
void prepareApplication(QApplication& app);

// Makes the data file when the program's folder has none, registers the control modules, and
// loads the start-up window. Returns the event loop's result.
int runProgram(QApplication& app);
