/*
 * Takes the program from start to its main window, with a login in between unless the stored flag
 * is "0", and ends the program when this window is unloaded. formLoad opens the data file before
 * it reads the flag, because the flag is stored in that file. Both routes finish in
 * showMainWindow, which hides the window instead of unloading it, since formUnload ends the
 * program.
 */
#include "app/core/frmlogin.h"

#include "app/core/ModfuncBasicas.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/logindata.h"
#include "app/core/loginwindow.h"
#include "app/core/mainwindowlink.h"
#include "platform/steps.h"
#include "ui_frmlogin.h"

using ModfuncBasicas::janelanotopo;

frmlogin::frmlogin() : ui(std::make_unique<Ui::frmlogin>()) {
  ui->setupUi(this);
  loginwindow::setUpLoginWindow(this, ui->lbltitulo, ui->txtusuario, ui->txtsenha);
  connect(ui->cmdentrar, &QPushButton::clicked, this, &frmlogin::cmdentrar_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmlogin::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmlogin::~frmlogin() = default;

void frmlogin::paintEvent(QPaintEvent*) { loginwindow::paintBackground(this); }

void frmlogin::formLoad() {
  skipOnError("open the data file", database::reopen);
  skipOnError("keep the login window on top",
              [this] { janelanotopo(this, QStringLiteral("ativo")); });
  QString flag;
  const bool read = skipOnError("read the login flag", [&] { flag = logindata::loginFlag(); });
  // A failed read leaves `read` false, so the login is asked for; only a stored "0" that was
  // really read skips it.
  if (read && flag == QStringLiteral("0")) {
    hide();
    showMainWindow();
    return;
  }
  forms::showModeless(this);
}

void frmlogin::showMainWindow() {
  hide();
  mainWindowLink().showMainWindow();
}

void frmlogin::cmdentrar_Click() {
  janelanotopo(this, QStringLiteral("desativo"));
  switch (credentials::attemptLogin(ui->txtusuario->text(), ui->txtsenha->text())) {
    case credentials::LoginAttempt::NoUsers:
      showMainWindow();
      break;
    case credentials::LoginAttempt::Accepted:
      // Nothing shows the password again; it does not stay in a hidden window.
      ui->txtsenha->clear();
      showMainWindow();
      break;
    // Neither result touches the boxes here, so the user can correct what was typed and try again.
    case credentials::LoginAttempt::Refused:
    case credentials::LoginAttempt::DataFileUnreachable:
      break;
  }
  janelanotopo(this, QStringLiteral("ativo"));
}

void frmlogin::cmdcancelar_Click() { forms::unload(this); }

void frmlogin::formUnload() {
  forms::unloadAllNewestFirst();
  forms::endProgram();
}

void exitProgram() {
  // Unloading the login window runs its formUnload, which takes the same two steps as the other
  // branch.
  if (frmlogin* login = forms::loadedInstance<frmlogin>()) {
    forms::unload(login);
  } else {
    forms::unloadAllNewestFirst();
    forms::endProgram();
  }
}
