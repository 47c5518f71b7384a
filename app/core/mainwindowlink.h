#pragma once

// What the core's windows need of the main window, which belongs to an area above the core:
// the start-up window shows it once the user may in, the settings window ticks its "Iniciar
// com o windows" item, and a write that met a data file replaced by another copy of the
// program has the lists read again. The main window's area installs its link when the program
// starts; until then (a test of the core alone) every request does nothing.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;

  // Shows the main window, loading it on first use.
  virtual void showMainWindow() = 0;
  // Gives "Iniciar com o windows" the tick `on`, when the main window is loaded.
  virtual void showStartWithSession(bool on) = 0;
  // Has every list of the main window and of the open register windows read its rows afresh,
  // as after the data file was replaced.
  virtual void reloadLists() = 0;
};

// The installed link (nullptr: none). The link must outlive its installation.
void setMainWindowLink(MainWindowLink* link);

// The installed link, or one that does nothing.
MainWindowLink& mainWindowLink();
