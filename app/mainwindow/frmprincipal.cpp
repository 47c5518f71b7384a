#include "app/mainwindow/frmprincipal.h"

#include <QResizeEvent>
#include <stdexcept>

#include "app/cashbook/modgeral.h"
#include "app/core/config.h"
#include "app/core/frmlogin.h"
#include "app/core/listfailures.h"
#include "app/core/logindata.h"
#include "app/core/mainwindowlink.h"
#include "app/registers/openlists.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/controls/commondialog.h"
#include "platform/hosting/controlsite.h"
#include "platform/locale.h"
#include "platform/numbers.h"
#include "platform/steps.h"
#include "platform/units.h"
#include "ui_frmprincipal.h"

namespace {

// The controls of both tabs sit on the tab strip's pages, which begin under the tab headers.
// The layout measures their tops from the strip's own top edge, and the window definition
// places them with the headers taken as 390 twips high.
constexpr int kTabHeaderTwips = 390;

// A font size beyond this is a broken setting, not a size anyone reads.
constexpr double kLargestFontSize = 200;

// A setting that cannot be applied.
class InvalidSetting : public std::runtime_error {
 public:
  explicit InvalidSetting(const QString& key)
      : std::runtime_error(
            QStringLiteral("Valor inválido na configuração %1").arg(key).toStdString()) {}
};

// Layout steps, in twips. A width or height that would be negative is not applied: the
// control keeps its size and the layout goes on with its next step.
void setWidthTw(QWidget* control, int twips) {
  if (twips >= 0) control->resize(units::twipsToPixels(twips), control->height());
}
void setHeightTw(QWidget* control, int twips) {
  if (twips >= 0) control->resize(control->width(), units::twipsToPixels(twips));
}
int widthTw(const QWidget* control) { return units::pixelsToTwips(control->width()); }
int leftTw(const QWidget* control) { return units::pixelsToTwips(control->x()); }
void setLeftTw(QWidget* control, int twips) {
  control->move(units::twipsToPixels(twips), control->y());
}
// Tops of the tab strip's controls, measured from the strip's top edge.
int topOnStrip(const QWidget* control) {
  return units::pixelsToTwips(control->y()) + kTabHeaderTwips;
}
void setTopOnStrip(QWidget* control, int twips) {
  control->move(control->x(), units::twipsToPixels(twips - kTabHeaderTwips));
}

// The main window as the core's windows reach it.
class Link : public MainWindowLink {
 public:
  void showMainWindow() override { forms::showModeless(&forms::shared<frmprincipal>()); }
  void showStartWithSession(bool on) override {
    if (frmprincipal* window = forms::loadedInstance<frmprincipal>())
      window->showStartWithSession(on);
  }
  void reloadLists() override {
    modgeral::reloadLists(true);
    reloadOpenRegisterLists();
  }
};

}  // namespace

void installMainWindowLink() {
  static Link link;
  setMainWindowLink(&link);
}

frmprincipal::frmprincipal() : ui(std::make_unique<Ui::frmprincipal>()) {
  ui->setupUi(this);

  // The status bar is the hosted control of the window's definition, docked along the bottom
  // at its own fixed height. Without it (its library not registered) the window works on.
  statusbar_ = hosting::createFromDefinition(this, QStringLiteral("frmprincipal"),
                                             QStringLiteral("statusbar"));
  if (statusbar_) ui->centralLayout->addWidget(statusbar_);

  dialogo_ = new controls::CommonDialog(this);

  connect(ui->xtab, &controls::TabStrip::tabSwitched, this, &frmprincipal::xtab_Switch);
  connectCommands();

  // The definition gives the client area; the menu bar comes on top of it.
  resize(width(), height() + menuBar()->sizeHint().height());
  forms::centerOnScreen(this);
}

frmprincipal::~frmprincipal() = default;

void frmprincipal::formLoad() {
  skipOnError("welcome the user in the status bar", [this] {
    if (!statusbar_) throw std::runtime_error("the status bar could not be made");
    statusbar_->put(QStringLiteral("Caption"), QStringLiteral("Seja bem vindo ao software - ") +
                                                   Locale::longDate(Clock::today()));
  });
  skipOnError("show the login flag", [this] { showLoginAtStartCheck(); });
  // The account box and both lists load as one: a reason that keeps several from loading is
  // said once.
  ListFailureReport report;
  skipOnError("fill the account box", [this] { CarregarBancos(); });
  skipOnError("fill the lists", [this] { CarregarDados(); });
}

