#include "platform/forms.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

namespace forms {
namespace {

struct Entry {
  QPointer<QWidget> window;
  Form* events = nullptr;
  std::function<void()> forgetInstance;
  bool unloading = false;
  bool awaitingFirstActivation = true;
};

struct Registry {
  QList<Entry> entries;
  // The active window and the one that was active before it, with whether each is a box.
  QPointer<QWidget> currentActive;
  bool currentWasBox = false;
  QPointer<QWidget> previousActive;
  bool previousWasBox = false;
  bool ended = false;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

int indexOf(const QWidget* window) {
  const QList<Entry>& entries = registry().entries;
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].window == window) return i;
  return -1;
}

// A modal box of the program (message box, file dialog) rather than one of its windows.
bool isProgramBox(const QWidget* window) {
  return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window) ||
         (qobject_cast<const QDialog*>(window) && indexOf(window) < 0);
}

void forget(int index) {
  Entry entry = registry().entries.takeAt(index);
  if (entry.forgetInstance) entry.forgetInstance();
}

// Watches one loaded window: its close (the unload), its showing and its activation.
class WindowWatcher : public QObject {
 public:
  explicit WindowWatcher(QWidget* window) : QObject(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Close:
        return onClose(window, static_cast<QCloseEvent*>(event));
      case QEvent::Show: {
        const int index = indexOf(window);
        if (index >= 0 && window->isWindow())
          registry().entries[index].awaitingFirstActivation = true;
        break;
      }
      case QEvent::WindowActivate:
        onActivate(window);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static bool onClose(QWidget* window, QCloseEvent* event) {
    const int index = indexOf(window);
    if (index < 0) return false;
    Entry& entry = registry().entries[index];
    if (entry.unloading) return false;
    if (!entry.events->formQueryUnload()) {
      event->ignore();
      return true;
    }
    entry.unloading = true;
    Form* events = entry.events;
    events->formUnload();
    const int now = indexOf(window);
    if (now >= 0) forget(now);
    window->deleteLater();
    return false;
  }

  static void onActivate(QWidget* window) {
    const int index = indexOf(window);
    if (index < 0) return;
    Entry& entry = registry().entries[index];
    Registry& reg = registry();
    bool counts = false;
    if (entry.awaitingFirstActivation) {
      counts = true;
    } else if (reg.previousActive && reg.previousActive != window && !reg.previousWasBox) {
      counts = true;
    }
    entry.awaitingFirstActivation = false;
    if (counts) entry.events->formActivate();
  }
};

// Remembers which window was active before the one being activated, for the activation rule
// above. Application filters see the event before the window's own watcher does.
class ActivationWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      Registry& reg = registry();
      if (widget->isWindow() && widget != reg.currentActive) {
        reg.previousActive = reg.currentActive;
        reg.previousWasBox = reg.currentWasBox;
        reg.currentActive = widget;
        reg.currentWasBox = isProgramBox(widget);
      }
    }
    return false;
  }
};

void watchActivations() {
  static ActivationWatcher* watcher = nullptr;
  if (!watcher && qApp) {
    watcher = new ActivationWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
  }
}

// Enter as Tab.
class EnterAsTab : public QObject {
 public:
  EnterAsTab(QObject* parent, bool swallow) : QObject(parent), swallow_(swallow) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &tab);
    return swallow_;
  }

 private:
  bool swallow_;
};

class FocusColours : public QObject {
 public:
  FocusColours(QWidget* field, QColor focused, QColor unfocused)
      : QObject(field), field_(field), focused_(focused), unfocused_(unfocused) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) setFieldBackground(field_, focused_);
    // A combo's list or a calendar dropping down takes the focus only for a moment: the
    // field keeps its colour.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      setFieldBackground(field_, unfocused_);
    return false;
  }

 private:
  QWidget* field_;
  QColor focused_;
  QColor unfocused_;
};

