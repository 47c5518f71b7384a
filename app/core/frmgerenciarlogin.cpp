#include "app/core/frmgerenciarlogin.h"

#include <QSignalBlocker>

#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/credentials.h"
#include "app/core/loginwindow.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmgerenciarlogin.h"

namespace {

const QString kLoginTitle = QStringLiteral("Login");
const QString kErrorTitle = QStringLiteral("Erro");
const QString kNameTaken = QStringLiteral(
    "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!");
const QString kForbiddenCharactersMessage =
    QStringLiteral("Os seguintes caractes não são permitidos: '=%-#;");

void conectar() {
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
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
  loadUsers();
}

void frmgerenciarlogin::loadUsers() {
  const QSignalBlocker bloqueio(ui->lstusuarios);
  ui->lstusuarios->clear();
  skipOnError([this] {
    const ado::Recordset rs =
        conexao->query(QStringLiteral("SELECT nome FROM login ORDER BY codigo"));
    for (int i = 0; i < rs.recordCount(); ++i)
      ui->lstusuarios->addItem(rs.textAt(i, QStringLiteral("nome")));
  });
}

void frmgerenciarlogin::forgetLoadedUser() {
  loadedCode_.reset();
  ui->cdmatualizar->setEnabled(false);
}

bool frmgerenciarlogin::nameInUse(const QString& nome, qint64 exceto) {
  const ado::Recordset rs =
      conexao->query(QStringLiteral("SELECT codigo FROM login WHERE nome = ?1 COLLATE CASELESS "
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
    forgetLoadedUser();
    return;
  }
  ui->txtcodigo->setText(QString::number(*codigo));
  ui->txtusuario->setText(nomeArmazenado);
  loadedCode_ = codigo;
  ui->cdmatualizar->setEnabled(true);
}

void frmgerenciarlogin::cmdadicionar_Click() {
  const QString nome = ui->txtusuario->text();
  const QString senha = ui->txtsenha->text();
  if (senha.isEmpty() || nome.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("O campo nome de usuário e senha não podem estar vazios!"),
                   msgbox::vbExclamation, kLoginTitle);
    return;
  }
  if (credentials::hasForbiddenCharacter(senha, nome)) {
    msgbox::MsgBox(kForbiddenCharactersMessage, msgbox::vbCritical, kLoginTitle);
    return;
  }

  const QString armazenada = credentials::storedForm(senha);
  bool gravado = false;
  skipOnError([&] {
    if (nameInUse(nome, -1)) return;
    conexao->insert(QStringLiteral("login"),
                    {{QStringLiteral("nome"), nome}, {QStringLiteral("senha"), armazenada}});
    gravado = true;
  });
  if (!gravado) {
    msgbox::MsgBox(kNameTaken, msgbox::vbExclamation, kErrorTitle);
    return;
  }

  ui->txtcodigo->clear();
  ui->txtusuario->clear();
  ui->txtsenha->clear();
  forgetLoadedUser();
  loadUsers();
}

void frmgerenciarlogin::cdmatualizar_Click() {
  if (!loadedCode_) return;
  const qint64 codigo = *loadedCode_;
  const QString nome = ui->txtusuario->text();
  const QString senha = ui->txtsenha->text();
  if (credentials::hasForbiddenCharacter(senha, nome)) {
    msgbox::MsgBox(kForbiddenCharactersMessage, msgbox::vbCritical, kLoginTitle);
    return;
  }

  ado::FieldValues campos{{QStringLiteral("nome"), nome}};
  if (!senha.isEmpty()) campos.append({QStringLiteral("senha"), credentials::storedForm(senha)});
  bool gravado = false;
  bool linhaSumiu = false;
  QString descricao;
  try {
    // A user needs a name; an empty one is refused as a name that cannot be stored.
    if (!nome.isEmpty() && !nameInUse(nome, codigo)) {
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
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + descricao, msgbox::vbCritical,
                   kErrorTitle);
    forgetLoadedUser();
    return;
  }
  if (!gravado) {
    msgbox::MsgBox(kNameTaken, msgbox::vbCritical, kErrorTitle);
    return;
  }
  msgbox::MsgBox(QStringLiteral("Dados atualizados com sucesso!"), msgbox::vbInformation,
                 kLoginTitle);
}

void frmgerenciarlogin::cdmremover_Click() {
  if (ui->lstusuarios->count() <= 1) {
    msgbox::MsgBox(
        QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem "
                       "usuários!"),
        msgbox::vbCritical, kErrorTitle);
    return;
  }
  conectar();
  const QList<QListWidgetItem*> selecionados = ui->lstusuarios->selectedItems();
  const QString nome = selecionados.isEmpty() ? QString() : selecionados.first()->text();
  if (msgbox::MsgBox(QStringLiteral("tem certeza que deseja remover ") + nome +
                         QStringLiteral(" e todos os seus produtos do banco de dados?"),
                     msgbox::vbYesNo + msgbox::vbQuestion) == msgbox::vbYes) {
    if (!nome.isEmpty()) {
      try {
        conexao->execute(QStringLiteral("DELETE FROM login WHERE nome = ?1 COLLATE CASELESS"),
                         {nome});
      } catch (const ado::Error& erro) {
        msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + erro.description(),
                       msgbox::vbCritical, kErrorTitle);
      }
    }
    forgetLoadedUser();
  }
  loadUsers();
}

void frmgerenciarlogin::cmdcancelar_Click() { forms::unload(this); }
