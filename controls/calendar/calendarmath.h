#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cmath>

// The arithmetic of the month calendar, free of widgets: the month grid, the title's proper
// case, the steps between months, the proportional scaling of the parts and the version line.
namespace dialune {

// The grid has six rows of seven day cells, Sunday first; the last row holds only cells 36
// and 37, which is enough for a month of 31 days whose 1st falls on a Saturday.
inline constexpr int kCells = 37;

// The layout of the control, in twips; all scaling is relative to it.
inline constexpr int kDesignWidth = 3720;
inline constexpr int kDesignHeight = 3540;

// The arrows stop at these years' boundary months with a warning, and also at the ends of the
// range a date can hold.
inline constexpr int kFirstYear = 1753;
inline constexpr int kLastYear = 2078;
inline constexpr int kFirstDateYear = 100;
inline constexpr int kLastDateYear = 9999;

inline bool isLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

inline int daysInMonth(int year, int month) {
  switch (month) {
    case 2:
      return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

// The weekday of the month's 1st, Sunday = 1 to Saturday = 7: also the cell of day 1.
inline int firstWeekday(int year, int month) { return QDate(year, month, 1).dayOfWeek() % 7 + 1; }

// How a day cell is painted: white, yellow for today, silver for the selected date. Today's
// yellow wins over the selection.
enum class Shade { Plain, Today, Selected };

struct GridCell {
  int day = 0;  // 0: the cell shows no day
  Shade shade = Shade::Plain;
};

// Cells 1 to 37 of a month, at indices 0 to 36.
using MonthGrid = std::array<GridCell, kCells>;

inline MonthGrid monthGrid(int year, int month, const QDate& today, const QDate& selected) {
  MonthGrid grid{};
  const int first = firstWeekday(year, month);
  const int days = daysInMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    const QDate date(year, month, day);
    GridCell& cell = grid[first + day - 2];
    cell.day = day;
    if (date == today)
      cell.shade = Shade::Today;
    else if (date == selected)
      cell.shade = Shade::Selected;
  }
  return grid;
}

// Each word's first letter capital, the rest small: "março" -> "Março", "DE" -> "De".
inline QString properCase(const QString& text) {
  QString result = text.toLower();
  bool wordStart = true;
  for (QChar& c : result) {
    if (c.isLetter() || c.isDigit()) {
      if (wordStart) c = c.toUpper();
      wordStart = false;
    } else {
      wordStart = c.isSpace();
    }
  }
  return result;
}

// One month back (step -1) or on (step +1). False, with nothing changed, when the arrows stop:
// going left from January of 1753 or of the first year a date holds, going right from December
// of 2078 or of the last year a date holds. From any other month, outside 1753 to 2078
// included, the step is free.
inline bool stepMonth(int* year, int* month, int step) {
  if (step < 0) {
    if (*month == 1) {
      if (*year == kFirstYear || *year <= kFirstDateYear) return false;
      *month = 12;
      --*year;
    } else {
      --*month;
    }
  } else {
    if (*month == 12) {
      if (*year == kLastYear || *year >= kLastDateYear) return false;
      *month = 1;
      ++*year;
    } else {
      ++*month;
    }
  }
  return true;
}

// ---- Proportional scaling ----

// A part's layout record: twips and a whole font size.
struct PartLayout {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  int fontSize = 0;

  bool operator==(const PartLayout&) const = default;
};

// A font size as the layout record keeps it: the nearest whole point, ties to the even one
// (15.75 -> 16, 8.25 -> 8, 8.5 -> 8, 15 -> 15).
inline int recordedFontSize(double points) { return static_cast<int>(std::nearbyint(points)); }

// The smallest control: half the layout each way.
inline constexpr int kMinimumWidth = kDesignWidth / 2;
inline constexpr int kMinimumHeight = kDesignHeight / 2;

// The part scaled to a control of width x height twips (both above 0). Positions and sizes are
// the recorded ones divided by the ratio of the layout to the control, rounded down; the font
// size follows the width ratio, rounded down and then raised to an even number.
inline PartLayout scaledPart(const PartLayout& recorded, int width, int height) {
  const double rH = static_cast<double>(kDesignHeight) / height;
  const double rW = static_cast<double>(kDesignWidth) / width;
  const int n = static_cast<int>(std::floor(recorded.fontSize / rW));
  return PartLayout{static_cast<int>(std::floor(recorded.top / rH)),
                    static_cast<int>(std::floor(recorded.left / rW)),
                    static_cast<int>(std::floor(recorded.height / rH)),
                    static_cast<int>(std::floor(recorded.width / rW)), n + n % 2};
}

// ---- The about box ----

// "Version 1.03.0014": major, minor on two digits, revision on four.
inline QString versionLine(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3")
      .arg(major)
      .arg(minor, 2, 10, QLatin1Char('0'))
      .arg(revision, 4, 10, QLatin1Char('0'));
}

}  // namespace dialune
