#pragma once

#include <QDateTime>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/calendar/calendarmath.h"
#include "platform/hosting/controlwidget.h"

class QLabel;
class QPushButton;

// The month calendar: a title with the month and year, a row of weekday headings, 37 day cells
// and three buttons (previous month, today's month, next month). A click on a day selects that
// date. The whole content, fonts included, scales with the size the host gives the control.
class DialuneCalendar final : public hosting::ControlWidget {
 public:
  enum Dispid : std::int32_t {
    dispidBorderStyle = 0x68030002,
    dispidTodayCaption = 0x68030001,
    dispidSelectedDate = 0x68030000,
    dispidAboutBox = -552,
  };
  enum EventId : std::int32_t { eventClick = 1, eventDblClick = 2 };
  enum BorderStyleOptions : qint16 { None = 0, FixedSingle = 1 };

  static const hosting::TypeInfo& info();

  explicit DialuneCalendar(hosting::ServerUsage& usage);
  ~DialuneCalendar() override;

  hosting::Status initNew() noexcept override;
  void setExtent(int widthTwips, int heightTwips) noexcept override;
  void shown() noexcept override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  hosting::Status get(std::int32_t dispid, QVariant* result) override;
  hosting::Status put(std::int32_t dispid, const QVariant& value) override;
  hosting::Status method(std::int32_t dispid) override;
  hosting::Status loadValues(const hosting::PropertyBag& bag) override;
  std::vector<StoredValue> storedValues() const override;
  hosting::Status putSelectedDate(const QVariant& value);
  hosting::Status putBorderStyle(const QVariant& value);
  void raiseEvent(std::int32_t id, const char* name);

  void ShowMonth(const QDate& date);
  void DrawMonth();
  void ShowCurrentMonth();
  void PreviousMonth();
  void NextMonth();
  void WarnYearRange();
  void SaveControlLayout();
  void ResizeControls();
  void dayClicked(int cell);
  void dayDoubleClicked(int cell);
  int cellNumber(int cell) const;
  void paintCell(int cell, dialune::Shade shade);

  QSize extent_;  // twips
  qint16 border_ = None;

  // Parts, 1-based as the layout numbers them.
  std::array<QPushButton*, 2> btMove{};
  QPushButton* btHoje = nullptr;
  std::array<QLabel*, dialune::kCells + 1> Casa{};
  std::array<QLabel*, 8> lbDiaSem{};
  QLabel* TitMesAno = nullptr;
  // Every part in the layout's order: the order of the saved layout records.
  std::vector<QWidget*> parts_;

  QDateTime SelectedDate;
  qint16 CurMonth = 0;
  qint16 CurYear = 0;
  QString CurMonthName;
  qint16 DaysInMonth = 0;
  qint16 FirstWeekday = 0;
  qint16 LastCell = 0;
  qint16 DesignWidth = 0;
  qint16 DesignHeight = 0;
  bool FirstLayout = true;
  bool KeepSize = false;
  qint32 PlacedWidth = 0;
  qint32 PlacedHeight = 0;
  std::vector<dialune::PartLayout> savedLayout_;
};
