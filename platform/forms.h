#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

// The life cycle of the program's windows: one shared instance per window class, created and
// loaded on first use; the list of loaded windows in loading order; unloading; modeless and
// modal display; the always-on-top state; Enter as Tab and the focus colours of data fields.
namespace forms {

// The events of a window, implemented by each window class beside its widget base:
//   class frmlogin : public QWidget, public forms::Form { ... };
class Form {
 public:
  virtual ~Form() = default;
  // Runs once, right after the shared instance is created (before it is shown).
  virtual void formLoad() {}
  // Runs when the window becomes the active window: the first time it is shown, and whenever
  // the user comes back to it from another window of the program. Coming back from one of the
  // program's own message boxes or file dialogs, or from another program, is not an activation.
  virtual void formActivate() {}
  // Asked before the window unloads; false keeps it loaded.
  virtual bool formQueryUnload() { return true; }
  // Runs when the window unloads (its close box, or forms::unload).
  virtual void formUnload() {}
};

// Loaded windows, oldest first.
QList<QWidget*> loadedWindows();
int loadedCount();
bool isLoaded(const QWidget* window);

// Registers a window as loaded (done by shared(); windows created otherwise may call it).
// `forgetInstance` is called when the window unloads, so that the next use creates it anew.
void registerLoaded(QWidget* window, Form* events, std::function<void()> forgetInstance = {});

// Unloads the window: asks formQueryUnload, runs formUnload, hides it and deletes it later.
// Returns false when the window refused. Unloading a window that is not loaded does nothing.
bool unload(QWidget* window);

// Unloads every loaded window, most recently loaded first, stopping at a window that refuses;
// windows already unloading are passed over. Used by the program's exit.
void unloadAllNewestFirst();

// Ends the program's event loop (the program exit calls it after unloading every window).
void endProgram();
bool programEnded();
// Forgets that the program ended (tests run many programs in one process).
void clearProgramEnded();

// The shared instance of a window class, created and loaded on first use.
template <class T>
T& shared() {
  static QPointer<T> instance;
  if (!instance) {
    T* window = new T();
    instance = window;
    registerLoaded(window, window, [] { instance.clear(); });
    window->formLoad();
  }
  return *instance;
}

// The shared instance if it is loaded, otherwise nullptr (creates nothing).
template <class T>
T* loadedInstance() {
  for (QWidget* window : loadedWindows())
    if (T* typed = qobject_cast<T*>(window)) return typed;
  return nullptr;
}

// Unloads the shared instance of T if it is loaded.
template <class T>
void unload() {
  if (T* window = loadedInstance<T>()) unload(window);
}

// Shows the window modeless, brings it to the front and activates it.
void showModeless(QWidget* window);

// Puts the window above every ordinary window, or makes it ordinary again, without moving it
// and without showing a window that is hidden.
void setStaysOnTop(QWidget* window, bool onTop);

// Centres a top-level window on its screen.
void centerOnScreen(QWidget* window);

// Gives a top-level window a fixed single border at its present size: a title bar with the
// system menu and the close box, a minimise box when `minimizeButton`, no maximise box.
// `extraHints` join those flags (Qt::CustomizeWindowHint, for a window that takes exactly the
// title-bar hints it names).
void setFixedBorder(QWidget* window, bool minimizeButton, Qt::WindowFlags extraHints = {});

// Fills the widget, from its paintEvent, with a vertical gradient from `top` at its top edge to
// `bottom` at its bottom edge.
void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom);

// Lets pending window events run once (repaints), excluding user input, so that a click
// cannot start a second operation in the middle of the first.
void processPendingEvents();

// Runs `task` once, the next time the program has nothing left to do and waits for the user
// (or for a box the user must answer): the end of whatever command is running now. Pending
// events let run inside a command (processPendingEvents) do not end it.
void whenWaitingForUser(std::function<void()> task);

// Enter (or the keypad's Enter) in `field` moves the focus to the next control in tab order,
// as Tab does. With `swallow` the field does not receive the key itself.
void enterMovesFocus(QWidget* field, bool swallow = true);

// The field's background is `focused` while it has the focus and `unfocused` otherwise.
void focusColours(QWidget* field, const QColor& focused, const QColor& unfocused);

// Shows every character of a password box as `glyph`.
void maskPassword(QLineEdit* box, QChar glyph);

// Sets the background colour of a field (line edit, combo box, text area, plain widget).
void setFieldBackground(QWidget* field, const QColor& colour);

}  // namespace forms
