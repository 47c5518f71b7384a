#pragma once

// The cash-book routines that open the editors on the main window's selected row and that
// remove the selected rows. They act on the main window's lists; with no main window loaded
// they do nothing.
namespace modgeral {

// Opens the entry window in edit mode for the selected row of the entries list. With no row,
// or no row selected, nothing opens.
void editarpagar();

// Opens the account editor for the selected row of the accounts list. With no row, or no row
// selected, nothing opens.
void editarcaixabanco();

// Asks, then deletes the entries selected in the entries list (one transaction; a row whose
// deletion fails stays and the others go) and reloads both lists.
void removerpagar();

// Asks, then deletes every account of the selected row's name (letter case ignored) and
// reloads the accounts list. Its entries stay.
void removercaixabanco();

}  // namespace modgeral
