/*
 * Looks up the main window's controls once, on construction, and keeps them as typed pointers, so
 * that tests can reach them as plain fields. The view owns nothing: the window and its controls
 * must outlive it, and a copy of the view points at the same ones.
 */
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>

#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"
#include "platform/controls/tabstrip.h"
#include "platform/controls/toolbar.h"
#include "tests/support/windowtest.h"

// The main window and the controls its tests look at, found by their names as a user finds
// them on the window.
struct MainWindowView {
  // Each name is text that the compiler cannot check against the window, so renaming a control
  // there means changing its string here as well. The type in control<> must fit the field it
  // fills.
  explicit MainWindowView(frmprincipal& shown)
      : window(shown),
        tbrbarra(control<controls::Toolbar>(shown, "tbrbarra")),
        xtab(control<controls::TabStrip>(shown, "xtab")),
        pictoppagar(control<QFrame>(shown, "pictoppagar")),
        cbofiltrop(control<QComboBox>(shown, "cbofiltrop")),
        cbobanco(control<QComboBox>(shown, "cbobanco")),
        lstpagar(control<controls::ListView>(shown, "lstpagar")),
        lblpagarest(control<QLabel>(shown, "lblpagarest")),
        cmdadicionard(control<controls::Button>(shown, "cmdadicionard")),
        cmdalterard(control<controls::Button>(shown, "cmdalterard")),
        cmdremoverd(control<controls::Button>(shown, "cmdremoverd")),
        cmdconfigsoft(control<controls::Button>(shown, "cmdconfigsoft")),
        lblbanco(control<QLabel>(shown, "lblbanco")),
        lstcaixabanco(control<controls::ListView>(shown, "lstcaixabanco")),
        cmdadicionarb(control<controls::Button>(shown, "cmdadicionarb")),
        cmdalterarb(control<controls::Button>(shown, "cmdalterarb")),
        cmdremoverb(control<controls::Button>(shown, "cmdremoverb")),
        mnulogininiciar(control<QAction>(shown, "mnulogininiciar")),
        mnuiniciar(control<QAction>(shown, "mnuiniciar")),
        mnuqvanto(control<QAction>(shown, "mnuqvanto")),
        mnugenlogin(control<QMenu>(shown, "mnugenlogin")),
        mnuretcompromisso(control<QMenu>(shown, "mnuretcompromisso")) {}

  frmprincipal& window;
  // These pointers have no default value: a field added here without an entry in the constructor's
  // list would be left indeterminate, not null.
  controls::Toolbar* tbrbarra;
  controls::TabStrip* xtab;
  QFrame* pictoppagar;
  QComboBox* cbofiltrop;
  QComboBox* cbobanco;
  controls::ListView* lstpagar;
  QLabel* lblpagarest;
  controls::Button* cmdadicionard;
  controls::Button* cmdalterard;
  controls::Button* cmdremoverd;
  controls::Button* cmdconfigsoft;
  QLabel* lblbanco;
  controls::ListView* lstcaixabanco;
  controls::Button* cmdadicionarb;
  controls::Button* cmdalterarb;
  controls::Button* cmdremoverb;
  QAction* mnulogininiciar;
  QAction* mnuiniciar;
  QAction* mnuqvanto;
  // Held as QMenu, unlike the three mnu fields above, which are single QAction entries.
  QMenu* mnugenlogin;
  QMenu* mnuretcompromisso;
};
