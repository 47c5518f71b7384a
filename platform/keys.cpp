/*
 * Turns a Qt key event into a Windows virtual-key number. Runs of keys that both systems number in
 * step are worked out by arithmetic, and the rest are matched one by one.
 */
#include "platform/keys.h"

#include <QKeyEvent>

namespace keys {

int virtualKeyCode(const QKeyEvent* event) {
  if (!event) return 0;
  const int key = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  // Keypad digits must be tested before the plain ones: keypad 5 gives 96 + 5 = 101, where the
  // next line would give 53.
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48-57
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65-90
  // F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, but it is the same physical key.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    // Off the keypad the asterisk is Shift+8 on a US keyboard, hence the number of the 8 key.
    case Qt::Key_Asterisk: return keypad ? 106 : 56;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 193;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Comma: return 188;
    default: break;
  }
  // Other printable keys (accented letters, punctuation) sit on the keyboard's own keys.
  if (!event->text().isEmpty() && event->text().at(0).isPrint()) return 186;
  return 0;
}

}  // namespace keys