void installOnFieldAndChildren(QWidget* field, QObject* filter) {
  field->installEventFilter(filter);
  for (QWidget* child : field->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace

QList<QWidget*> loadedWindows() {
  QList<QWidget*> windows;
  for (const Entry& entry : registry().entries)
    if (entry.window) windows.append(entry.window);
  return windows;
}

int loadedCount() { return static_cast<int>(registry().entries.size()); }

bool isLoaded(const QWidget* window) { return window && indexOf(window) >= 0; }

void registerLoaded(QWidget* window, Form* events, std::function<void()> forgetInstance) {
  if (!window || indexOf(window) >= 0) return;
  watchActivations();
  Entry entry;
  entry.window = window;
  entry.events = events;
  entry.forgetInstance = std::move(forgetInstance);
  registry().entries.append(entry);
  window->installEventFilter(new WindowWatcher(window));
  // A window deleted without an unload (its owner went away) leaves the list too.
  QObject::connect(window, &QObject::destroyed, [window] {
    const int index = indexOf(window);
    if (index >= 0) forget(index);
  });
}

bool unload(QWidget* window) {
  if (!window) return true;
  const int index = indexOf(window);
  if (index < 0) return true;
  if (registry().entries[index].unloading) return true;
  return window->close();
}

void unloadAllNewestFirst() {
  // n counts the windows not yet visited, newest last; windows already unloading (the one whose
  // unload started the exit) are passed over and stay in the list until their unload ends.
  int n = loadedCount();
  while (n > 0) {
    n = std::min(n, loadedCount());
    if (n == 0) break;
    const Entry& entry = registry().entries[n - 1];
    if (!entry.unloading) {
      const int before = loadedCount();
      unload(entry.window);
      if (loadedCount() == before) break;  // the window refused to unload
    }
    --n;
  }
}

void endProgram() {
  registry().ended = true;
  QCoreApplication::exit(0);
}

bool programEnded() { return registry().ended; }

void clearProgramEnded() { registry().ended = false; }

void showModeless(QWidget* window) {
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

void setStaysOnTop(QWidget* window, bool onTop) {
  if (!window) return;
  window = window->window();
  Qt::WindowFlags flags = window->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (flags == window->windowFlags()) return;
  // Changing a widget's flags recreates its native window and hides it; tell the widget and
  // its native window directly instead, so that the window keeps its place and visibility.
  window->overrideWindowFlags(flags);
  if (QWindow* handle = window->windowHandle()) handle->setFlags(flags);
}

void centerOnScreen(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void setFixedBorder(QWidget* window, bool minimizeButton, Qt::WindowFlags extraHints) {
  Qt::WindowFlags flags = Qt::Window | extraHints | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  flags.setFlag(Qt::WindowMinimizeButtonHint, minimizeButton);
  window->setWindowFlags(flags);
  window->setFixedSize(window->size());
}

void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom) {
  QPainter painter(widget);
  QLinearGradient fill(0, 0, 0, widget->height());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.fillRect(widget->rect(), fill);
}

void processPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void whenWaitingForUser(std::function<void()> task) {
  // The dispatcher says it is about to block only when the event loop may wait for new events,
  // never inside processEvents without waiting.
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, std::move(task),
                   Qt::SingleShotConnection);
}

void enterMovesFocus(QWidget* field, bool swallow) {
  if (!field) return;
  installOnFieldAndChildren(field, new EnterAsTab(field, swallow));
}

void focusColours(QWidget* field, const QColor& focused, const QColor& unfocused) {
  if (!field) return;
  installOnFieldAndChildren(field, new FocusColours(field, focused, unfocused));
  setFieldBackground(field, field->hasFocus() ? focused : unfocused);
}

void setFieldBackground(QWidget* field, const QColor& colour) {
  if (!field) return;
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  field->setPalette(palette);
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
    combo->lineEdit()->setPalette(palette);
}

namespace {
class PasswordGlyphStyle : public QProxyStyle {
 public:
  explicit PasswordGlyphStyle(QChar glyph) : glyph_(glyph) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return glyph_.unicode();
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

 private:
  QChar glyph_;
};
}  // namespace

void maskPassword(QLineEdit* box, QChar glyph) {
  if (!box) return;
  // One style per glyph for the whole run: a widget does not own the style it is given.
  static QHash<QChar, QProxyStyle*> styles;
  QProxyStyle*& style = styles[glyph];
  if (!style) {
    style = new PasswordGlyphStyle(glyph);
    style->setParent(qApp);
  }
  box->setStyle(style);
  box->setEchoMode(QLineEdit::Password);
}

}  // namespace forms
