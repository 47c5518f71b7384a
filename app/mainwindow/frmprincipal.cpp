#include "app/mainwindow/frmprincipal.h"

#include <QResizeEvent>
#include <stdexcept>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/frmlogin.h"
#include "app/core/mainwindowlink.h"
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
};

}  // namespace

void installMainWindowLink() {
  static Link link;
  setMainWindowLink(&link);
}

frmprincipal::frmprincipal() : ui(std::make_unique<Ui::frmprincipal>()) {
  ui->setupUi(this);

  tbrbarra = ui->tbrbarra;
  xtab = ui->xtab;
  pictoppagar = ui->pictoppagar;
  cbofiltrop = ui->cbofiltrop;
  cbobanco = ui->cbobanco;
  lstpagar = ui->lstpagar;
  lblpagarest = ui->lblpagarest;
  cmdadicionard = ui->cmdadicionard;
  cmdalterard = ui->cmdalterard;
  cmdremoverd = ui->cmdremoverd;
  cmdconfigsoft = ui->cmdconfigsoft;
  lblbanco = ui->lblbanco;
  lstcaixabanco = ui->lstcaixabanco;
  cmdadicionarb = ui->cmdadicionarb;
  cmdalterarb = ui->cmdalterarb;
  cmdremoverb = ui->cmdremoverb;

  mnuprincipal = ui->mnuprincipal;
  mnuclientes = ui->mnuclientes;
  mnufornecedores = ui->mnufornecedores;
  mnucompromissos = ui->mnucompromissos;
  mnugenlogin = ui->mnugenlogin;
  mnulogininiciar = ui->mnulogininiciar;
  mnuconflogin = ui->mnuconflogin;
  mnubloquearsoft = ui->mnubloquearsoft;
  mnucaddespesas = ui->mnucaddespesas;
  mnucadbancos = ui->mnucadbancos;
  mnusair = ui->mnusair;
  mnuexibir = ui->mnuexibir;
  mnuiniciar = ui->mnuiniciar;
  mnuconfigsoft = ui->mnuconfigsoft;
  mnuvisaogeral = ui->mnuvisaogeral;
  mnudiapagar = ui->mnudiapagar;
  mnumespagar = ui->mnumespagar;
  mnuanualpagar = ui->mnuanualpagar;
  mnugastoslucros = ui->mnugastoslucros;
  mnuviscontmespagar = ui->mnuviscontmespagar;
  mnurelatorios = ui->mnurelatorios;
  mnurettesmo = ui->mnurettesmo;
  mnuretcompromisso = ui->mnuretcompromisso;
  mnuretcompgeral = ui->mnuretcompgeral;
  mnucompdia = ui->mnucompdia;
  mnucompmes = ui->mnucompmes;
  mnuretcliente = ui->mnuretcliente;
  mnuretfornecedor = ui->mnuretfornecedor;
  mnubackup = ui->mnubackup;
  mnurealizarbak = ui->mnurealizarbak;
  mnurestbak = ui->mnurestbak;
  mnuferramentas = ui->mnuferramentas;
  mnuemrede = ui->mnuemrede;
  mnucal = ui->mnucal;
  mnunotepad = ui->mnunotepad;
  mnucalc = ui->mnucalc;
  mnujurosdesc = ui->mnujurosdesc;
  mnujurosparcelas = ui->mnujurosparcelas;
  mnusobre = ui->mnusobre;
  mnusoftware = ui->mnusoftware;
  mnumanual = ui->mnumanual;
  mnusuporte = ui->mnusuporte;
  mnucontato = ui->mnucontato;
  mnuqvanto = ui->mnuqvanto;

  // The status bar is the hosted control of the window's definition, docked along the bottom
  // at its own fixed height. Without it (its library not registered) the window works on.
  statusbar = hosting::createFromDefinition(this, QStringLiteral("frmprincipal"),
                                            QStringLiteral("statusbar"));
  if (statusbar) ui->centralLayout->addWidget(statusbar);

  dialogo = new controls::CommonDialog(this);

  connect(xtab, &controls::TabStrip::tabSwitched, this, &frmprincipal::xtab_Switch);
  connectCommands();

  // The definition gives the client area; the menu bar comes on top of it.
  resize(width(), height() + menuBar()->sizeHint().height());
  forms::centerOnScreen(this);
}

