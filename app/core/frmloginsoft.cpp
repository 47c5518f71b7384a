#include "app/core/frmloginsoft.h"

#include <QApplication>
#include <QPointer>
#include <utility>

#include "app/core/ModfuncBasicas.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/frmlogin.h"
#include "app/core/loginwindow.h"
#include "platform/steps.h"
#include "ui_frmloginsoft.h"

using ModfuncBasicas::janelanotopo;

namespace {

// The windows the lock hid, in the order it found them, and the one that was active. A window
// destroyed while the program was locked is passed over.
struct HiddenWindows {
  QList<QPointer<QWidget>> windows;
  QPointer<QWidget> active;
};

HiddenWindows& hiddenWindows() {
  static HiddenWindows hidden;
  return hidden;
}

// Windows of the program as a user sees them: not menus, tooltips or the like.
bool isProgramWindow(const QWidget* widget) {
  switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SplashScreen:
      return false;
    default:
      return true;
  }
}

// Shows the hidden windows again and forgets them; returns the one that was active.
QWidget* showHiddenWindows() {
  HiddenWindows& hidden = hiddenWindows();
  const QList<QPointer<QWidget>> windows = std::exchange(hidden.windows, {});
  QWidget* active = std::exchange(hidden.active, nullptr);
  for (const QPointer<QWidget>& window : windows)
    if (window) window->show();
  return active;
}

}  // namespace

void lockProgram() {
  const QWidget* lock = forms::loadedInstance<frmloginsoft>();
  HiddenWindows& hidden = hiddenWindows();
  QWidget* active = QApplication::activeWindow();
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (window == lock || !window->isVisible() || !isProgramWindow(window)) continue;
    hidden.windows.append(window);
    if (window == active) hidden.active = window;
    window->hide();
  }
  // Only the data file the settings name now may unlock the program, whatever happens to them
  // or to the file meanwhile: a file that does not open keeps it locked.
  database::pinDataFile(database::dataFilePath());
  forms::showModeless(&forms::shared<frmloginsoft>());
}

frmloginsoft::frmloginsoft() : ui(std::make_unique<Ui::frmloginsoft>()) {
  ui->setupUi(this);
  loginwindow::setUpLoginWindow(this, ui->lbltitulo, ui->txtusuario, ui->txtsenha);
  connect(ui->cmdentrar, &QPushButton::clicked, this, &frmloginsoft::cmdentrar_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmloginsoft::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmloginsoft::~frmloginsoft() = default;

void frmloginsoft::paintEvent(QPaintEvent*) { loginwindow::paintBackground(this); }

void frmloginsoft::showEvent(QShowEvent* event) {
  // Each showing starts with an empty password box; the name box keeps the last name.
  ui->txtsenha->clear();
  QWidget::showEvent(event);
}

void frmloginsoft::formLoad() {
  skipOnError("open the data file", database::reopen);
}

void frmloginsoft::formUnload() {
  // Closed by the user: the program ends, as with "Cancelar".
  if (!unloadingAfterUnlock_) exitProgram();
}

void frmloginsoft::cmdentrar_Click() {
  janelanotopo(this, QStringLiteral("desativo"));
  const credentials::LoginAttempt attempt =
      credentials::attemptLogin(ui->txtusuario->text(), ui->txtsenha->text());
  if (attempt == credentials::LoginAttempt::NoUsers) {
    // Nothing left to unlock with: the lock screen goes, and the program runs on.
    database::unpinDataFile();
    ui->txtsenha->clear();
    QWidget* active = showHiddenWindows();
    unloadingAfterUnlock_ = true;
    forms::unload(this);
    if (active) forms::showModeless(active);
    return;
  }
  if (attempt == credentials::LoginAttempt::Accepted) {
    database::unpinDataFile();
    ui->txtsenha->clear();
    QWidget* active = showHiddenWindows();
    hide();
    if (active) forms::showModeless(active);
  }
  janelanotopo(this, QStringLiteral("ativo"));
}

void frmloginsoft::cmdcancelar_Click() { exitProgram(); }
