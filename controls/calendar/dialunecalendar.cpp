#include "controls/calendar/dialunecalendar.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "controls/calendar/frmabout.h"
#include "controls/calendar/maker.h"
#include "controls/calendar/pictures.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/hosting/conversions.h"
#include "platform/hosting/propertybag.h"
#include "platform/msgbox.h"
#include "platform/units.h"

using namespace hosting;
using dialune::Shade;

namespace {

constexpr MemberInfo kMembers[] = {
    {"BorderStyle", DialuneCalendar::dispidBorderStyle, Get | Put,
     "Returns/sets the border style for an object."},
    {"TodayCaption", DialuneCalendar::dispidTodayCaption, Get | Put,
     "Returns/sets the text of the button that shows the current month."},
    {"SelectedDate", DialuneCalendar::dispidSelectedDate, Get | Put,
     "Returns/sets the selected date."},
    {"AboutBox", DialuneCalendar::dispidAboutBox, Method, ""},
};

constexpr EventInfo kEvents[] = {
    {DialuneCalendar::eventClick, "Click", "", ""},
    {DialuneCalendar::eventDblClick, "DblClick", "",
     "Occurs when the user presses and releases a mouse button and then presses and releases it "
     "again over an object."},
};

constexpr TypeInfo kInfo{
    "pvDialune",
    "\u00BB\u00BB Pluvem DialuneCalendar Control \u00AB\u00AB",
    "Dialune.hlp",
    QUuid(0x703944ee, 0x9203, 0x11d2, 0x88, 0x65, 0xad, 0x12, 0x68, 0xa0, 0xa5, 0x2f),
    1,
    0,
    0x409,
    "DialuneCalendar",
    QUuid(0x703944f0, 0x9203, 0x11d2, 0x88, 0x65, 0xad, 0x12, 0x68, 0xa0, 0xa5, 0x2f),
    "pvDialune.DialuneCalendar",
    0x22191,
    "_DialuneCalendar",
    QUuid(0x703944ef, 0x9203, 0x11d2, 0x88, 0x65, 0xad, 0x12, 0x68, 0xa0, 0xa5, 0x2f),
    "__DialuneCalendar",
    QUuid(0x703944f2, 0x9203, 0x11d2, 0x88, 0x65, 0xad, 0x12, 0x68, 0xa0, 0xa5, 0x2f),
    kMembers,
    kEvents,
};

const QString kTodayCaption = QStringLiteral("&Hoje");

// Cell backgrounds and text colours, as colour numbers.
constexpr qint64 kWhite = 0x00FFFFFF;
constexpr qint64 kYellow = 0x0000FFFF;
constexpr qint64 kSilver = 0x00C0C0C0;
constexpr qint64 kRed = 0x000000FF;
constexpr qint64 kBlack = 0x00000000;
constexpr qint64 kNavy = 0x00800000;
constexpr qint64 kGrey = 0x00808080;
constexpr qint64 kWindow = 0x80000005;
constexpr qint64 kWindowText = 0x80000008;

QDateTime todayAtMidnight() { return QDateTime(Clock::today(), QTime(0, 0)); }

QString indexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void setColours(QWidget* part, qint64 background, qint64 text) {
  QPalette palette = part->palette();
  palette.setColor(QPalette::Window, colors::colorFromNumber(background));
  palette.setColor(QPalette::WindowText, colors::colorFromNumber(text));
  part->setPalette(palette);
}

QFont partFont(const char* family, double points, bool bold = false) {
  QFont font{QLatin1String(family)};
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A label with centred plain text on its own background, and optionally a single black line
// around it (whatever the colour of its text).
class PartLabel : public QLabel {
 public:
  PartLabel(QWidget* parent, const QString& name, bool bordered)
      : QLabel(parent), bordered_(bordered) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    if (bordered) setContentsMargins(1, 1, 1, 1);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!bordered_) return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  bool bordered_;
};

// A day cell: a label that reports a click (a release over the cell that does not end a double
// click) and a double click.
class DayCell final : public PartLabel {
 public:
  DayCell(QWidget* parent, int index) : PartLabel(parent, indexedName("Casa", index), true) {}

  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressed_ = true;
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = false;
    endsDoubleClick_ = true;
    if (onDoubleClick) onDoubleClick();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const bool click =
        pressed_ && !endsDoubleClick_ && rect().contains(event->position().toPoint());
    pressed_ = endsDoubleClick_ = false;
    if (click && onClick) onClick();
  }

 private:
  bool pressed_ = false;
  bool endsDoubleClick_ = false;
};

}  // namespace

const TypeInfo& DialuneCalendar::info() { return kInfo; }

