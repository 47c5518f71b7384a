#include "app/core/frmgerenciarlogin.h"

#include <QSignalBlocker>

#include "app/core/appearance.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/configuracoes.h"
#include "app/core/credenciais.h"
#include "app/core/loginwindow.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmgerenciarlogin.h"

namespace {

const QString kTituloLogin = QStringLiteral("Login");
const QString kTituloErro = QStringLiteral("Erro");
const QString kNomeExistente = QStringLiteral(
    "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!");
const QString kCaracteresProibidos =
    QStringLiteral("Os seguintes caractes não são permitidos: '=%-#;");

void conectar() {
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kArquivoDados,
                               configuracoes::senhaBancoDeDados());
  });
}

}  // namespace

frmgerenciarlogin::frmgerenciarlogin() : ui(std::make_unique<Ui::frmgerenciarlogin>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  setWindowIcon(QIcon(QStringLiteral(":/icons/tesmarin.svg")));

  loginwindow::setUpNameAndPassword(ui->txtusuario, ui->txtsenha);
  connect(ui->chkusuario, &QCheckBox::clicked, this, &frmgerenciarlogin::chkusuario_Click);
  connect(ui->lstusuarios, &QListWidget::itemSelectionChanged, this,
          &frmgerenciarlogin::lstusuarios_Click);
  connect(ui->cmdadicionar, &QPushButton::clicked, this, &frmgerenciarlogin::cmdadicionar_Click);
  connect(ui->cdmatualizar, &QPushButton::clicked, this, &frmgerenciarlogin::cdmatualizar_Click);
  connect(ui->cdmremover, &QPushButton::clicked, this, &frmgerenciarlogin::cdmremover_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmgerenciarlogin::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmgerenciarlogin::~frmgerenciarlogin() = default;

void frmgerenciarlogin::paintEvent(QPaintEvent*) {
  appearance::paintPanelBackground(this);
}

void frmgerenciarlogin::formLoad() {
  conectar();
  // Shows the stored flag without writing it back: only the user's click stores it.
  skipOnError([this] {
    ado::Recordset rs = conexao->query(
        QStringLiteral("SELECT exigirlogin FROM login_inicia ORDER BY rowid LIMIT 1"));
    rs.moveFirst();
    if (rs.text(QStringLiteral("exigirlogin")) == QStringLiteral("1"))
      ui->chkusuario->setChecked(true);
  });
  carregarUsuarios();
}

void frmgerenciarlogin::carregarUsuarios() {
  const QSignalBlocker bloqueio(ui->lstusuarios);
  ui->lstusuarios->clear();
  skipOnError([this] {
    const ado::Recordset rs =
        conexao->query(QStringLiteral("SELECT nome FROM login ORDER BY codigo"));
    for (int i = 0; i < rs.recordCount(); ++i)
      ui->lstusuarios->addItem(rs.textAt(i, QStringLiteral("nome")));
  });
}

void frmgerenciarlogin::esquecerUsuario() {
  codigoCarregado_.reset();
  ui->cdmatualizar->setEnabled(false);
}

bool frmgerenciarlogin::nomeEmUso(const QString& nome, qint64 exceto) {
  const ado::Recordset rs = conexao->query(
      QStringLiteral("SELECT codigo FROM login WHERE nome = ?1 COLLATE CASELESS "
                     "AND codigo <> ?2 LIMIT 1"),
      {nome, exceto});
  return !rs.eof();
}

void frmgerenciarlogin::chkusuario_Click(bool marcado) {
  skipOnError([marcado] {
    conexao->execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = ?1 "
                                    "WHERE rowid = (SELECT min(rowid) FROM login_inicia)"),
                     {marcado ? QStringLiteral("1") : QStringLiteral("0")});
  });
}

void frmgerenciarlogin::lstusuarios_Click() {
  const QList<QListWidgetItem*> selecionados = ui->lstusuarios->selectedItems();
  if (selecionados.isEmpty()) return;
  const QString nome = selecionados.first()->text();

  std::optional<qint64> codigo;
  QString nomeArmazenado;
  skipOnError([&] {
    const ado::Recordset rs = conexao->query(
        QStringLiteral("SELECT codigo, nome FROM login WHERE nome = ?1 COLLATE CASELESS "
                       "ORDER BY codigo LIMIT 1"),
        {nome});
    if (rs.eof()) return;
    nomeArmazenado = rs.text(QStringLiteral("nome"));
    codigo = rs.value(QStringLiteral("codigo")).toLongLong();
  });
  ui->txtsenha->clear();
  if (!codigo) {
    // The name has no row any more (renamed, or removed elsewhere): nothing to edit.
    ui->txtcodigo->clear();
    ui->txtusuario->clear();
    esquecerUsuario();
    return;
  }
  ui->txtcodigo->setText(QString::number(*codigo));
  ui->txtusuario->setText(nomeArmazenado);
  codigoCarregado_ = codigo;
  ui->cdmatualizar->setEnabled(true);
}

