/*
 * Implements a status bar control that a host drives through numbered properties. Four labels make
 * up its face: a stretched strip, a caption, a grip and a logo, kept in place by layoutParts at
 * one fixed height. The host reads and writes through get, put and putRef, while initNew or
 * loadValues sets the starting state and storedValues hands it back for saving. The caption has no
 * member of its own; the label's text is the property. The label also follows a font object,
 * either the control's own or one given by the host.
 */
#include "controls/statusbar/centeloxpsb.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include "controls/statusbar/pictures.h"
#include "platform/hosting/conversions.h"
#include "platform/hosting/propertybag.h"
#include "platform/units.h"

using namespace hosting;

namespace {

constexpr int kHeight = 390;  // twips, whatever height the host asks for

// Font is the one entry with PutRef instead of Put, so it is assigned through putRef and has no
// case in put. A new property needs its entry here as well as its cases in get and put.
constexpr MemberInfo kMembers[] = {
    {"BackColor", CenteloXpSB::dispidBackColor, Get | Put,
     "Returns/sets the background color used to display text and graphics in an object."},
    {"ForeColor", CenteloXpSB::dispidForeColor, Get | Put,
     "Returns/sets the foreground color used to display text and graphics in an object."},
    {"Enabled", CenteloXpSB::dispidEnabled, Get | Put,
     "Returns/sets a value that determines whether an object can respond to user-generated "
     "events."},
    {"BackStyle", CenteloXpSB::dispidBackStyle, Get | Put,
     "Indicates whether a Label or the background of a Shape is transparent or opaque."},
    {"BorderStyle", CenteloXpSB::dispidBorderStyle, Get | Put,
     "Returns/sets the border style for an object."},
    {"Refresh", CenteloXpSB::dispidRefresh, Method, "Forces a complete repaint of a object."},
    {"Caption", CenteloXpSB::dispidCaption, Get | Put,
     "Returns/sets the text displayed in an object's title bar or below an object's icon."},
    {"Alignment", CenteloXpSB::dispidAlignment, Get | Put,
     "Returns/sets the alignment of a CheckBox or OptionButton, or a control's text."},
    {"Font", CenteloXpSB::dispidFont, Get | PutRef, "Returns a Font object."},
    {"Image", CenteloXpSB::dispidImage, Get | Put,
     "Returns/sets a graphic to be displayed in a control."},
};

constexpr const char* kMouseParameters = "Button: int16, Shift: int16, X: single, Y: single";

// Declared; the control raises none of them.
constexpr EventInfo kEvents[] = {
    {1, "Click", "",
     "Occurs when the user presses and then releases a mouse button over an object."},
    {2, "DblClick", "",
     "Occurs when the user presses and releases a mouse button and then presses and releases it "
     "again over an object."},
    {3, "KeyDown", "KeyCode: int16, Shift: int16",
     "Occurs when the user presses a key while an object has the focus."},
    {4, "KeyPress", "KeyAscii: int16", "Occurs when the user presses and releases an ANSI key."},
    {5, "KeyUp", "KeyCode: int16, Shift: int16",
     "Occurs when the user releases a key while an object has the focus."},
    {6, "MouseDown", kMouseParameters,
     "Occurs when the user presses the mouse button while an object has the focus."},
    {7, "MouseMove", kMouseParameters, "Occurs when the user moves the mouse."},
    {8, "MouseUp", kMouseParameters,
     "Occurs when the user releases the mouse button while an object has the focus."},
};

// The constructor passes this description to the base class and info() returns the same object, so
// both describe one set of members and events.
constexpr TypeInfo kInfo{
    "lumo",
    "lumo",
    "",
    QUuid(0x833f5e28, 0xca24, 0x4d66, 0xa4, 0xca, 0x38, 0x8b, 0xe0, 0x00, 0xc7, 0xd5),
    1,
    0,
    0x409,
    "CenteloXpSB",
    QUuid(0x4f3be2ed, 0x82cc, 0x4edb, 0x8d, 0x77, 0x96, 0x43, 0xc9, 0x67, 0xbe, 0x62),
    "lumo.CenteloXpSB",
    0x28191,
    "_CenteloXpSB",
    QUuid(0x0050da6a, 0x6036, 0x4d8b, 0x9e, 0xd7, 0xee, 0xc5, 0x6b, 0x69, 0x21, 0x25),
    "__CenteloXpSB",
    QUuid(0x61bc58a0, 0x90ec, 0x4a45, 0xae, 0x41, 0x42, 0xfd, 0xff, 0x08, 0x48, 0xe2),
    kMembers,
    kEvents,
};

// A stretched picture fills its label at whatever size the layout gives it; the others keep their
// own size, held to the top left corner.
QLabel* pictureLabel(QWidget* parent, const char* name, const QImage& picture, bool stretched) {
  auto* part = new QLabel(parent);
  part->setObjectName(QLatin1String(name));
  part->setPixmap(QPixmap::fromImage(picture));
  part->setScaledContents(stretched);
  part->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return part;
}

}  // namespace

