/*
 * Works the login manager window against a real data file and compares three views of the users:
 * the table, the list on screen and the edit boxes. Selecting a name loads that user and enables
 * the update button; adding, updating and removing then write to the table and report through
 * message boxes, which the fixture records and answers. The list can lag behind the table, after a
 * rename or when another connection writes, and several tests show that the file's present content
 * decides. Answers to questions are scripted before the click that raises them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/core/config.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/frmgerenciarlogin.h"
#include "platform/ado/connection.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/core/loginmessages.h"
#include "tests/support/windowtest.h"

namespace {

const QString kEmptyFields = "O campo nome de usuário e senha não podem estar vazios!";
const QString kForbiddenMessage = "Os seguintes caractes não são permitidos: '=%-#;";
const QString kDuplicateName =
    "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!";
const QString kUpdated = "Dados atualizados com sucesso!";
const QString kFailureLeadIn = "Ocorreu o seguinte erro: ";
const QString kLastUser =
    "Não é possível remover este usuário, o sistema não pode ficar sem usuários!";

class UserManagerTest : public WindowTest {
 protected:
  // Writes straight to the table, past the window's own checks, with the password in the form
  // checkCredentials() reads. An open list does not show the new user until it is refilled.
  qint64 addUser(const QString& name, const QString& password) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)",
              {name, credentials::storedForm(password, kFewIterations)});
    // The highest code belongs to the row just inserted as long as codes grow with each insertion.
    return data.rows("SELECT max(codigo) AS c FROM login").textAt(0, "c").toLongLong();
  }
  frmgerenciarlogin& openWindow() {
    frmgerenciarlogin& window = forms::shared<frmgerenciarlogin>();
    forms::showModeless(&window);
    return window;
  }
  QLineEdit* field(const char* name) { return managerWindow().findChild<QLineEdit*>(name); }
  controls::Button* buttonNamed(const char* name) {
    return managerWindow().findChild<controls::Button*>(name);
  }
  QListWidget* userList() { return managerWindow().findChild<QListWidget*>("lstusuarios"); }
  // Needs a loaded window, since the pointer is dereferenced unchecked. The helpers above look
  // their widgets up on each call, so they keep working after the window is closed and opened
  // anew.
  frmgerenciarlogin& managerWindow() { return *forms::loadedInstance<frmgerenciarlogin>(); }

  QStringList namesInList() {
    QStringList names;
    for (int i = 0; i < userList()->count(); ++i) names << userList()->item(i)->text();
    return names;
  }
  // Ordered by code, the order in which the tests insert the users, so the result can be compared
  // directly with namesInList().
  QStringList namesInTable() {
    QStringList names;
    const ado::Recordset rs = data.rows("SELECT nome FROM login ORDER BY codigo");
    for (int i = 0; i < rs.recordCount(); ++i) names << rs.textAt(i, "nome");
    return names;
  }
  QString storedPasswordOf(const QString& name) {
    return data.rows("SELECT senha FROM login WHERE nome = ?", {name}).textAt(0, "senha");
  }
  // Clicks the middle of the item as a user would. The exact match keeps "Ana" from finding "Ana
  // Maria". A missing name fails the test but returns from this helper only.
  void selectName(const QString& name) {
    const QList<QListWidgetItem*> items = userList()->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    const QRect area = userList()->visualItemRect(items.first());
    QTest::mouseClick(userList()->viewport(), Qt::LeftButton, {}, area.center());
  }
  void fillIn(const QString& name, const QString& password) {
    field("txtusuario")->setText(name);
    field("txtsenha")->setText(password);
  }
  void clickButton(const char* name) { QTest::mouseClick(buttonNamed(name), Qt::LeftButton); }
  // Expects exactly one box since the last clear and then clears the record, so consecutive calls
  // each judge one action. On a wrong count it returns before clearing.
  void expectBox(const QString& prompt, int icon, const QString& title) {
    ASSERT_EQ(boxes.count(), 1) << prompt.toStdString();
    EXPECT_EQ(boxes.last().prompt, prompt);
    EXPECT_EQ(boxes.last().icon(), icon);
    EXPECT_EQ(boxes.last().title, title);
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
  // The names keep the order of insertion; sorting them would move Zeca from the front.
  EXPECT_EQ(namesInList(), (QStringList{"Zeca", "ana", "Bia"}));
  EXPECT_TRUE(managerWindow().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
  EXPECT_FALSE(field("txtcodigo")->isEnabled());
  closeAllWindows();

  // A value other than '1' leaves the box unticked. Opening must not tidy it up either, so the 'x'
  // is still stored afterwards.
  data.exec("UPDATE login_inicia SET exigirlogin = 'x'");
  openWindow();
  EXPECT_FALSE(managerWindow().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_EQ(data.rows("SELECT exigirlogin FROM login_inicia").textAt(0, "exigirlogin"), "x");
}

TEST_F(UserManagerTest, TheCheckBoxWritesOnlyTheFirstRowAndNeverAddsOne) {
  // A second row with a recognisable text reveals an UPDATE without a condition. The reads sort by
  // rowid to make "first" definite.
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

  // With no row left to change, the click must neither insert one nor raise a message.
  data.exec("DELETE FROM login_inicia");
  QTest::mouseClick(marca, Qt::LeftButton);
  EXPECT_EQ(data.rows("SELECT * FROM login_inicia").recordCount(), 0);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(UserManagerTest, SelectingANameLoadsExactlyThatUser) {
  // The longer name is stored first, so a lookup by prefix would find this row when "Ana" is
  // selected. The two codes tell which user was loaded.
  const qint64 maria = addUser("Ana Maria", "1");
  const qint64 ana = addUser("Ana", "2");
  openWindow();
  // A leftover password must go when a user is loaded; otherwise the next update would store it
  // for that user.
  field("txtsenha")->setText("resto");
  selectName("Ana");
  EXPECT_EQ(field("txtcodigo")->text(), QString::number(ana));
  EXPECT_EQ(field("txtusuario")->text(), "Ana");
  EXPECT_TRUE(field("txtsenha")->text().isEmpty());
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  selectName("Ana Maria");
  EXPECT_EQ(field("txtcodigo")->text(), QString::number(maria));
}

TEST_F(UserManagerTest, AddingStoresTheNameAsTypedAndOnlyADigestOfThePassword) {
  addUser("Ana", "1");
  openWindow();
  // Ana is loaded before adding, which shows that the add button makes a new row and does not
  // touch the loaded user.
  selectName("Ana");
  fillIn(" Carlos ", "s3nh@ forte");
  clickButton("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", " Carlos "}));
  EXPECT_EQ(namesInList(), namesInTable());
  const QString armazenada = storedPasswordOf(" Carlos ");
  EXPECT_TRUE(armazenada.startsWith("pbkdf2_sha256$")) << armazenada.toStdString();
  EXPECT_FALSE(armazenada.contains("s3nh"));
  // The lookup ignores letter case but keeps the surrounding blanks, which belong to the name.
  EXPECT_TRUE(credentials::checkCredentials(" CARLOS ", "s3nh@ forte"));
  for (const char* name : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(field(name)->text().isEmpty()) << name;
  // Adding also drops the loaded user, so an update cannot follow until a name is selected again.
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
    QString name;
    QString password;
    QString message;
    int icon;
    QString title;
  };
  // Empty boxes and taken names give an exclamation box, forbidden characters a critical one. The
  // title differs as well: "Erro" is used for the taken name.
  std::vector<Case> cases = {
      {"", "x", kEmptyFields, msgbox::vbExclamation, "Login"},
      {"Bia", "", kEmptyFields, msgbox::vbExclamation, "Login"},
      {"ANA", "x", kDuplicateName, msgbox::vbExclamation, "Erro"},
      {"JOSÉ", "x", kDuplicateName, msgbox::vbExclamation, "Erro"},  // beyond ASCII letter case
  };
  // Seven characters, each tried once in the name and once in the password, add 14 cases to the 4
  // above.
  for (QChar c : QStringLiteral("'*%=-#;")) {
    cases.push_back({"Bia" + QString(c), "x", kForbiddenMessage, msgbox::vbCritical, "Login"});
    cases.push_back({"Bia", "x" + QString(c), kForbiddenMessage, msgbox::vbCritical, "Login"});
  }
  for (const Case& c : cases) {
    fillIn(c.name, c.password);
    clickButton("cmdadicionar");
    expectBox(c.message, c.icon, c.title);
    EXPECT_EQ(namesInTable(), (QStringList{"Ana", "josé"})) << c.name.toStdString();
    EXPECT_EQ(namesInList(), (QStringList{"Ana", "josé"}));
    // The boxes keep their text after a refusal, so the user can correct it without typing it
    // again.
    EXPECT_EQ(field("txtusuario")->text(), c.name);
    EXPECT_EQ(field("txtsenha")->text(), c.password);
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
  selectName("Ana");
  // Taken before the rename, to prove that the password column is left alone when the password box
  // is empty.
  const QString oldDigest = storedPasswordOf("Ana");

  field("txtusuario")->setText("Ana Paula");
  clickButton("cdmatualizar");
  expectBox(kUpdated, msgbox::vbInformation, "Login");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana Paula", "Bia"}));
  EXPECT_EQ(storedPasswordOf("Ana Paula"), oldDigest);  // an empty password box keeps it
  EXPECT_TRUE(credentials::checkCredentials("ana paula", "antiga"));
  // The list is not refilled by an update and goes on showing the old name.
  EXPECT_EQ(namesInList(), (QStringList{"Ana", "Bia"}));
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  EXPECT_EQ(field("txtusuario")->text(), "Ana Paula");

  // A new password is stored as a digest; the same user may take its own name in another case.
  fillIn("ANA PAULA", "nova");
  // No name was selected again in between: the user loaded as Ana is still the target although its
  // name has changed. Comparing the new name with the user's own row would wrongly report it as
  // taken.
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
  selectName("Ana");
  const struct {
    QString name;
    QString password;
    QString message;
    int icon;
    // Updating reports a taken name with the critical icon, where adding uses the exclamation one.
    QString title;
  } cases[] = {
      {"BIA", "", kDuplicateName, msgbox::vbCritical, "Erro"},
      {"JOSÉ", "", kDuplicateName, msgbox::vbCritical, "Erro"},
      {"", "", kDuplicateName, msgbox::vbCritical, "Erro"},  // no empty-fields message on update
      {"Ana;", "", kForbiddenMessage, msgbox::vbCritical, "Login"},
      {"Ana", "a-b", kForbiddenMessage, msgbox::vbCritical, "Login"},
  };
  // One digest serves all cases, because no refusal may alter the row, not even the one caused by
  // the password.
  const QString digest = storedPasswordOf("Ana");
  for (const auto& c : cases) {
    fillIn(c.name, c.password);
    clickButton("cdmatualizar");
    expectBox(c.message, c.icon, c.title);
    EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Bia", "josé"})) << c.name.toStdString();
    EXPECT_EQ(storedPasswordOf("Ana"), digest);
    // Ana stays loaded after a refusal, so the next case can go on without selecting her again.
    EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  }
}

TEST_F(UserManagerTest, AStaleSelectionNeverWritesToAMissingRow) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  openWindow();
  // After a rename the list still shows the old name, which has no row any more.
  selectName("Ana");
  field("txtusuario")->setText("Ana Paula");
  clickButton("cdmatualizar");
  // Drops the success message of the rename, so that the count of one further down belongs to the
  // failed update alone.
  boxes.clear();
  // Loading Bia fills the boxes first. If they are empty after the next click, it is because the
  // name Ana no longer has a row.
  selectName("Bia");
  selectName("Ana");
  for (const char* name : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(field(name)->text().isEmpty()) << name;
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());

  // The loaded user removed elsewhere: the update says so and writes nothing.
  selectName("Bia");
  data.exec("DELETE FROM login WHERE nome = 'Bia'");
  field("txtusuario")->setText("Bia Nova");
  clickButton("cdmatualizar");
  ASSERT_EQ(boxes.count(), 1);
  // Just the lead-in is compared here; the tests with a known cause check the whole text.
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // Neither name of Bia is in the table: the update did not bring the deleted row back as a new
  // one.
  EXPECT_EQ(namesInTable(), QStringList{"Ana Paula"});
  // The failed update also lets go of the vanished user, so it cannot be repeated on the same
  // missing row.
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
}

TEST_F(UserManagerTest, RemovingAsksFirstAndAlwaysRefillsTheList) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  addUser("Caio", "c");
  openWindow();
  selectName("Bia");
  clickButton("cdmremover");  // the unscripted answer is No
  expectBox("tem certeza que deseja remover Bia e todos os seus produtos do banco de dados?",
            msgbox::vbQuestion, "Tesmarin");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Bia", "Caio"}));
  // Even a No refills the list, which loses the selection; that is why Bia is selected again
  // below.
  EXPECT_TRUE(userList()->selectedItems().isEmpty());  // refilled

  selectName("Bia");
  EXPECT_TRUE(buttonNamed("cdmatualizar")->isEnabled());
  // The answer has to be waiting before the click, because the question is asked and answered
  // inside it.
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
  // The refill after the last removal left nothing selected, so the name is blank and two spaces
  // meet in the question.
  clickButton("cdmremover");
  expectBox("tem certeza que deseja remover  e todos os seus produtos do banco de dados?",
            msgbox::vbQuestion, "Tesmarin");
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Caio"}));

  // With one name listed, nothing is asked.
  selectName("Caio");
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
  boxes.clear();
  // Ana is the one name left. The refusal comes instead of the question, so a single box appears
  // and no answer is needed.
  clickButton("cdmremover");
  expectBox(kLastUser, msgbox::vbCritical, "Erro");
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
}

// Another copy of the program on the shared data file changes the users after this window
// filled its list: whether a removal would leave the file without a user is the file's to say.
TEST_F(UserManagerTest, RemovingOverAStaleListNeverLeavesTheDataFileWithoutAUser) {
  const QString question =
      "tem certeza que deseja remover %1 e todos os seus produtos do banco de dados?";
  // In each case the window lists three names, so a check on the length of the list would let the
  // removal through. A refused case shows two boxes, the question and then the refusal; the others
  // show just the question.
  const struct {
    const char* what;
    QStringList elsewhere;  // the other copy's writes, with Ana, Beto and Caio listed here
    QString selected;
    QStringList left;
    bool refused;
  } cases[] = {
      {"every other user removed", {"DELETE FROM login WHERE nome <> 'Ana'"}, "Ana", {"Ana"}, true},
      {"the selected user the last one, in another letter case",
       {"DELETE FROM login WHERE nome <> 'Ana'", "UPDATE login SET nome = 'ANA'"},
       "Ana",
       {"ANA"},
       true},
      {"one other user removed", {"DELETE FROM login WHERE nome = 'Caio'"}, "Beto", {"Ana"}, false},
      {"the other users renamed or removed",
       {"DELETE FROM login WHERE nome = 'Caio'",
        "UPDATE login SET nome = 'Bia' WHERE nome = 'Beto'"},
       "Ana",
       {"Bia"},
       false},
      // Nothing to delete is no removal that would empty the file.
      {"the selected user removed",
       {"DELETE FROM login WHERE nome = 'Beto'"},
       "Beto",
       {"Ana", "Caio"},
       false},
      {"every user removed", {"DELETE FROM login"}, "Ana", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from the same three users, whatever the previous one left behind.
    data.exec("DELETE FROM login");
    for (const char* name : {"Ana", "Beto", "Caio"}) addUser(name, "s");
    openWindow();
    selectName(c.selected);
    // Runs after the window has filled its list and a name is selected, which is what makes the
    // list stale. Earlier, the window would simply load the changed table.
    data.execElsewhere(c.elsewhere);
    boxes.answer(msgbox::vbYes);
    clickButton("cdmremover");
    // Take the first case: Ana alone is left in the file, so removing her would empty it and a
    // second box refuses. In the third, removing Beto still leaves Ana, and the question stands
    // alone.
    ASSERT_EQ(boxes.count(), c.refused ? 2 : 1);
    EXPECT_EQ(boxes.shown().front().prompt, question.arg(c.selected));
    if (c.refused) {
      EXPECT_EQ(boxes.last().prompt, kLastUser);
      EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
      EXPECT_EQ(boxes.last().title, "Erro");
    }
    boxes.clear();
    EXPECT_EQ(namesInTable(), c.left);
    // The list is filled from the file again after a refusal too, so names changed elsewhere, such
    // as Bia in place of Beto, now show.
    EXPECT_EQ(namesInList(), c.left);
    EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
    // The window must be loaded afresh in the next round, or its list would not hold the three new
    // users.
    closeAllWindows();
  }
}

// A removal waits for another copy that is writing to the file; past the wait it says why it
// failed, deletes nothing, and the next removal works once the file is free.
TEST_F(UserManagerTest, ARemovalWhileAnotherCopyHoldsTheFileIsReportedAndDeletesNothing) {
  addUser("Ana", "a");
  addUser("Beto", "b");
  openWindow();
  {
    ado::Connection other;
    other.open(data.path(), config::databasePassword());
    // Holds the file for writing until the closing brace of this block. The click below runs on
    // the same thread, so the lock cannot be freed during the wait and the removal has to time
    // out.
    ado::Transaction writing(other);
    selectName("Beto");
    boxes.answer(msgbox::vbYes);
    clickButton("cdmremover");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().prompt, kFailureLeadIn + database::heldDescription());
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    boxes.clear();
    // The other connection blocks the deletion but not reading: the list is still filled with both
    // names.
    EXPECT_EQ(namesInList(), (QStringList{"Ana", "Beto"}));
  }
  EXPECT_EQ(namesInTable(), (QStringList{"Ana", "Beto"}));
  // The failed removal refilled the list as well, so the name has to be selected again before the
  // second try.
  selectName("Beto");
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  // The question is the single box this time, so no failure was reported.
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
}

TEST_F(UserManagerTest, DatabaseFailuresAreReportedAndTheWindowStaysUsable) {
  addUser("Ana", "a");
  addUser("Bia", "b");
  openWindow();
  selectName("Ana");
  // With the table renamed, statements on login fail for a real reason that has nothing to do with
  // names, and the data can be brought back later.
  data.exec("ALTER TABLE login RENAME TO login_fora");
  // A failure that is no name already taken says what it is, and writes nothing. (The add and
  // the update once reported every failure as a name already taken.)
  fillIn("Ana Paula", "");
  clickButton("cdmatualizar");
  expectBox(kFailureLeadIn + "no such table: login", msgbox::vbCritical, "Erro");
  fillIn("Caio", "c");
  clickButton("cmdadicionar");
  expectBox(kFailureLeadIn + "no such table: login", msgbox::vbExclamation, "Erro");
  EXPECT_EQ(field("txtusuario")->text(), "Caio");
  // The failed update and addition left the list as it was, so Bia can still be clicked. Her row
  // cannot be read, so no user is loaded.
  selectName("Bia");
  EXPECT_FALSE(buttonNamed("cdmatualizar")->isEnabled());
  boxes.answer(msgbox::vbYes);
  clickButton("cdmremover");
  // Two boxes since the last clear, although both the selection and the removal ran into the
  // absent table.
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  // The refill clears the old names before it can read new ones, so a failed read leaves an empty
  // list and not a stale one.
  EXPECT_TRUE(userList()->count() == 0);

  data.exec("ALTER TABLE login_fora RENAME TO login");
  clickButton("cmdcancelar");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loadedInstance<frmgerenciarlogin>(), nullptr);
  // A new load after the table is back shows both users: none of the failed actions changed the
  // data.
  openWindow();
  EXPECT_EQ(namesInList(), (QStringList{"Ana", "Bia"}));
}

TEST_F(UserManagerTest, ANameTheDataFileRefusesReadsAsTaken) {
  // Stored before the triggers exist, since afterwards this insertion would be refused too.
  addUser("Ana", "a");
  openWindow();
  selectName("Ana");
  // The data file's own rules refuse the name, as its unique index refuses a name taken by a
  // user another program stored meanwhile.
  data.exec("CREATE TRIGGER refuse_names BEFORE INSERT ON login BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
  // RAISE(ABORT) ends the statement with a constraint error, the same class of error a unique
  // index gives. Adding and updating need a trigger each, and both must read it as a taken name.
  data.exec("CREATE TRIGGER refuse_renames BEFORE UPDATE ON login BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
  fillIn("Caio", "c");
  clickButton("cmdadicionar");
  expectBox(kDuplicateName, msgbox::vbExclamation, "Erro");
  fillIn("Ana Paula", "");
  clickButton("cdmatualizar");
  expectBox(kDuplicateName, msgbox::vbCritical, "Erro");
  EXPECT_EQ(namesInTable(), QStringList{"Ana"});
}

TEST_F(UserManagerTest, EnterMovesOnAndTheFocusedBoxIsYellow) {
  openWindow();
  // Keyboard focus needs an active window; without it hasFocus() and the colour change could not
  // be tested.
  QApplication::setActiveWindow(&managerWindow());
  field("txtusuario")->setFocus();
  EXPECT_EQ(field("txtusuario")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QTest::keyClick(field("txtusuario"), Qt::Key_Return);
  EXPECT_TRUE(field("txtsenha")->hasFocus());
  EXPECT_EQ(field("txtusuario")->palette().color(QPalette::Base), QColor(Qt::white));
  // Enter in the password box moves on to the list and does not press the add button, which would
  // have complained about the empty fields. The box count below confirms it.
  QTest::keyClick(field("txtsenha"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), userList());
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
