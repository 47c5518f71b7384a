#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace controls {

// The date field of the windows: a day typed as "dd/mm/aaaa" into a masked box, or picked from
// a calendar that drops down from the button beside it (or with Alt+Down or F4). It may be
// blank.
//
// Its value is text: written as "yyyy/mm/dd" (or "dd/mm/yyyy"), read back as "yyyy/mm/dd";
// blank reads as "". A day typed only in part, or one that does not exist (31/02/2024), reads
// back as it shows ("31/02/2024"), which no date reading accepts.
//
// The typing box is what has the focus, so it is what a screen reader reads: it carries the
// field's accessible name, or else the text of the label whose buddy the field is.
//
// Focus gained and lost are reported when the focus comes from, or goes to, another control of
// the window; opening the calendar or switching to another program is neither. Every key that
// types a character is first offered to keyPressed with its character code (Enter 13,
// Backspace 8, Escape 27): a handler may set it to 0 to swallow the key, or to another code.
class DateField : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString value READ value WRITE setValue)
  Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
  Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize)
  Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

 public:
  explicit DateField(QWidget* parent = nullptr);

  QString value() const;
  // Empty (or blank) text clears the field. Returns false when the text is no date in either
  // form; the field is then left blank.
  bool setValue(const QString& text);

  // The day shown, or an invalid QDate when the field is blank or holds no real day.
  QDate date() const;
  void setDate(const QDate& date);

  QColor backColor() const;
  void setBackColor(const QColor& colour);

  QString fontName() const;
  void setFontName(const QString& name);
  double fontSize() const;
  void setFontSize(double points);

  // The typing box (for tests and for Enter-as-Tab helpers).
  QLineEdit* editor() const { return edit_; }

  // Opens the calendar below the field, on the day shown or on today when blank.
  void showCalendar();
  // The open calendar, or nullptr.
  QCalendarWidget* calendar() const;

 signals:
  void focusGained();
  void focusLost();
  void keyPressed(int& keyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void nameTypingBox();
  void pick(const QDate& date);
  void closeCalendar();

  QLineEdit* edit_;
  QToolButton* button_;
  QFrame* popup_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  bool focused_ = false;     // the focus is in the field, as focusGained/focusLost told
  bool forwarding_ = false;  // a key replaced by a keyPressed handler is on its way
};

}  // namespace controls