const TypeInfo& CenteloXpSB::info() { return kInfo; }

// The starting height of 330 is not the fixed one, so the layoutParts call at the end corrects it
// to 390. That call must come last because it places parts that have to exist by then.
CenteloXpSB::CenteloXpSB(ServerUsage& usage) : ControlWidget(usage, kInfo), extent_(2535, 330) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Created back to front: the strip lies behind everything, the logo in front.
  Image1 = pictureLabel(this, "Image1", faixel::stripPicture(), true);
  Label1 = new QLabel(QStringLiteral(" Barra de status"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image2 = pictureLabel(this, "Image2", faixel::gripPicture(), false);
  Image3 = pictureLabel(this, "Image3", faixel::logoPicture(), true);
  place(Image1, QRect(0, 0, 2535, 420));
  place(Label1, QRect(480, 90, 1110, 195));
  place(Image2, QRect(2355, 180, 165, 165));
  // The logo is placed only here. The other three positions are provisional, since layoutParts
  // sets them again from the width: at 2535 the grip moves from 2355 to 2350.
  place(Image3, QRect(75, 75, 375, 255));

  // The control's own font object starts with the label's font. It is the one followed until the
  // host assigns another, and the one fontObject falls back on.
  ownFont_ = new FontObject(Label1->font(), this);
  followFont(ownFont_);
  layoutParts();
}

CenteloXpSB::~CenteloXpSB() = default;

// The requested height is stored only for layoutParts to compare: a request for 3000 x 600 ends as
// 3000 x 390, and the host is told so.
void CenteloXpSB::setExtent(int widthTwips, int heightTwips) noexcept {
  extent_ = QSize(widthTwips, heightTwips);
  layoutParts();
}

// At creation and on every resize: the height is always 390; the strip and the caption line
// are as wide as the control and the grip stays 185 twips from its right edge. Nothing else
// moves; the control's edge clips the strip's lowest rows and the caption line's right end.
void CenteloXpSB::layoutParts() {
  if (extent_.height() != kHeight) {
    // The height is corrected before the host is told. Should the host answer by calling setExtent
    // with 390, the test above fails and the exchange ends instead of repeating.
    extent_.setHeight(kHeight);
    if (site()) site()->onPosRectChange(extent_.width(), kHeight);
  }
  // Read after the host was told, so that a width changed during that call is the one laid out.
  const int width = extent_.width();
  resize(units::twipsToPixels(width), units::twipsToPixels(kHeight));
  place(Image1, QRect(0, 0, width, 420));
  place(Label1, QRect(480, 90, width, 195));
  // At a width of 2535 the grip starts at 2350 and ends at 2515, leaving 20 twips free on its
  // right.
  place(Image2, QRect(width - 185, 180, 165, 165));
}

// Draws the background loaded as ImageVisible, unscaled from the top left corner. Child widgets
// paint after their parent, so the labels lie over it.
void CenteloXpSB::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, background_);
}

Status CenteloXpSB::get(std::int32_t dispid, QVariant* result) {
  switch (dispid) {
    case dispidBackColor:
      *result = BackColor;
      break;
    case dispidForeColor:
      *result = ForeColor;
      break;
    case dispidEnabled:
      *result = Enabled;
      break;
    case dispidBackStyle:
      *result = int16(BackStyle);
      break;
    case dispidBorderStyle:
      *result = int16(BorderStyle);
      break;
    // Returns the text as the label shows it, with the leading space that put adds: after putting
    // "Ready" the answer is " Ready".
    case dispidCaption:
      *result = Label1->text();
      break;
    case dispidAlignment:
      *result = int16(Alignment);
      break;
    // Asks fontObject rather than using font_ directly, because the object followed may have been
    // deleted since.
    case dispidFont:
      *result = fontObject()->toVariant();
      break;
    case dispidImage:
      *result = Image;
      break;
  }
  return S_OK;
}

Status CenteloXpSB::put(std::int32_t dispid, const QVariant& value) {
  Status status = S_OK;
  switch (dispid) {
    case dispidBackColor:
      status = toI4(value, &BackColor);
      break;
    case dispidForeColor:
      status = toI4(value, &ForeColor);
      break;
    case dispidEnabled:
      status = toBool(value, &Enabled);
      break;
    case dispidBackStyle:
      status = toI2(value, &BackStyle);
      break;
    case dispidBorderStyle:
      status = toI2(value, &BorderStyle);
      break;
    case dispidAlignment:
      status = toI2(value, &Alignment);
      break;
    case dispidCaption: {
      // Converting into a local first keeps the old caption on the label when the value is not a
      // text.
      QString caption;
      status = toText(value, &caption);
      if (status == S_OK) Label1->setText(QLatin1Char(' ') + caption);
      break;
    }
    case dispidImage:
      // Kept as it comes, with no conversion, so this case cannot fail. It is separate from
      // background_, which only loadValues sets.
      Image = value;
      break;
  }
  // The notice goes out only after a successful change, when the new value is already in place for
  // anyone who reads it back.
  if (status == S_OK) notify(dispid);
  return status;
}

