#include "app/core/frmlogin.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/cashbook/frmprincipal.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/credenciais.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmlogin.h"

using ModfuncBasicas::janelanotopo;

frmlogin::frmlogin() : ui(std::make_unique<Ui::frmlogin>()) {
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
  connect(ui->cmdentrar, &QPushButton::clicked, this, &frmlogin::cmdentrar_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmlogin::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmlogin::~frmlogin() = default;

void frmlogin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient fundo(0, 0, 0, height());
  fundo.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
  fundo.setColorAt(1, QColor(0x0b, 0x2a, 0x63));
  painter.fillRect(rect(), fundo);
}

void frmlogin::formLoad() {
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kArquivoDados,
                               configuracoes::senhaBancoDeDados());
  });
  skipOnError([this] { janelanotopo(this, QStringLiteral("ativo")); });
  QString exigirlogin;
  const bool lido = skipOnError([&] {
    ado::Recordset rs = conexao->query(QStringLiteral("SELECT * FROM login_inicia"));
    rs.moveLast();
    rs.moveFirst();
    exigirlogin = rs.text(QStringLiteral("exigirlogin"));
  });
  if (lido && exigirlogin == QStringLiteral("0")) {
    hide();
    iniciarSoftware();
    return;
  }
  forms::showModeless(this);
}

void frmlogin::iniciarSoftware() {
  hide();
  forms::showModeless(&forms::shared<frmprincipal>());
}

void frmlogin::cmdentrar_Click() {
  janelanotopo(this, QStringLiteral("desativo"));

  bool semUsuarios = false;
  skipOnError([&] {
    const ado::Recordset rs = conexao->query(QStringLiteral("SELECT * FROM login"));
    semUsuarios = rs.bof() && rs.eof();
  });
  if (semUsuarios) {
    MsgBox(QStringLiteral("Não há nenhum usuário cadastrado, o software será iniciado para "
                          "adicionar um usuário clique no menu principal, gerenciador de login e "
                          "depois em configurar usuários."),
           vbExclamation, QStringLiteral("Login"));
    iniciarSoftware();
    janelanotopo(this, QStringLiteral("ativo"));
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
    // Nothing shows the password again; it does not stay in a hidden window.
    ui->txtsenha->clear();
    iniciarSoftware();
  } else {
    MsgBox(invalido, vbCritical, QStringLiteral("Login"));
  }
  janelanotopo(this, QStringLiteral("ativo"));
}

void frmlogin::cmdcancelar_Click() { forms::unload(this); }

void frmlogin::formUnload() {
  forms::unloadAllNewestFirst();
  forms::endProgram();
}

void sairDoPrograma() {
  if (frmlogin* login = forms::loadedInstance<frmlogin>()) {
    forms::unload(login);
  } else {
    forms::unloadAllNewestFirst();
    forms::endProgram();
  }
}
