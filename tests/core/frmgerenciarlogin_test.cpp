#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/core/credentials.h"
#include "app/core/frmgerenciarlogin.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

const QString kEmptyFields = "O campo nome de usuário e senha não podem estar vazios!";
const QString kForbiddenMessage = "Os seguintes caractes não são permitidos: '=%-#;";
const QString kDuplicateName =
    "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!";
const QString kUpdated = "Dados atualizados com sucesso!";
const QString kLastUser =
    "Não é possível remover este usuário, o sistema não pode ficar sem usuários!";

constexpr int kFewIterations = 1000;

class UserManagerTest : public WindowTest {
 protected:
  qint64 addUser(const QString& nome, const QString& senha) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)",
              {nome, credentials::storedForm(senha, kFewIterations)});
    return data.rows("SELECT max(codigo) AS c FROM login").textAt(0, "c").toLongLong();
  }
  frmgerenciarlogin& openWindow() {
    frmgerenciarlogin& janela = forms::shared<frmgerenciarlogin>();
    forms::showModeless(&janela);
    return janela;
  }
  QLineEdit* field(const char* nome) { return managerWindow().findChild<QLineEdit*>(nome); }
  controls::Button* buttonNamed(const char* nome) {
    return managerWindow().findChild<controls::Button*>(nome);
  }
  QListWidget* userList() { return managerWindow().findChild<QListWidget*>("lstusuarios"); }
  frmgerenciarlogin& managerWindow() { return *forms::loadedInstance<frmgerenciarlogin>(); }

  QStringList namesInList() {
    QStringList nomes;
    for (int i = 0; i < userList()->count(); ++i) nomes << userList()->item(i)->text();
    return nomes;
  }
  QStringList namesInTable() {
    QStringList nomes;
    const ado::Recordset rs = data.rows("SELECT nome FROM login ORDER BY codigo");
    for (int i = 0; i < rs.recordCount(); ++i) nomes << rs.textAt(i, "nome");
    return nomes;
  }
  QString storedPasswordOf(const QString& nome) {
    return data.rows("SELECT senha FROM login WHERE nome = ?", {nome}).textAt(0, "senha");
  }
  void selectRows(const QString& nome) {
    const QList<QListWidgetItem*> itens = userList()->findItems(nome, Qt::MatchExactly);
    ASSERT_FALSE(itens.isEmpty()) << nome.toStdString();
    const QRect area = userList()->visualItemRect(itens.first());
    QTest::mouseClick(userList()->viewport(), Qt::LeftButton, {}, area.center());
  }
  void fillIn(const QString& nome, const QString& senha) {
    field("txtusuario")->setText(nome);
    field("txtsenha")->setText(senha);
  }
  void clickButton(const char* nome) { QTest::mouseClick(buttonNamed(nome), Qt::LeftButton); }
  void expectBox(const QString& prompt, int icone, const QString& titulo) {
    ASSERT_EQ(boxes.count(), 1) << prompt.toStdString();
    EXPECT_EQ(boxes.last().prompt, prompt);
    EXPECT_EQ(boxes.last().icon(), icone);
    EXPECT_EQ(boxes.last().title, titulo);
    boxes.clear();
  }
};