// The number is ignored because Font is the only member that kMembers marks PutRef. The given
// object is followed, not copied, so later changes to it reach the label. A value that holds no
// font object is refused and the current font stays.
Status CenteloXpSB::putRef(std::int32_t, const QVariant& value) {
  FontObject* font = FontObject::from(value);
  if (!font) return DISP_E_TYPEMISMATCH;
  followFont(font);
  notify(dispidFont);
  return S_OK;
}

void CenteloXpSB::followFont(FontObject* font) {
  // Dropping the old connection first keeps it to one, even when the same object is followed
  // again, as loadValues does with ownFont_. Without this, each call would add another update per
  // change.
  if (font_) disconnect(font_, nullptr, this, nullptr);
  font_ = font;
  connect(font, &FontObject::changed, this, [this] {
    if (font_) Label1->setFont(font_->font());
  });
  // The signal reports later changes only, so the font the object has now must be applied here.
  Label1->setFont(font->font());
}

FontObject* CenteloXpSB::fontObject() {
  if (!font_) {  // the object the label followed is gone; it keeps the font it showed
    // The order matters: followFont puts the object's font on the label, so ownFont_ must take
    // over the label's font first or an older one would come back.
    ownFont_->setFont(Label1->font());
    followFont(ownFont_);
  }
  return font_;
}

// Serves as the default for Font in both loadValues and storedValues, so loading and saving
// measure against the same font.
QFont CenteloXpSB::ambientFont() const {
  return site() ? site()->ambientFont() : QApplication::font();
}

// Caption, font and background are not touched: a new control keeps what the constructor gave it,
// while a loaded one without a stored caption gets " StatusBar".
Status CenteloXpSB::initNew() noexcept {
  BackColor = ForeColor = 0;
  Enabled = false;
  BackStyle = BorderStyle = Alignment = 0;
  Image = int16(0);
  return S_OK;
}

// Reads the stored values in their order; the first that does not convert ends the load, and
// the values read before it stay applied.
Status CenteloXpSB::loadValues(const PropertyBag& bag) {
  QVariant value;
  auto read = [&](const char* name, const QVariant& defaultValue) {
    // The variable is shared by all the reads. Without this reset, a name that the bag leaves
    // unanswered would take over the value of the name before it.
    value = defaultValue;
    bag.read(QLatin1String(name), &value);
  };
  Status status = S_OK;
  read("BackColor", 0);
  if ((status = toI4(value, &BackColor)) != S_OK) return status;
  read("ForeColor", 0);
  if ((status = toI4(value, &ForeColor)) != S_OK) return status;
  read("Enabled", false);
  if ((status = toBool(value, &Enabled)) != S_OK) return status;
  read("BackStyle", int16(0));
  if ((status = toI2(value, &BackStyle)) != S_OK) return status;
  read("BorderStyle", int16(0));
  if ((status = toI2(value, &BorderStyle)) != S_OK) return status;

  read("Caption", QStringLiteral(" StatusBar"));
  QString caption;
  if ((status = toText(value, &caption)) != S_OK) return status;
  // No space is added here, unlike in put, because storedValues saves the label's text with its
  // space. Adding one would lengthen the caption with every save and load.
  Label1->setText(caption);

  read("Alignment", int16(0));
  if ((status = toI2(value, &Alignment)) != S_OK) return status;

  read("ImageVisible", QImage());
  // An empty value is accepted and becomes a null image, for which paintEvent draws nothing; a
  // value of another type ends the load.
  if (value.isValid() && value.metaType().id() != QMetaType::QImage) return DISP_E_TYPEMISMATCH;
  background_ = value.value<QImage>();
  update();

  // The default is a plain font while the bag may hold a font object, so both forms are accepted.
  // Either way the font is copied into ownFont_, and an object the host assigned earlier is no
  // longer followed.
  read("Font", ambientFont());
  if (FontObject* font = FontObject::from(value)) {
    ownFont_->setFont(font->font());
  } else if (value.metaType().id() == QMetaType::QFont) {
    ownFont_->setFont(value.value<QFont>());
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  followFont(ownFont_);

  read("Image", int16(0));
  Image = value;
  return S_OK;
}

std::vector<CenteloXpSB::StoredValue> CenteloXpSB::storedValues() const {
  // Each entry holds the name, the current value and the default. Names and defaults must match
  // those in loadValues, or a value left out for equalling its default would come back as
  // something else.
  return {
      {"BackColor", BackColor, 0},
      {"ForeColor", ForeColor, 0},
      {"Enabled", Enabled, false},
      {"BackStyle", int16(BackStyle), int16(0)},
      {"BorderStyle", int16(BorderStyle), int16(0)},
      {"Caption", Label1->text(), QStringLiteral(" StatusBar")},
      {"Alignment", int16(Alignment), int16(0)},
      {"ImageVisible", background_, QImage()},
      {"Font", Label1->font(), ambientFont()},
      {"Image", Image, int16(0)},
  };
}
