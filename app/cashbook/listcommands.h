#pragma once

// The cash-book routines that open the editors on the main window's selected row and that
// remove the selected rows. They act on the main window's lists; with no main window loaded
// they do nothing.
namespace modgeral {

// Opens the entry window in edit mode for the selected row of the entries list, with the entry
// as it is stored now. With no row, or no row selected, nothing opens; nor when the entry
// cannot be read (the failure is shown, showListFailure) or is gone (the stale-row box, and
// both lists show what is stored now).
void editarpagar();

// Opens the account editor for the selected row of the accounts list, with the first account
// of its name as it is stored now. With no row, or no row selected, nothing opens; nor when the
// account cannot be read or is gone, as for editarpagar (the accounts list is reloaded).
void editarcaixabanco();

// Asks, then deletes the entries selected in the entries list (one transaction; a row whose
// deletion fails stays and the others go) and reloads both lists.
void removerpagar();

// Asks, then deletes every account of the selected row's name (letter case ignored) and
// reloads the accounts list. Its entries stay.
void removercaixabanco();

}  // namespace modgeral