void frmprincipal::formActivate() {
  skipOnError("show the login flag", [this] { showLoginAtStartCheck(); });
  skipOnError("apply the display settings", [this] { CarregarConfigSoft(); });
}

// Closing the main window by any means ends the program; closing is never refused.
void frmprincipal::formUnload() { exitProgram(); }

void frmprincipal::showLoginAtStartCheck() {
  bool asks = true;
  skipOnError("read the login flag",
              [&asks] { asks = logindata::loginFlag() == QStringLiteral("1"); });
  ui->mnulogininiciar->setChecked(asks);
}

void frmprincipal::showStartWithSession(bool on) { ui->mnuiniciar->setChecked(on); }

void frmprincipal::CarregarConfigSoft() {
  using config::read;
  if (read(config::Iniciar) == QStringLiteral("1")) ui->mnuiniciar->setChecked(true);

  const std::optional<double> size = numbers::textToNumber(read(config::TamanhoFonte));
  if (!size || !(*size > 0) || *size > kLargestFontSize)
    throw InvalidSetting(QLatin1String(config::TamanhoFonte.name));
  ui->lstpagar->setFontSize(*size);
  ui->lstcaixabanco->setFontSize(*size);

  const QString fontName = read(config::Fontenome);
  ui->lstpagar->setFontName(fontName);
  ui->lstcaixabanco->setFontName(fontName);

  const std::optional<qint32> number = numbers::textToLong(read(config::Corfonte));
  const QColor colour = number ? colors::colorFromNumber(*number) : QColor();
  if (!colour.isValid()) throw InvalidSetting(QLatin1String(config::Corfonte.name));
  ui->lstpagar->setForeColor(colour);
  ui->lstcaixabanco->setForeColor(colour);
}

void frmprincipal::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  AjustarTela();
}

// W and H are the window's width and height with its menu bar, in twips; the frame the
// desktop draws around it is not part of them.
void frmprincipal::AjustarTela() {
  const int W = units::pixelsToTwips(QMainWindow::width());
  const int H = units::pixelsToTwips(QMainWindow::height());

  setWidthTw(ui->xtab, W);
  setHeightTw(ui->xtab, H - 1425);

  setWidthTw(ui->lstpagar, W - 305);
  setWidthTw(ui->pictoppagar, widthTw(ui->lstpagar));
  setWidthTw(ui->lblpagarest, widthTw(ui->lstpagar));

  setTopOnStrip(ui->cmdadicionard, H - 2280);
  setTopOnStrip(ui->cmdalterard, topOnStrip(ui->cmdadicionard));
  setTopOnStrip(ui->cmdremoverd, topOnStrip(ui->cmdadicionard));
  setTopOnStrip(ui->cmdconfigsoft, topOnStrip(ui->cmdadicionard));

  setHeightTw(ui->lstpagar, H - 3345);

  setTopOnStrip(ui->lblpagarest, H - 2570);

  setHeightTw(ui->lstcaixabanco, H - 3400);
  setWidthTw(ui->lstcaixabanco, W - 7905);
  setWidthTw(ui->lblbanco, widthTw(ui->lstcaixabanco));

  setLeftTw(ui->cmdadicionarb, leftTw(ui->lstcaixabanco));
  setLeftTw(ui->cmdalterarb, leftTw(ui->lstcaixabanco) + 1500);
  setLeftTw(ui->cmdremoverb, leftTw(ui->cmdalterarb) + 1500);

  setTopOnStrip(ui->cmdadicionarb, topOnStrip(ui->cmdadicionard) - 250);
  setTopOnStrip(ui->cmdalterarb, topOnStrip(ui->cmdadicionarb));
  setTopOnStrip(ui->cmdremoverb, topOnStrip(ui->cmdadicionarb));
}

// Coming back to the cash book refills the account box; the entries list is not reloaded.
void frmprincipal::xtab_Switch() {
  if (ui->xtab->activeTab() == 0)
    skipOnError("refill the account box", [this] { CarregarBancos(); });
}