void frmgerenciarlogin::cmdadicionar_Click() {
  const QString nome = ui->txtusuario->text();
  const QString senha = ui->txtsenha->text();
  if (senha.isEmpty() || nome.isEmpty()) {
    MsgBox(QStringLiteral("O campo nome de usuário e senha não podem estar vazios!"),
           vbExclamation, kTituloLogin);
    return;
  }
  if (credenciais::telaCaracteres(senha, nome)) {
    MsgBox(kCaracteresProibidos, vbCritical, kTituloLogin);
    return;
  }

  const QString armazenada = credenciais::formaArmazenada(senha);
  bool gravado = false;
  skipOnError([&] {
    if (nomeEmUso(nome, -1)) return;
    conexao->insert(QStringLiteral("login"),
                    {{QStringLiteral("nome"), nome}, {QStringLiteral("senha"), armazenada}});
    gravado = true;
  });
  if (!gravado) {
    MsgBox(kNomeExistente, vbExclamation, kTituloErro);
    return;
  }

  ui->txtcodigo->clear();
  ui->txtusuario->clear();
  ui->txtsenha->clear();
  esquecerUsuario();
  carregarUsuarios();
}

void frmgerenciarlogin::cdmatualizar_Click() {
  if (!codigoCarregado_) return;
  const qint64 codigo = *codigoCarregado_;
  const QString nome = ui->txtusuario->text();
  const QString senha = ui->txtsenha->text();
  if (credenciais::telaCaracteres(senha, nome)) {
    MsgBox(kCaracteresProibidos, vbCritical, kTituloLogin);
    return;
  }

  ado::FieldValues campos{{QStringLiteral("nome"), nome}};
  if (!senha.isEmpty())
    campos.append({QStringLiteral("senha"), credenciais::formaArmazenada(senha)});
  bool gravado = false;
  bool linhaSumiu = false;
  QString descricao;
  try {
    // A user needs a name; an empty one is refused as a name that cannot be stored.
    if (!nome.isEmpty() && !nomeEmUso(nome, codigo)) {
      conexao->update(QStringLiteral("login"), campos, QStringLiteral("codigo = ?"), {codigo});
      gravado = true;
    }
  } catch (const ado::Error& erro) {
    linhaSumiu = erro.description() == ado::descriptions::rowNotFoundForUpdate();
    descricao = erro.description();
  } catch (...) {
  }

  if (linhaSumiu) {
    // The loaded user no longer exists: nothing was written, and there is nothing to update.
    MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + descricao, vbCritical, kTituloErro);
    esquecerUsuario();
    return;
  }
  if (!gravado) {
    MsgBox(kNomeExistente, vbCritical, kTituloErro);
    return;
  }
  MsgBox(QStringLiteral("Dados atualizados com sucesso!"), vbInformation, kTituloLogin);
}

void frmgerenciarlogin::cdmremover_Click() {
  if (ui->lstusuarios->count() <= 1) {
    MsgBox(QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem "
                          "usuários!"),
           vbCritical, kTituloErro);
    return;
  }
  conectar();
  const QList<QListWidgetItem*> selecionados = ui->lstusuarios->selectedItems();
  const QString nome = selecionados.isEmpty() ? QString() : selecionados.first()->text();
  if (MsgBox(QStringLiteral("tem certeza que deseja remover ") + nome +
                 QStringLiteral(" e todos os seus produtos do banco de dados?"),
             vbYesNo + vbQuestion) == vbYes) {
    if (!nome.isEmpty()) {
      try {
        conexao->execute(QStringLiteral("DELETE FROM login WHERE nome = ?1 COLLATE CASELESS"),
                         {nome});
      } catch (const ado::Error& erro) {
        MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + erro.description(), vbCritical,
               kTituloErro);
      }
    }
    esquecerUsuario();
  }
  carregarUsuarios();
}

void frmgerenciarlogin::cmdcancelar_Click() { forms::unload(this); }
