#pragma once

// Has each loaded window that lists customers, suppliers or appointments read its rows afresh,
// as after the data file was replaced: the customer and supplier lists, and the agenda, which
// then lists every appointment. A window that is not loaded stays so.
void reloadOpenRegisterLists();