DialuneCalendar::DialuneCalendar(ServerUsage& usage)
    : ControlWidget(usage, kInfo), extent_(dialune::kDesignWidth, dialune::kDesignHeight) {
  resize(units::twipsToPixels(extent_.width()), units::twipsToPixels(extent_.height()));

  // The parts, in the layout's order. The arrow buttons show only a picture; their font is
  // given all the same, as its size is scaled with the rest.
  auto moveButton = [this](int index) {
    auto* button = new QPushButton(this);
    button->setObjectName(indexedName("btMove", index));
    button->setIcon(QPixmap::fromImage(dialune::arrowPicture(index == 1)));
    button->setIconSize(QSize(16, 17));
    button->setFont(partFont("Tahoma", 8.25));
    button->setAccessibleName(index == 0 ? QStringLiteral("Mês anterior")
                                         : QStringLiteral("Próximo mês"));
    return button;
  };
  btMove[1] = moveButton(1);
  btHoje = new QPushButton(QStringLiteral("Hoje"), this);
  btHoje->setObjectName(QStringLiteral("btHoje"));
  btHoje->setFont(partFont("Tahoma", 8.25));
  btMove[0] = moveButton(0);
  parts_ = {btMove[1], btHoje, btMove[0]};
  place(btMove[1], QRect(3075, 2970, 465, 405));
  place(btHoje, QRect(1635, 2970, 1425, 405));
  place(btMove[0], QRect(1155, 2970, 465, 405));
  connect(btMove[0], &QPushButton::clicked, this, [this] { PreviousMonth(); });
  connect(btMove[1], &QPushButton::clicked, this, [this] { NextMonth(); });
  connect(btHoje, &QPushButton::clicked, this, [this] { ShowCurrentMonth(); });

  for (int i = dialune::kCells; i >= 1; --i) {
    auto* cell = new DayCell(this, i);
    cell->setFont(partFont("Arial", 15, true));
    const int column = (i - 1) % 7 + 1;
    setColours(cell, kWindow, column == 1 ? kRed : column == 7 ? kBlack : kWindowText);
    place(cell, QRect(165 + 480 * ((i - 1) % 7), 840 + 420 * ((i - 1) / 7), 495, 435));
    cell->onClick = [this, i] { dayClicked(i); };
    cell->onDoubleClick = [this, i] { dayDoubleClicked(i); };
    Casa[i] = cell;
    parts_.push_back(cell);
  }

  const char* layoutHeadings[] = {"", "DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
  for (int i = 7; i >= 1; --i) {
    QLabel* heading = new PartLabel(this, indexedName("lbDiaSem", i), true);
    heading->setText(QLatin1String(layoutHeadings[i]));
    heading->setFont(partFont("Arial", 8.25));
    setColours(heading, kNavy, kWhite);
    place(heading, QRect(165 + 480 * (i - 1), 600, 495, 255));
    lbDiaSem[i] = heading;
    parts_.push_back(heading);
  }

  TitMesAno = new PartLabel(this, QStringLiteral("TitMesAno"), false);
  TitMesAno->setText(QStringLiteral("Fevereiro 1993"));
  TitMesAno->setFont(partFont("Arial", 15.75));
  setColours(TitMesAno, kGrey, kWhite);
  place(TitMesAno, QRect(150, 120, 3390, 375));
  parts_.push_back(TitMesAno);
  // Only the buttons take the focus: left arrow, today, right arrow.
  setTabOrder(btMove[0], btHoje);
  setTabOrder(btHoje, btMove[1]);

  // Creation: the weekday names of the program's locale in capitals (Qt writes "dom.", the
  // heading reads "DOM"), the layout size as the base of all scaling, and the current month.
  for (int i = 1; i <= 7; ++i) {
    const int qtDay = i == 1 ? Qt::Sunday : i - 1;
    QString name = QLocale().dayName(qtDay, QLocale::ShortFormat).toUpper();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    lbDiaSem[i]->setText(name);
  }
  DesignHeight = static_cast<qint16>(extent_.height());
  DesignWidth = static_cast<qint16>(extent_.width());
  FirstLayout = true;
  SelectedDate = zeroDate();
  ShowCurrentMonth();
}

DialuneCalendar::~DialuneCalendar() = default;

void DialuneCalendar::paintEvent(QPaintEvent*) {
  if (border_ != FixedSingle) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Members ----

// AboutBox: a new box each time, modal with no owner window.
Status DialuneCalendar::method(std::int32_t) {
  frmAbout box;
  box.exec();
  return S_OK;
}

Status DialuneCalendar::get(std::int32_t dispid, QVariant* result) {
  switch (dispid) {
    case dispidBorderStyle:
      *result = static_cast<qint32>(border_);  // an enumeration value is a 32-bit integer
      break;
    case dispidTodayCaption:
      *result = btHoje->text();
      break;
    case dispidSelectedDate:
      *result = SelectedDate;
      break;
  }
  return S_OK;
}

Status DialuneCalendar::put(std::int32_t dispid, const QVariant& value) {
  switch (dispid) {
    case dispidBorderStyle:
      return putBorderStyle(value);
    case dispidTodayCaption: {
      QString caption;
      if (const Status status = toText(value, &caption); status != S_OK) return status;
      btHoje->setText(caption);
      notify(dispidTodayCaption);
      return S_OK;
    }
    case dispidSelectedDate:
      return putSelectedDate(value);
  }
  return DISP_E_MEMBERNOTFOUND;
}

// The host is asked first; a refusal changes nothing and is no error. Any date the date type
// holds is taken, and its month is shown.
Status DialuneCalendar::putSelectedDate(const QVariant& value) {
  QDateTime date;
  if (const Status status = toDate(value, &date); status != S_OK) return status;
  if (site() && !site()->requestEdit(dispidSelectedDate, QStringLiteral("SelectedDate")))
    return S_OK;
  SelectedDate = date;
  ShowMonth(date.date());
  notify(dispidSelectedDate);
  return S_OK;
}

Status DialuneCalendar::putBorderStyle(const QVariant& value) {
  qint16 border = 0;
  if (const Status status = toI2(value, &border); status != S_OK) return status;
  if (border != None && border != FixedSingle) return CTL_E_INVALIDPROPERTYVALUE;
  border_ = border;
  update();
  notify(dispidBorderStyle);
  return S_OK;
}

void DialuneCalendar::raiseEvent(std::int32_t id, const char* name) {
  if (site()) site()->fireEvent(id, QLatin1String(name), {});
}

// ---- The month ----

void DialuneCalendar::ShowMonth(const QDate& date) {
  CurMonthName = QLocale().monthName(date.month(), QLocale::LongFormat);
  CurMonth = static_cast<qint16>(date.month());
  CurYear = static_cast<qint16>(date.year());
  DaysInMonth = static_cast<qint16>(dialune::daysInMonth(CurYear, CurMonth));
  FirstWeekday = static_cast<qint16>(dialune::firstWeekday(CurYear, CurMonth));
  DrawMonth();
}

void DialuneCalendar::DrawMonth() {
  TitMesAno->setText(dialune::properCase(CurMonthName) + QLatin1Char(' ') +
                     QString::number(CurYear));
  const dialune::MonthGrid grid =
      dialune::monthGrid(CurYear, CurMonth, Clock::today(), SelectedDate.date());
  for (int i = 1; i <= dialune::kCells; ++i) {
    const dialune::GridCell& cell = grid[i - 1];
    Casa[i]->setText(cell.day > 0 ? QString::number(cell.day) : QStringLiteral(" "));
    paintCell(i, cell.shade);
  }
}

void DialuneCalendar::paintCell(int cell, Shade shade) {
  QPalette palette = Casa[cell]->palette();
  palette.setColor(QPalette::Window, colors::colorFromNumber(shade == Shade::Today      ? kYellow
                                                             : shade == Shade::Selected ? kSilver
                                                                                        : kWhite));
  Casa[cell]->setPalette(palette);
}

int DialuneCalendar::cellNumber(int cell) const { return Casa[cell]->text().trimmed().toInt(); }

void DialuneCalendar::ShowCurrentMonth() { ShowMonth(Clock::today()); }

void DialuneCalendar::PreviousMonth() {
  int year = CurYear;
  int month = CurMonth;
  if (!dialune::stepMonth(&year, &month, -1)) return WarnYearRange();
  ShowMonth(QDate(year, month, 1));
}

void DialuneCalendar::NextMonth() {
  int year = CurYear;
  int month = CurMonth;
  if (!dialune::stepMonth(&year, &month, +1)) return WarnYearRange();
  ShowMonth(QDate(year, month, 1));
}

void DialuneCalendar::WarnYearRange() {
  msgbox::MsgBox(
      QStringLiteral("Ano inválido. O Ano deve estar no\r\nintervalo de 1753 a 2078, inclusive."),
      msgbox::vbOKOnly | msgbox::vbExclamation, QString::fromUtf8(dialune::kTitle));
}

// The previously clicked cell is repainted for the day it shows now, the clicked one turns
// silver, and the date is written through SelectedDate, which the host may refuse. Click is
// raised either way, last, as the host may do anything on it.
void DialuneCalendar::dayClicked(int cell) {
  const int day = cellNumber(cell);
  if (day <= 0) return;
  if (LastCell > 0) {
    const int shownDay = cellNumber(LastCell);
    const bool today = shownDay > 0 && QDate(CurYear, CurMonth, shownDay) == Clock::today();
    paintCell(LastCell, today ? Shade::Today : Shade::Plain);
  }
  paintCell(cell, Shade::Selected);
  LastCell = static_cast<qint16>(cell);
  putSelectedDate(QDateTime(QDate(CurYear, CurMonth, day), QTime(0, 0)));
  raiseEvent(eventClick, "Click");
}

void DialuneCalendar::dayDoubleClicked(int cell) {
  if (cellNumber(cell) > 0) raiseEvent(eventDblClick, "DblClick");
}

// ---- Size ----

void DialuneCalendar::setExtent(int widthTwips, int heightTwips) noexcept {
  extent_ = QSize(widthTwips, heightTwips);
  resize(units::twipsToPixels(widthTwips), units::twipsToPixels(heightTwips));
  if (!KeepSize) return ResizeControls();
  // A new instance keeps its size until it is first shown.
  if (extent_ != QSize(PlacedWidth, PlacedHeight) && site())
    site()->onPosRectChange(PlacedWidth, PlacedHeight);
}

void DialuneCalendar::shown() noexcept { KeepSize = false; }

void DialuneCalendar::SaveControlLayout() {
  savedLayout_.assign(parts_.size(), dialune::PartLayout{});
  for (std::size_t k = 0; k < parts_.size(); ++k) {
    const QRect twips = parts_[k]->property("twips").toRect();
    savedLayout_[k] = {twips.top(), twips.left(), twips.height(), twips.width(),
                       dialune::recordedFontSize(parts_[k]->font().pointSizeF())};
  }
}

// Scales every part from its saved layout to the control's size, after making the control at
// least half the layout each way (the host resizes it, which runs this pass again). The parts
// are not repainted until the pass is over.
void DialuneCalendar::ResizeControls() {
  setUpdatesEnabled(false);
  if (FirstLayout) {
    SaveControlLayout();
    FirstLayout = false;
  }
  if (site() && extent_.height() < DesignHeight / 2)
    site()->onPosRectChange(extent_.width(), DesignHeight / 2);
  if (site() && extent_.width() < DesignWidth / 2)
    site()->onPosRectChange(DesignWidth / 2, extent_.height());
  // A size the host did not let the control take (none, or nothing at all) scales nothing.
  const int width = extent_.width();
  const int height = extent_.height();
  if (width > 0 && height > 0) {
    for (std::size_t k = 0; k < parts_.size(); ++k) {
      const dialune::PartLayout scaled = dialune::scaledPart(savedLayout_[k], width, height);
      place(parts_[k], QRect(scaled.left, scaled.top, scaled.width, scaled.height));
      if (scaled.fontSize > 0) {
        QFont font = parts_[k]->font();
        font.setPointSize(scaled.fontSize);
        parts_[k]->setFont(font);
      }
    }
  }
  setUpdatesEnabled(true);
}

// ---- Life cycle ----

Status DialuneCalendar::initNew() noexcept {
  KeepSize = true;
  PlacedWidth = extent_.width();
  PlacedHeight = extent_.height();
  SelectedDate = todayAtMidnight();
  btHoje->setText(kTodayCaption);
  return S_OK;
}

// Reads the stored values in their order; the first that is refused ends the load, and those
// read before it stay applied. The stored date is kept as it is: it is not drawn, and the
// month drawn at creation stays on show.
Status DialuneCalendar::loadValues(const PropertyBag& bag) {
  QVariant value = todayAtMidnight();
  bag.read(QStringLiteral("Date"), &value);
  QDateTime date;
  if (const Status status = toDate(value, &date); status != S_OK) return status;
  SelectedDate = date;

  value = kTodayCaption;
  bag.read(QStringLiteral("TodayCaption"), &value);
  QString caption;
  if (const Status status = toText(value, &caption); status != S_OK) return status;
  btHoje->setText(caption);
  btHoje->setToolTip(QLocale().toString(Clock::today(), QLocale::LongFormat));

  value = int16(FixedSingle);
  bag.read(QStringLiteral("BorderStyle"), &value);
  qint16 border = 0;
  if (const Status status = toI2(value, &border); status != S_OK) return status;
  if (border != None && border != FixedSingle) return CTL_E_INVALIDPROPERTYVALUE;
  border_ = border;
  update();
  return S_OK;
}

std::vector<DialuneCalendar::StoredValue> DialuneCalendar::storedValues() const {
  return {
      {"Date", SelectedDate, todayAtMidnight()},
      {"TodayCaption", btHoje->text(), kTodayCaption},
      {"BorderStyle", int16(border_), int16(FixedSingle)},
  };
}
