#pragma once

#include <QString>

class QComboBox;

// Combo boxes whose value is only picked from their list.
namespace choicebox {

// The value is picked with the mouse or the arrow keys: typed characters, deleting and pasting
// are refused, yet a text set by the program that is not in the list still shows.
void refuseTyping(QComboBox* box);

// Shows `text` in the box, with its last item of that text as the current one (so that the
// arrow keys go on from there); a text that is no item still shows.
void showText(QComboBox* box, const QString& text);

}  // namespace choicebox
