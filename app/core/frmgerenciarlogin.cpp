/*
 * Lists the login users, adds, changes and removes them, and switches the login flag, all through
 * logindata. Selecting a name loads that user and keeps the code in loadedCode_, which decides
 * whom an update writes to; the update button is enabled only while a code is held. Adding and
 * updating check the characters and then the name before writing, and both report failures through
 * reportFailedWrite. The list is only a snapshot of the data file, so it is read again after an
 * add or a removal.
 */
#include "app/core/frmgerenciarlogin.h"

#include <QSignalBlocker>

#include "app/core/appearance.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/logindata.h"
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

// A failed reopening does not stop the caller; the steps that follow meet the error themselves
// when they use the file.
void openDataFile() { skipOnError("open the data file", database::reopen); }

void refuseRemovingTheLastUser() {
  msgbox::MsgBox(QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem "
                                "usuários!"),
                 msgbox::vbCritical, kErrorTitle);
}

// A name that another user has.
class NameTaken : public std::exception {};

// The message of an add or an update that failed: a name taken, by the window's own check or by
// the data file's rules, has its message; any other failure shows its own description.
void reportFailedWrite(const std::exception& error, int icon) {
  // The constraint test covers a name that another copy of the program stores between the
  // nameInUse check and the write.
  const auto* database = dynamic_cast<const ado::Error*>(&error);
  if (dynamic_cast<const NameTaken*>(&error) || (database && database->isConstraint())) {
    msgbox::MsgBox(kNameTaken, icon, kErrorTitle);
    return;
  }
  showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error, icon, kErrorTitle);
}

}  // namespace

frmgerenciarlogin::frmgerenciarlogin() : ui(std::make_unique<Ui::frmgerenciarlogin>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  setWindowIcon(appearance::programIcon());

  loginwindow::setUpNameAndPassword(ui->txtusuario, ui->txtsenha);
  connect(ui->chkusuario, &QCheckBox::clicked, this, &frmgerenciarlogin::chkusuario_Click);
  // The selection signal, unlike a mouse click, also fires when the user moves through the list
  // with the keyboard.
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
  openDataFile();
  // Shows the stored flag without writing it back: only the user's click stores it.
  skipOnError("show the login flag", [this] {
    // setChecked does not emit clicked, so chkusuario_Click does not run here.
    if (logindata::loginFlag() == QStringLiteral("1")) ui->chkusuario->setChecked(true);
  });
  loadUsers();
}

void frmgerenciarlogin::loadUsers() {
  // Holds back the selection signal while the list is rebuilt, so that lstusuarios_Click cannot
  // change the edit fields midway.
  const QSignalBlocker blocker(ui->lstusuarios);
  // Clearing comes before the read, so a failed read leaves an empty list, not old names.
  ui->lstusuarios->clear();
  skipOnError("fill the list of users",
              [this] { ui->lstusuarios->addItems(logindata::userNames()); });
}

// The code and the button change together: an enabled button without a code would do nothing when
// clicked.
void frmgerenciarlogin::forgetLoadedUser() {
  loadedCode_.reset();
  ui->cdmatualizar->setEnabled(false);
}

void frmgerenciarlogin::chkusuario_Click(bool checked) {
  skipOnError("store the login flag", [checked] { logindata::setLoginFlag(checked); });
}

void frmgerenciarlogin::lstusuarios_Click() {
  const QList<QListWidgetItem*> selected = ui->lstusuarios->selectedItems();
  // Losing the selection keeps the loaded user and the fields as they are, so an update still goes
  // to that user.
  if (selected.isEmpty()) return;
  const QString name = selected.first()->text();

  // Stays empty both when the name has no row and when the read fails; either way the form is
  // emptied below.
  std::optional<logindata::User> user;
  skipOnError("read the selected user", [&] { user = logindata::findUser(name); });
  // The stored password is not shown; the field holds only a new one.
  ui->txtsenha->clear();
  if (!user) {
    // The name has no row any more (renamed, or removed elsewhere): nothing to edit.
    ui->txtcodigo->clear();
    ui->txtusuario->clear();
    forgetLoadedUser();
    return;
  }
  ui->txtcodigo->setText(QString::number(user->code));
  ui->txtusuario->setText(user->name);
  // An update takes the code from here, not from the text in txtcodigo.
  loadedCode_ = user->code;
  ui->cdmatualizar->setEnabled(true);
}

