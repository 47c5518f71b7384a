/*
 * Builds a fixed-size about dialog in code and answers its links and buttons. The constructor
 * creates and places the parts, with stand-by texts in some labels, then calls formLoad to fill in
 * the library's own texts and icon, and centers the finished box. A click on a link hands the
 * label's text to the shell as the address. The information button looks up a program through
 * GetKeyValue, first as a full path and then as a folder, and ends in a message box if nothing can
 * be started.
 */
#include "controls/calendar/frmabout.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "controls/calendar/calendarmath.h"
#include "controls/calendar/maker.h"
#include "controls/calendar/pictures.h"
#include "platform/colors.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace {

// 0x80000002 is too large for a signed 32-bit number, so the cast wraps it to -2147483646;
// rootName casts it back before comparing.
constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(0x80000002);
// An exclusive limit: a value of 1023 bytes is accepted and one of 1024 is refused.
constexpr int kValueBufferBytes = 1024;

// The store's name of a root key handle; empty for a handle that names no root.
QString rootName(std::int32_t root) {
  // The case labels are unsigned, so the handle must be unsigned too; a negative number would
  // match none of them and every root would come out empty.
  switch (static_cast<std::uint32_t>(root)) {
    case 0x80000000: return QStringLiteral("HKEY_CLASSES_ROOT");
    case 0x80000001: return QStringLiteral("HKEY_CURRENT_USER");
    case 0x80000002: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case 0x80000003: return QStringLiteral("HKEY_USERS");
    case 0x80000005: return QStringLiteral("HKEY_CURRENT_CONFIG");
    default: return QString();
  }
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* part = new QLabel(text, parent);
  part->setObjectName(QLatin1String(name));
  // Plain text keeps Qt from detecting markup, so a text with tags in it is shown letter for
  // letter.
  part->setTextFormat(Qt::PlainText);
  part->setGeometry(geometry);
  return part;
}

// A label that opens its address when clicked, with the busy pointer while the desktop starts
// the program for it; an address that cannot be opened is passed over in silence.
class LinkLabel final : public QLabel {
 public:
  LinkLabel(QWidget* parent, std::function<void(const QString&)> open)
      : QLabel(parent), open_(std::move(open)) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colors::colorFromNumber(0x00FF0000));
    setPalette(palette);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The label that took the press also gets the release, even with the pointer elsewhere. The
    // position test therefore lets the user cancel a click by dragging off the label before
    // letting go.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
      return;
    // Override cursors form a stack, so this call needs exactly one restore after open_ returns;
    // an early return between the two would leave the busy pointer on the whole application.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The text is read at click time, which is why the constructor may set it after making the
    // link. The text shown and the address opened are one and the same string.
    open_(text());
    QApplication::restoreOverrideCursor();
  }

 private:
  std::function<void(const QString&)> open_;
};

}  // namespace