TEST_F(UserManagerTest, OpensWithTheFlagAndTheUsersInTableOrder) {
  addUser("Zeca", "1");
  addUser("ana", "2");
  addUser("Bia", "3");
  data.exec("UPDATE login_inicia SET exigirlogin = '1'");
  openWindow();
  EXPECT_EQ(managerWindow().windowTitle(), "Gerenciador de Login");
  EXPECT_EQ(namesInList(), (QStringList{"Zeca", "ana", "Bia"}));
  EXPECT_TRUE(managerWindow().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
  EXPECT_FALSE(field("txtcodigo")->isEnabled());
  closeAllWindows();

  data.exec("UPDATE login_inicia SET exigirlogin = 'x'");
  openWindow();
  EXPECT_FALSE(managerWindow().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_EQ(data.rows("SELECT exigirlogin FROM login_inicia").textAt(0, "exigirlogin"), "x");
}

TEST_F(UserManagerTest, TheCheckBoxWritesOnlyTheFirstRowAndNeverAddsOne) {
  data.exec("INSERT INTO login_inicia (exigirlogin) VALUES ('segunda')");
  openWindow();
  auto* marca = managerWindow().findChild<QCheckBox*>("chkusuario");
  QTest::mouseClick(marca, Qt::LeftButton);
  ado::Recordset rs = data.rows("SELECT exigirlogin FROM login_inicia ORDER BY rowid");
  EXPECT_EQ(rs.textAt(0, "exigirlogin"), "1");
  EXPECT_EQ(rs.textAt(1, "exigirlogin"), "segunda");
  QTest::mouseClick(marca, Qt::LeftButton);
  EXPECT_EQ(data.rows("SELECT exigirlogin FROM login_inicia ORDER BY rowid")
                .textAt(0, "exigirlogin"),
            "0");

  data.exec("DELETE FROM login_inicia");
  QTest::mouseClick(marca, Qt::LeftButton);
  EXPECT_EQ(data.rows("SELECT * FROM login_inicia").recordCount(), 0);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(UserManagerTest, SelectingANameLoadsExactlyThatUser) {
  const qint64 maria = addUser("Ana Maria", "1");
  const qint64 ana = addUser("Ana", "2");
  openWindow();
  field("txtsenha")->setText("resto");
  selectRows("Ana");
  EXPECT_EQ(field("txtcodigo")->text(), QString::number(ana));
  EXPECT_EQ(field("txtusuario")->text(), "Ana");
  EXPECT_TRUE(field("txtsenha")->text().isEmpty());
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  selectRows("Ana Maria");
  EXPECT_EQ(field("txtcodigo")->text(), QString::number(maria));
}

TEST_F(UserManagerTest, AddingStoresTheNameAsTypedAndOnlyADigestOfThePassword) {
  addUser("Ana", "1");
  openWindow();
  selectRows("Ana");
  fillIn(" Carlos ", "s3nh@ forte");
  clickButton("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", " Carlos "}));
  EXPECT_EQ(namesInList(), namesInTable());
  const QString armazenada = storedPasswordOf(" Carlos ");
  EXPECT_TRUE(armazenada.startsWith("pbkdf2_sha256$")) << armazenada.toStdString();
  EXPECT_FALSE(armazenada.contains("s3nh"));
  EXPECT_TRUE(credentials::checkCredentials(" CARLOS ", "s3nh@ forte"));
  for (const char* nome : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(field(nome)->text().isEmpty()) << nome;
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());

  // Blanks are not empty.
  fillIn(" ", " ");
  clickButton("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(namesInTable().size(), 3);
}

TEST_F(UserManagerTest, RefusedAdditionsAddNothingAndKeepWhatWasTyped) {
  addUser("Ana", "1");
  addUser("josé", "2");
  openWindow();
  struct Case {
    QString nome;
    QString senha;
    QString mensagem;
    int icone;
    QString titulo;
  };
  std::vector<Case> casos = {
      {"", "x", kEmptyFields, msgbox::vbExclamation, "Login"},
      {"Bia", "", kEmptyFields, msgbox::vbExclamation, "Login"},
      {"ANA", "x", kDuplicateName, msgbox::vbExclamation, "Erro"},
      {"JOSÉ", "x", kDuplicateName, msgbox::vbExclamation, "Erro"},  // beyond ASCII letter case
  };
  for (QChar c : QStringLiteral("'*%=-#;")) {
    casos.push_back({"Bia" + QString(c), "x", kForbiddenMessage, msgbox::vbCritical, "Login"});
    casos.push_back({"Bia", "x" + QString(c), kForbiddenMessage, msgbox::vbCritical, "Login"});
  }
  for (const Case& caso : casos) {
    fillIn(caso.nome, caso.senha);
    clickButton("cmdadicionar");
    expectBox(caso.mensagem, caso.icone, caso.titulo);
    EXPECT_EQ(namesInTable(), (QStringList{"Ana", "josé"})) << caso.nome.toStdString();
    EXPECT_EQ(namesInList(), (QStringList{"Ana", "josé"}));
    EXPECT_EQ(field("txtusuario")->text(), caso.nome);
    EXPECT_EQ(field("txtsenha")->text(), caso.senha);
  }
  // "JOSÉ" and "JOSE" are different names: accents count.
  fillIn("JOSE", "x");
  clickButton("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(namesInTable().size(), 3);
}

TEST_F(UserManagerTest, UpdatingChangesTheLoadedUserAndLeavesTheListAsItWas) {
  addUser("Ana", "antiga");
  addUser("Bia", "b");
  openWindow();
  selectRows("Ana");
  const QString digestAntigo = storedPasswordOf("Ana");

  field("txtusuario")->setText("Ana Paula");
  clickButton("cdmatualizar");
  expectBox(kUpdated, msgbox::vbInformation, "Login");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana Paula", "Bia"}));
  EXPECT_EQ(storedPasswordOf("Ana Paula"), digestAntigo);  // an empty password box keeps it
  EXPECT_TRUE(credentials::checkCredentials("ana paula", "antiga"));
  EXPECT_EQ(namesInList(), (QStringList{"Ana", "Bia"}));
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  EXPECT_EQ(field("txtusuario")->text(), "Ana Paula");

  // A new password is stored as a digest; the same user may take its own name in another case.
  fillIn("ANA PAULA", "nova");
  clickButton("cdmatualizar");
  expectBox(kUpdated, msgbox::vbInformation, "Login");
  EXPECT_EQ(namesInTable(), (QStringList{"ANA PAULA", "Bia"}));
  EXPECT_TRUE(storedPasswordOf("ANA PAULA").startsWith("pbkdf2_sha256$"));
  EXPECT_TRUE(credentials::checkCredentials("Ana Paula", "nova"));
  EXPECT_FALSE(credentials::checkCredentials("Ana Paula", "antiga"));
}

TEST_F(UserManagerTest, RefusedUpdatesChangeNothing) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  addUser("josé", "j");
  openWindow();
  selectRows("Ana");
  const struct {
    QString nome;
    QString senha;
    QString mensagem;
    int icone;
    QString titulo;
  } casos[] = {
      {"BIA", "", kDuplicateName, msgbox::vbCritical, "Erro"},
      {"JOSÉ", "", kDuplicateName, msgbox::vbCritical, "Erro"},
      {"", "", kDuplicateName, msgbox::vbCritical, "Erro"},  // no empty-fields message on update
      {"Ana;", "", kForbiddenMessage, msgbox::vbCritical, "Login"},
      {"Ana", "a-b", kForbiddenMessage, msgbox::vbCritical, "Login"},
  };
  const QString digest = storedPasswordOf("Ana");
  for (const auto& caso : casos) {
    fillIn(caso.nome, caso.senha);
    clickButton("cdmatualizar");
    expectBox(caso.mensagem, caso.icone, caso.titulo);
    EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Bia", "josé"})) << caso.nome.toStdString();
    EXPECT_EQ(storedPasswordOf("Ana"), digest);
    EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  }
}

TEST_F(UserManagerTest, AStaleSelectionNeverWritesToAMissingRow) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  openWindow();
  // After a rename the list still shows the old name, which has no row any more.
  selectRows("Ana");
  field("txtusuario")->setText("Ana Paula");
  clickButton("cdmatualizar");
  boxes.clear();
  selectRows("Bia");
  selectRows("Ana");
  for (const char* nome : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(field(nome)->text().isEmpty()) << nome;
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());

  // The loaded user removed elsewhere: the update says so and writes nothing.
  selectRows("Bia");
  data.exec("DELETE FROM login WHERE nome = 'Bia'");
  field("txtusuario")->setText("Bia Nova");
  clickButton("cdmatualizar");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(namesInTable(), QStringList{"Ana Paula"});
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
}

TEST_F(UserManagerTest, RemovingAsksFirstAndAlwaysRefillsTheList) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  addUser("Caio", "c");
  openWindow();
  selectRows("Bia");
  clickButton("cdmremover");  // the unscripted answer is No
  expectBox("tem certeza que deseja remover Bia e todos os seus produtos do banco de dados?",
            msgbox::vbQuestion, "Tesmarin");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Bia", "Caio"}));
  EXPECT_TRUE(userList()->selectedItems().isEmpty());  // refilled

  selectRows("Bia");
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion);
  boxes.clear();
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Caio"}));
  EXPECT_EQ(namesInList(), (QStringList{"Ana", "Caio"}));
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
  EXPECT_EQ(field("txtusuario")->text(), "Bia");  // the boxes keep their text

  // Nothing selected: the question names nobody, and Yes removes nobody.
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  expectBox("tem certeza que deseja remover  e todos os seus produtos do banco de dados?",
            msgbox::vbQuestion, "Tesmarin");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Caio"}));

  // With one name listed, nothing is asked.
  selectRows("Caio");
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
  boxes.clear();
  clickButton("cdmremover");
  expectBox(kLastUser, msgbox::vbCritical, "Erro");
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
}