frmprincipal::~frmprincipal() = default;

void frmprincipal::formLoad() {
  skipOnError([this] {
    if (!statusbar) throw std::runtime_error("statusbar");
    statusbar->put(QStringLiteral("Caption"), QStringLiteral("Seja bem vindo ao software - ") +
                                                  Locale::longDate(Clock::today()));
  });
  skipOnError([this] { showLoginAtStartCheck(); });
  skipOnError([this] { CarregarBancos(); });
  skipOnError([this] { CarregarDados(); });
}

void frmprincipal::formActivate() {
  skipOnError([this] { showLoginAtStartCheck(); });
  skipOnError([this] { CarregarConfigSoft(); });
}

// Closing the main window by any means ends the program; closing is never refused.
void frmprincipal::formUnload() { exitProgram(); }

void frmprincipal::showLoginAtStartCheck() {
  bool exigir = true;
  skipOnError([&exigir] {
    if (!conexao) throw std::runtime_error("conexao");
    ado::Recordset rslogin = conexao->query(QStringLiteral("SELECT * FROM login_inicia"));
    rslogin.moveLast();
    rslogin.moveFirst();
    exigir = rslogin.text(QStringLiteral("exigirlogin")) == QStringLiteral("1");
  });
  mnulogininiciar->setChecked(exigir);
}

void frmprincipal::showStartWithSession(bool on) { mnuiniciar->setChecked(on); }

void frmprincipal::CarregarConfigSoft() {
  using config::read;
  if (read(config::Iniciar) == QStringLiteral("1")) mnuiniciar->setChecked(true);

  const std::optional<double> tamanho = numbers::textToNumber(read(config::TamanhoFonte));
  if (!tamanho || !(*tamanho > 0) || *tamanho > kLargestFontSize)
    throw InvalidSetting(QLatin1String(config::TamanhoFonte.name));
  lstpagar->setFontSize(*tamanho);
  lstcaixabanco->setFontSize(*tamanho);

  const QString nome = read(config::Fontenome);
  lstpagar->setFontName(nome);
  lstcaixabanco->setFontName(nome);

  const std::optional<qint32> numero = numbers::textToLong(read(config::Corfonte));
  const QColor cor = numero ? colors::colorFromNumber(*numero) : QColor();
  if (!cor.isValid()) throw InvalidSetting(QLatin1String(config::Corfonte.name));
  lstpagar->setForeColor(cor);
  lstcaixabanco->setForeColor(cor);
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

  setWidthTw(xtab, W);
  setHeightTw(xtab, H - 1425);

  setWidthTw(lstpagar, W - 305);
  setWidthTw(pictoppagar, widthTw(lstpagar));
  setWidthTw(lblpagarest, widthTw(lstpagar));

  setTopOnStrip(cmdadicionard, H - 2280);
  setTopOnStrip(cmdalterard, topOnStrip(cmdadicionard));
  setTopOnStrip(cmdremoverd, topOnStrip(cmdadicionard));
  setTopOnStrip(cmdconfigsoft, topOnStrip(cmdadicionard));

  setHeightTw(lstpagar, H - 3345);

  setTopOnStrip(lblpagarest, H - 2570);

  setHeightTw(lstcaixabanco, H - 3400);
  setWidthTw(lstcaixabanco, W - 7905);
  setWidthTw(lblbanco, widthTw(lstcaixabanco));

  setLeftTw(cmdadicionarb, leftTw(lstcaixabanco));
  setLeftTw(cmdalterarb, leftTw(lstcaixabanco) + 1500);
  setLeftTw(cmdremoverb, leftTw(cmdalterarb) + 1500);

  setTopOnStrip(cmdadicionarb, topOnStrip(cmdadicionard) - 250);
  setTopOnStrip(cmdalterarb, topOnStrip(cmdadicionarb));
  setTopOnStrip(cmdremoverb, topOnStrip(cmdadicionarb));
}

// Coming back to the cash book refills the account box; the entries list is not reloaded.
void frmprincipal::xtab_Switch() {
  if (xtab->activeTab() == 0) skipOnError([this] { CarregarBancos(); });
}