frmAbout::frmAbout() {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Only the first word of the title; formLoad appends a space and the library's title, so it must
  // run once per box.
  setWindowTitle(QStringLiteral("About"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);
  // At 15 twips to the pixel, 5730 / 15 = 382 and 4035 / 15 = 269.
  setFixedSize(382, 269);  // 5730 x 4035 twips

  Picture1 = label(this, "Picture1", QString(), QRect(8, 8, 57, 162));
  Picture1->setPixmap(QPixmap::fromImage(dialune::aboutSidePicture()));
  // The icon's parent is the side picture, so its position counts from there: 8 + 12 puts it 20
  // pixels from the box's left edge.
  imgIcon = label(Picture1, "imgIcon", QString(), QRect(12, 12, 32, 32));

  lblTitle = label(this, "lblTitle", QStringLiteral("ActiveX Control Title"),
                   QRect(80, 10, 294, 20));
  QFont bold = tahoma;
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblVersion = label(this, "lblVersion", QStringLiteral("Version"), QRect(80, 32, 294, 16));
  lblCopyright = label(this, "lblCopyright", QString(), QRect(80, 54, 294, 16));
  lblTradeMark = label(this, "lblTradeMark", QString(), QRect(80, 72, 294, 16));
  Label2 = label(this, "Label2", QString::fromUtf8(dialune::kInvitation), QRect(80, 100, 294, 16));

  Label1[0] = label(this, "Label1(0)", QStringLiteral("Web:"), QRect(80, 120, 44, 16));
  Label1[1] = label(this, "Label1(1)", QStringLiteral("E-mail:"), QRect(80, 138, 44, 16));
  for (int index : {0, 1}) {
    // The web address opens in the browser, the e-mail address as a new message.
    auto* link = new LinkLabel(this, [index](const QString& address) {
      // The index is captured by value because the click comes long after the loop variable is
      // gone.
      if (index == 0)
        shell::openWebPage(address);
      else
        shell::openMailAddress(address);
    });
    link->setObjectName(QStringLiteral("lblLink(%1)").arg(index));
    link->setGeometry(126, index == 0 ? 120 : 138, 248, 16);
    lblLink[index] = link;
  }
  lblLink[0]->setText(QString::fromUtf8(dialune::kWebAddress));
  lblLink[1]->setText(QString::fromUtf8(dialune::kMailAddress));

  // The etched rule: a grey line with a white one just below it.
  for (int index : {1, 0}) {
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    line->setGeometry(8, index == 1 ? 180 : 181, 366, 1);
    // A plain child widget does not paint its palette's window color by itself; without this the
    // two lines would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window,
                     colors::colorFromNumber(index == 1 ? 0x00808080 : 0x00FFFFFF));
    line->setPalette(palette);
    Line1[index] = line;
  }

  Label3 = label(this, "Label3", QString::fromUtf8(dialune::kLegalNotice), QRect(8, 190, 270, 70));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(290, 192, 84, 26);
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(QStringLiteral("System &Info..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo->setGeometry(290, 226, 84, 26);
  // Push buttons in a dialog are auto-default unless told otherwise. With that off, Enter still
  // means OK while this button has the focus.
  cmdSysInfo->setAutoDefault(false);
  // Esc and the close box end the box as cmdOK does (QDialog's reject).
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

  // This must follow the creation of the parts, since formLoad uses their pointers.
  formLoad();
  forms::centerOnScreen(this);
}

void frmAbout::formLoad() {
  setWindowTitle(windowTitle() + QLatin1Char(' ') + QString::fromUtf8(dialune::kTitle));
  imgIcon->setPixmap(QPixmap::fromImage(dialune::libraryIcon()));
  lblVersion->setText(dialune::versionLine(dialune::kVersionMajor, dialune::kVersionMinor,
                                           dialune::kVersionRevision));
  lblTitle->setText(QString::fromUtf8(dialune::kTitle));
  lblCopyright->setText(QString::fromUtf8(dialune::kCopyright));
  lblTradeMark->setText(QString::fromUtf8(dialune::kTrademark));
}

// The tool's full path, or a folder that holds MSINFO32.EXE; the program is started directly,
// with no command interpreter and no waiting.
void frmAbout::StartSysInfo() {
  // An empty path after the lookups means that no tool was found. If the folder is registered but
  // the file is not in it, the path stays empty as well.
  QString path;
  if (!GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                   QStringLiteral("PATH"), path)) {
    QString folder;
    if (GetKeyValue(kLocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), folder) &&
        QFileInfo(folder + QStringLiteral("/MSINFO32.EXE")).isFile())
      path = folder + QStringLiteral("/MSINFO32.EXE");
  }
  if (path.isEmpty() || !shell::startProgram(path))
    msgbox::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                   msgbox::vbOKOnly, QString::fromUtf8(dialune::kTitle));
}

bool frmAbout::GetKeyValue(std::int32_t root, const QString& keyPath, const QString& valueName,
                           QString& result) {
  // Clearing first means that each early return below leaves the result empty, as StartSysInfo
  // relies on.
  result.clear();
  const QString rootKey = rootName(root);
  if (rootKey.isEmpty()) return false;
  const registry::Store store;  // only read
  QString value;
  if (!store.read(rootKey + QLatin1Char('\\') + keyPath, valueName, &value)) return false;
  // The size is taken in UTF-8 bytes, not characters, and before the trailing NUL goes: 1023 plain
  // letters and a NUL make 1024 bytes and are refused.
  if (value.toUtf8().size() >= kValueBufferBytes) return false;
  if (value.endsWith(QChar(u'\0'))) value.chop(1);
  result = value;
  return true;
}
