#pragma once

class QKeyEvent;

namespace keys {

// The Windows virtual-key number of a key (8 backspace, 13 enter, 32 space, 37-40 arrows,
// 48-57 digits, 65-90 letters, 96-105 keypad digits, 112+ function keys), for the routines
// that decide by key code; 0 for a key with no number of its own.
int virtualKeyCode(const QKeyEvent* event);

}  // namespace keys
