/*
 * Couples a masked line edit with a drop-down calendar and holds the day nowhere but in the edit's
 * text: reads parse that text and writes format into it. An event filter on the edit turns raw
 * focus events into focusGained and focusLost, and passes typed keys through keyPressed before the
 * edit acts on them. The calendar is built on first use and then kept. Opening and closing it move
 * the focus with PopupFocusReason, which the filter relies on to tell a visit to the calendar from
 * leaving the field.
 */
#include "platform/controls/datefield.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/clock.h"

namespace controls {

namespace {

const QString kShownForm = QStringLiteral("dd/MM/yyyy");
const QString kValueForm = QStringLiteral("yyyy/MM/dd");

// The character code a key types, as the key-press event passes it; 0 for keys that type
// nothing (arrows, function keys, Delete, Tab).
int characterCode(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const QString text = key->text();
  if (text.isEmpty()) return 0;
  const int code = text.at(0).unicode();
  return code == 127 ? 0 : code;
}

// Goes back from a character code to a Qt key for a replaced key. Both cases of a letter share the
// capital's key code, so 97 ('a') becomes 65 (Qt::Key_A).
int qtKeyFor(int code) {
  switch (code) {
    case 13: return Qt::Key_Return;
    case 8: return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    default: return QChar(code).toUpper().unicode();
  }
}

}  // namespace

DateField::DateField(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);

  edit_->setInputMask(QStringLiteral("99/99/9999;_"));
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);

  button_->setArrowType(Qt::DownArrow);
  // A click on the button leaves the focus where it was, so it cannot make the edit report
  // focusLost.
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setToolTip(tr("Abrir o calendário (Alt+Seta para baixo)"));
  button_->setAccessibleName(tr("Abrir o calendário"));
  connect(button_, &QToolButton::clicked, this, &DateField::showCalendar);
}

QString DateField::value() const {
  const QString shown = edit_->text();  // separators kept, blanks left out
  QString digits = shown;
  digits.remove(QLatin1Char('/'));
  // A blank box still has its separators in the text, so "//" counts as empty once they are
  // removed.
  if (digits.trimmed().isEmpty()) return QString();
  const QDate day = date();
  if (day.isValid()) return day.toString(kValueForm);
  return shown.trimmed();
}

bool DateField::setValue(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    edit_->clear();
    return true;
  }
  // The first form that gives a real day wins. "2024/3/5" fails the two padded forms and matches
  // "yyyy/M/d"; "03/04/2024" is 3 April, since the day comes first wherever the year is last.
  for (const QString& form : {kValueForm, kShownForm, QStringLiteral("yyyy/M/d"),
                              QStringLiteral("d/M/yyyy")}) {
    const QDate day = QDate::fromString(trimmed, form);
    if (day.isValid()) {
      setDate(day);
      return true;
    }
  }
  edit_->clear();
  return false;
}

QDate DateField::date() const { return QDate::fromString(edit_->text(), kShownForm); }

void DateField::setDate(const QDate& date) {
  // The mask has four places for the year, so a year such as 10000 clears the box instead of being
  // cut short.
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
    edit_->clear();
    return;
  }
  edit_->setText(date.toString(kShownForm));
}

QColor DateField::backColor() const { return edit_->palette().color(QPalette::Base); }

void DateField::setBackColor(const QColor& colour) {
  if (!colour.isValid()) return;
  // Set on the field itself, so that it reaches the typing box the same way as a colour set
  // on the field from outside.
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QString DateField::fontName() const { return font().family(); }

void DateField::setFontName(const QString& name) {
  QFont f = font();
  f.setFamily(name);
  setFont(f);
}

double DateField::fontSize() const { return font().pointSizeF(); }

void DateField::setFontSize(double points) {
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(points > 0)) return;
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
}

// A closed calendar still exists, only hidden, so the pointer alone does not tell whether it is
// open.
QCalendarWidget* DateField::calendar() const {
  return popup_ && popup_->isVisible() ? calendar_ : nullptr;
}

void DateField::showCalendar() {
  if (!popup_) {
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setGridVisible(true);
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateField::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &DateField::pick);
    calendar_->installEventFilter(this);
    popup_->installEventFilter(this);
  }
  const QDate shown = date();
  // A day that does not exist, such as 31/02/2024, opens the calendar on today just as a blank box
  // does.
  const QDate day = shown.isValid() ? shown : Clock::today();
  calendar_->setSelectedDate(day);
  calendar_->setCurrentPage(day.year(), day.month());
  popup_->adjustSize();
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

void DateField::pick(const QDate& date) {
  setDate(date);
  closeCalendar();
}

void DateField::closeCalendar() {
  if (popup_) popup_->hide();
  edit_->setFocus(Qt::PopupFocusReason);
}

void DateField::showEvent(QShowEvent* event) {
  nameTypingBox();
  QWidget::showEvent(event);
}

// Named when the field is shown and again as the focus comes in, so that a label's text set
// meanwhile is read too.
void DateField::nameTypingBox() {
  // The field's own interface finds its name as Qt does for any control: its accessible name,
  // else its label's text.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(this);
  edit_->setAccessibleName(field ? field->text(QAccessible::Name) : accessibleName());
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == calendar_ || watched == popup_) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    closeCalendar();
    return true;
  }
  if (watched != edit_) return QWidget::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::FocusIn:
      nameTypingBox();
      [[fallthrough]];
    case QEvent::FocusOut: {
      // Focus that only goes to the open calendar (or a context menu), or away with the whole
      // window, has not left the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        // The button can open the calendar while the focus is in another control. Closing it then
        // brings the focus into the edit for the first time, with PopupFocusReason, and that
        // arrival must still be reported.
        if (event->type() == QEvent::FocusIn && !focused_) {
          focused_ = true;
          emit focusGained();
        }
        return false;
      }
      const bool in = event->type() == QEvent::FocusIn;
      if (focused_ == in) return false;
      focused_ = in;
      if (in)
        emit focusGained();
      else
        emit focusLost();
      return false;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // The calendar keys are taken before keyPressed is emitted, so a handler neither sees nor
      // swallows them.
      if ((key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) ||
          key->key() == Qt::Key_F4) {
        showCalendar();
        return true;
      }
      // The replacement sent below comes back through this same filter. Letting it pass keeps it
      // from being offered to keyPressed again, where a handler could replace it without end.
      if (forwarding_) return false;
      const int original = characterCode(key);
      if (original == 0) return false;
      int code = original;
      QPointer<DateField> self(this);
      emit keyPressed(code);
      // A handler may destroy the field, so no member may be touched after the signal unless
      // `self` is still set.
      if (!self) return true;
      if (code == 0) return true;
      if (code == 13) return true;  // the field itself does nothing with Enter
      if (code == original) return false;
      // If a handler turns 46 ('.') into 53 ('5'), the edit gets a press of Qt::Key_5 with the
      // text "5". The modifiers are dropped, as they belonged to the key first typed.
      QKeyEvent replaced(QEvent::KeyPress, qtKeyFor(code), Qt::NoModifier, QString(QChar(code)));
      forwarding_ = true;
      QCoreApplication::sendEvent(edit_, &replaced);
      if (self) forwarding_ = false;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace controls