void frmgerenciarlogin::cmdadicionar_Click() {
  const QString name = ui->txtusuario->text();
  const QString password = ui->txtsenha->text();
  if (password.isEmpty() || name.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("O campo nome de usuário e senha não podem estar vazios!"),
                   msgbox::vbExclamation, kLoginTitle);
    return;
  }
  // Checks the password as typed, before storedForm converts it.
  if (credentials::hasForbiddenCharacter(password, name)) {
    msgbox::MsgBox(kForbiddenCharactersMessage, msgbox::vbCritical, kLoginTitle);
    return;
  }

  try {
    // A new user has no code yet, so -1 leaves nobody out of the search. An update passes the
    // user's own code instead: user 7 can then be saved under an unchanged name without it
    // counting as taken.
    if (logindata::nameInUse(name, -1)) throw NameTaken();
    logindata::addUser(name, credentials::storedForm(password));
  } catch (const std::exception& error) {
    reportFailedWrite(error, msgbox::vbExclamation);
    // The fields keep what was typed, so that the user can correct it and try again.
    return;
  }

  ui->txtcodigo->clear();
  ui->txtusuario->clear();
  ui->txtsenha->clear();
  // The emptied form no longer shows the loaded user; if the code stayed, an update would write
  // the next typed name over that user.
  forgetLoadedUser();
  loadUsers();
}

void frmgerenciarlogin::cdmatualizar_Click() {
  if (!loadedCode_) return;
  const qint64 code = *loadedCode_;
  const QString name = ui->txtusuario->text();
  const QString password = ui->txtsenha->text();
  if (credentials::hasForbiddenCharacter(password, name)) {
    msgbox::MsgBox(kForbiddenCharactersMessage, msgbox::vbCritical, kLoginTitle);
    return;
  }

  // With the password field empty, `stored` has no value and updateUser is given no new password.
  // Adding a user, in contrast, refuses an empty one.
  std::optional<QString> stored;
  if (!password.isEmpty()) stored = credentials::storedForm(password);
  try {
    // A user needs a name; an empty one is refused as a name that cannot be stored.
    if (name.isEmpty() || logindata::nameInUse(name, code)) throw NameTaken();
    logindata::updateUser(code, name, stored);
  } catch (const std::exception& error) {
    reportFailedWrite(error, msgbox::vbCritical);
    // The loaded user no longer exists: there is nothing left to update.
    const auto* database = dynamic_cast<const ado::Error*>(&error);
    // Any other failure keeps the user loaded, so the update can be tried again.
    if (database && database->isRowNotFound()) forgetLoadedUser();
    return;
  }
  msgbox::MsgBox(QStringLiteral("Dados atualizados com sucesso!"), msgbox::vbInformation,
                 kLoginTitle);
}

void frmgerenciarlogin::cdmremover_Click() {
  // An empty list, as a failed read leaves it, is refused just like a list of one.
  if (ui->lstusuarios->count() <= 1) {
    refuseRemovingTheLastUser();
    return;
  }
  openDataFile();
  const QList<QListWidgetItem*> selected = ui->lstusuarios->selectedItems();
  const QString name = selected.isEmpty() ? QString() : selected.first()->text();
  if (msgbox::MsgBox(QStringLiteral("tem certeza que deseja remover ") + name +
                         QStringLiteral(" e todos os seus produtos do banco de dados?"),
                     msgbox::vbYesNo + msgbox::vbQuestion) == msgbox::vbYes) {
    if (!name.isEmpty()) {
      try {
        // The list may be out of date (another copy of the program removes users too): the
        // data file says whether a user would stay.
        if (logindata::removeUsers(name) == logindata::Removal::LastUser)
          refuseRemovingTheLastUser();
      } catch (const std::exception& error) {
        showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error, msgbox::vbCritical,
                    kErrorTitle);
      }
    }
    // Runs after every Yes, even when the removal failed or was refused: the loaded user may be
    // the one removed, so a user must be selected again before an update.
    forgetLoadedUser();
  }
  // The list is read again even after a No, which also shows what another copy has added or
  // removed.
  loadUsers();
}

void frmgerenciarlogin::cmdcancelar_Click() { forms::unload(this); }
