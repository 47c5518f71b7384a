#include "app/core/frmloginsoft.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <utility>

#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/credenciais.h"
#include "app/core/frmlogin.h"
#include "platform/msgbox.h"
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
  forms::showModeless(&forms::shared<frmloginsoft>());
}

frmloginsoft::frmloginsoft() : ui(std::make_unique<Ui::frmloginsoft>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/tesmarin.svg")));
  QFont titulo = ui->lbltitulo->font();
  titulo.setPointSizeF(14.25);
  ui->lbltitulo->setFont(titulo);

  forms::maskPassword(ui->txtsenha, QLatin1Char('#'));
  for (QLineEdit* caixa : {ui->txtusuario, ui->txtsenha}) {
    forms::focusColours(caixa, forms::focusYellow(), Qt::white);
    forms::enterMovesFocus(caixa);
  }
  connect(ui->cmdentrar, &QPushButton::clicked, this, &frmloginsoft::cmdentrar_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmloginsoft::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmloginsoft::~frmloginsoft() = default;

void frmloginsoft::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient fundo(0, 0, 0, height());
  fundo.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
  fundo.setColorAt(1, QColor(0x0b, 0x2a, 0x63));
  painter.fillRect(rect(), fundo);
}

void frmloginsoft::showEvent(QShowEvent* event) {
  // Each showing starts with an empty password box; the name box keeps the last name.
  ui->txtsenha->clear();
  QWidget::showEvent(event);
}

void frmloginsoft::formLoad() {
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kArquivoDados,
                               configuracoes::senhaBancoDeDados());
  });
}

void frmloginsoft::formUnload() {
  // Closed by the user: the program ends, as with "Cancelar".
  if (!unloadingAfterUnlock_) sairDoPrograma();
}

void frmloginsoft::cmdentrar_Click() {
  janelanotopo(this, QStringLiteral("desativo"));

  bool semUsuarios = false;
  skipOnError([&] {
    const ado::Recordset rs = conexao->query(QStringLiteral("SELECT codigo FROM login LIMIT 1"));
    semUsuarios = rs.bof() && rs.eof();
  });
  if (semUsuarios) {
    MsgBox(QStringLiteral("Não há nenhum usuário cadastrado, o software será iniciado para "
                          "adicionar um usuário clique no menu principal, gerenciador de login e "
                          "depois em configurar usuários."),
           vbExclamation, QStringLiteral("Login"));
    ui->txtsenha->clear();
    QWidget* active = showHiddenWindows();
    unloadingAfterUnlock_ = true;
    forms::unload(this);
    if (active) forms::showModeless(active);
    return;
  }

  const QString nome = ui->txtusuario->text();
  const QString senha = ui->txtsenha->text();
  if (nome.isEmpty() || senha.isEmpty()) {
    MsgBox(QStringLiteral("Digite o nome de usuário e ou a senha!"), vbExclamation,
           QStringLiteral("Login"));
    janelanotopo(this, QStringLiteral("ativo"));
    return;
  }

  const QString invalido =
      QStringLiteral("Usuário e ou senha inválido, por favor verifique os dados digitados!");
  if (credenciais::telaCaracteres(senha, nome)) {
    MsgBox(invalido, vbCritical, QStringLiteral("Login"));
    janelanotopo(this, QStringLiteral("ativo"));
    return;
  }

  if (credenciais::verificarCredenciais(nome, senha)) {
    ui->txtsenha->clear();
    QWidget* active = showHiddenWindows();
    hide();
    if (active) forms::showModeless(active);
  } else {
    MsgBox(invalido, vbCritical, QStringLiteral("Login"));
  }
  janelanotopo(this, QStringLiteral("ativo"));
}

void frmloginsoft::cmdcancelar_Click() { sairDoPrograma(); }