TEST_F(UserManagerTest, DatabaseFailuresAreReportedAndTheWindowStaysUsable) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  openWindow();
  data.exec("ALTER TABLE login RENAME TO login_fora");
  selectRows("Ana");
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
  fillIn("Caio", "c");
  clickButton("cmdadicionar");
  expectBox(kDuplicateName, msgbox::vbExclamation, "Erro");
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  EXPECT_TRUE(userList()->count() == 0);

  data.exec("ALTER TABLE login_fora RENAME TO login");
  clickButton("cmdcancelar");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loadedInstance<frmgerenciarlogin>(), nullptr);
  openWindow();
  EXPECT_EQ(namesInList(), (QStringList{"Ana", "Bia"}));
}

TEST_F(UserManagerTest, EnterMovesOnAndTheFocusedBoxIsYellow) {
  openWindow();
  QApplication::setActiveWindow(&managerWindow());
  field("txtusuario")->setFocus();
  EXPECT_EQ(field("txtusuario")->palette().color(QPalette::Base), forms::focusYellow());
  QTest::keyClick(field("txtusuario"), Qt::Key_Return);
  EXPECT_TRUE(field("txtsenha")->hasFocus());
  EXPECT_EQ(field("txtusuario")->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::keyClick(field("txtsenha"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), userList());
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
