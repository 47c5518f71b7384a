/*
 * Follows the login from program start to exit: whether the window is skipped, how an attempt is
 * judged, how stored passwords are matched, and how the windows are unloaded at the end. Tests
 * write the flag and users straight into the data file, and the flag has to be there before the
 * window loads because it is read at that moment. One case holds the file locked during the load
 * to check that the login recovers afterwards.
 */
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/frmlogin.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/ado/connection.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/core/loginmessages.h"
#include "tests/support/windowtest.h"

namespace {

class LoginTest : public WindowTest {
 protected:
  // An UPDATE changes only rows that exist, so this relies on the fresh data file already having
  // one in login_inicia.
  void setLoginFlag(const QString& valor) {
    data.exec("UPDATE login_inicia SET exigirlogin = ?", {valor});
  }
  // The password is written exactly as given, so the caller decides whether the row holds a digest
  // or plain text.
  void addUser(const QString& nome, const QString& senhaArmazenada) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)", {nome, senhaArmazenada});
  }
  // Getting the shared instance is enough to run the start logic; no separate call shows the
  // window.
  frmlogin& openWindow() { return forms::shared<frmlogin>(); }
  QLineEdit* field(frmlogin& janela, const char* nome) {
    return janela.findChild<QLineEdit*>(nome);
  }
  void enter(frmlogin& janela, const QString& nome, const QString& senha) {
    field(janela, "txtusuario")->setText(nome);
    field(janela, "txtsenha")->setText(senha);
    QTest::mouseClick(janela.findChild<controls::Button*>("cmdentrar"), Qt::LeftButton);
  }
  QStringList prompts() const {
    QStringList texts;
    for (const msgbox::MessageBoxRequest& box : boxes.shown()) texts << box.prompt;
    return texts;
  }
  // Looks for an instance that is already loaded and does not create one, so asking has no effect
  // on the result.
  bool mainWindowShown() {
    frmprincipal* principal = forms::loadedInstance<frmprincipal>();
    return principal && principal->isVisible();
  }
};

TEST_F(LoginTest, OnlyExactlyZeroSkipsTheLoginAtStart) {
  struct Case {
    const char* valor;
    bool pulaLogin;
  };
  // The flag is compared as text: " 0" would become zero if it were converted to a number, yet it
  // must still ask for the login.
  for (const Case& caso :
       {Case{"0", true}, Case{"1", false}, Case{" 0", false}, Case{"2", false}}) {
    setLoginFlag(caso.valor);
    frmlogin& login = openWindow();
    EXPECT_EQ(mainWindowShown(), caso.pulaLogin) << caso.valor;
    EXPECT_EQ(login.isVisible(), !caso.pulaLogin) << caso.valor;
    EXPECT_TRUE(login.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    closeAllWindows();
  }
}

TEST_F(LoginTest, AnEmptyOrUnreadableFlagAsksForALogin) {
  data.exec("DELETE FROM login_inicia");
  EXPECT_TRUE(openWindow().isVisible());
  EXPECT_FALSE(mainWindowShown());
  closeAllWindows();

  // A missing table is treated like a missing row. The box count also shows that the failed read
  // is not reported to the user.
  data.exec("DROP TABLE login_inicia");
  EXPECT_TRUE(openWindow().isVisible());
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(LoginTest, WithNoUserEveryAttemptStartsTheProgram) {
  setLoginFlag("1");
  frmlogin& login = openWindow();
  // Empty boxes are let through here, so the check for stored users comes before the one for empty
  // boxes, which would have refused them.
  enter(login, "", "");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kNoUsers);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Login");
  EXPECT_TRUE(mainWindowShown());
  EXPECT_FALSE(login.isVisible());
  // The login window is only hidden and stays loaded behind the main one, so it still counts when
  // the program ends.
  EXPECT_TRUE(forms::isLoaded(&login));
}

TEST_F(LoginTest, RefusedAttemptsShowTheirMessageAndKeepTheBoxes) {
  setLoginFlag("1");
  addUser("Ana", credentials::storedForm("segredo", kFewIterations));
  frmlogin& login = openWindow();
  struct Case {
    const char* nome;
    const char* senha;
    QString mensagem;
    int icone;
  };
  const Case casos[] = {
      {"Ana", "", kEmptyBoxes, msgbox::vbExclamation},
      {"", "segredo", kEmptyBoxes, msgbox::vbExclamation},
      {"Ana", "segr-edo", kInvalidLogin, msgbox::vbCritical},  // screened, no lookup
      {"An'a", "segredo", kInvalidLogin, msgbox::vbCritical},
      {"Ana", "SEGREDO", kInvalidLogin, msgbox::vbCritical},  // a digest must be typed exactly
      {"Bia", "segredo", kInvalidLogin, msgbox::vbCritical},
  };
  // All rows use the same window, so each refusal must leave it ready for another attempt.
  for (const Case& caso : casos) {
    boxes.clear();
    enter(login, caso.nome, caso.senha);
    ASSERT_EQ(boxes.count(), 1) << caso.nome << "/" << caso.senha;
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), caso.icone);
    EXPECT_EQ(boxes.last().title, "Login");
    EXPECT_EQ(field(login, "txtusuario")->text(), caso.nome);
    EXPECT_EQ(field(login, "txtsenha")->text(), caso.senha);
    EXPECT_FALSE(mainWindowShown());
    EXPECT_TRUE(login.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

// In SQL pattern matching "_" stands for any character and "%" for any run, so "joXão[1]" or "jo%"
// would find this user if the name were used as a pattern. Matching "Ã" with "ã" also needs case
// folding beyond ASCII.
TEST_F(LoginTest, NamesMatchIgnoringCaseAndOnlyLiterally) {
  addUser("Ana", credentials::storedForm("segredo", kFewIterations));
  addUser("jo_ão[1]", credentials::storedForm("x1", kFewIterations));
  EXPECT_TRUE(credentials::checkCredentials("ANA", "segredo"));
  EXPECT_TRUE(credentials::checkCredentials("ana", "segredo"));
  EXPECT_TRUE(credentials::checkCredentials("JO_ÃO[1]", "x1"));
  EXPECT_FALSE(credentials::checkCredentials("joXão[1]", "x1"));
  EXPECT_FALSE(credentials::checkCredentials("jo%", "x1"));
}

TEST_F(LoginTest, APlainPasswordOfAnEarlierVersionMatchesInAnyCaseAndLeavesTheFile) {
  addUser("Ana", "Segredo");
  // This successful check has a side effect: it replaces the plain text in the row with a digest.
  EXPECT_TRUE(credentials::checkCredentials("ana", "sEGREDO"));
  const QString armazenada = data.rows("SELECT senha FROM login").textAt(0, "senha");
  EXPECT_FALSE(armazenada.contains("egredo", Qt::CaseInsensitive));
  EXPECT_TRUE(armazenada.startsWith("pbkdf2_sha256_ci$"));
  // By now the row holds the digest, so this shows that the converted form still ignores case,
  // unlike a digest made by storedForm.
  EXPECT_TRUE(credentials::checkCredentials("ana", "SEGREDO"));
  EXPECT_FALSE(credentials::checkCredentials("ana", "segredo!"));
}

TEST_F(LoginTest, AGoodLoginOpensTheMainWindowAndForgetsThePassword) {
  setLoginFlag("1");
  addUser("Ana", credentials::storedForm("segredo", kFewIterations));
  frmlogin& login = openWindow();
  enter(login, "ANA", "segredo");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(mainWindowShown());
  EXPECT_FALSE(login.isVisible());
  // The window survives the login, so the password must be cleared from its box explicitly. The
  // name stays as typed, "ANA", and is not replaced by the stored "Ana".
  EXPECT_TRUE(field(login, "txtsenha")->text().isEmpty());
  EXPECT_EQ(field(login, "txtusuario")->text(), "ANA");
}

// Another copy of the program held the data file while the program started: "Entrar" opens it
// again, says it is busy while it is still held (never that the name or password is wrong),
// and lets the user in once it is free; with no user stored, the no-user message lets in.
TEST_F(LoginTest, EntrarAfterABusyStartOpensTheDataFileAgain) {
  const QString busy = kOpenFailed + database::heldDescription(data.path());
  const struct {
    const char* what;
    // The row without a user also sets the flag to "0", which would normally skip the login. The
    // window must appear all the same, because the flag cannot be read while the file is held.
    bool withUser;  // Ana with the password segredo, a login asked at start; else no user
    bool triedWhileHeld;
    QStringList boxesOnceFree;
  } cases[] = {
      {"a user", true, true, {}},
      {"no user", false, false, {kNoUsers}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one data file, so the user added by the first must be removed before the
    // second.
    data.exec("DELETE FROM login");
    setLoginFlag(c.withUser ? "1" : "0");
    if (c.withUser) addUser("Ana", credentials::storedForm("segredo", kFewIterations));
    boxes.clear();
    {
      // At the end of this scope the transaction is destroyed before its connection. That frees
      // the file while the login window from the busy start remains loaded.
      ado::Connection other;
      other.open(data.path(), config::databasePassword());
      ado::Transaction held(other, ado::Transaction::Mode::Exclusive);
      frmlogin& login = openWindow();
      // This box comes from the start itself, before anything is clicked, which is why the attempt
      // below expects a second one.
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().prompt, busy);
      EXPECT_TRUE(login.isVisible());
      if (c.triedWhileHeld) {
        endCommand();
        enter(login, "Ana", "segredo");
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.last().prompt, busy);
        EXPECT_FALSE(mainWindowShown());
      }
    }
    boxes.clear();
    endCommand();
    // The window is fetched again because the reference above has gone out of scope. It must be
    // the one left from the busy start, not a new one that would repeat the start logic.
    enter(*forms::loadedInstance<frmlogin>(), c.withUser ? "Ana" : "", c.withUser ? "segredo" : "");
    EXPECT_EQ(prompts(), c.boxesOnceFree);
    EXPECT_TRUE(mainWindowShown());
    closeAllWindows();
  }
}

TEST_F(LoginTest, StoredFormIsASaltedDigestThatNeverHoldsAScreenedCharacter) {
  const QString a = credentials::storedForm("segredo", kFewIterations);
  const QString b = credentials::storedForm("segredo", kFewIterations);
  // Equal passwords give different stored texts because of the salt, so a match has to go through
  // passwordMatches and not through comparing strings.
  EXPECT_NE(a, b);
  EXPECT_FALSE(credentials::hasForbiddenCharacter(a, ""));
  EXPECT_FALSE(credentials::isPlainPassword(a));
  EXPECT_TRUE(credentials::passwordMatches(a, "segredo"));
  // The prefix alone does not make a digest: when the parts after it do not qualify, the whole
  // text counts as a plain password.
  EXPECT_TRUE(credentials::isPlainPassword("pbkdf2_sha256$1000$zz$zz"));
}

TEST_F(LoginTest, EnterMovesThroughTheTabOrderAndThePasswordShowsHashes) {
  setLoginFlag("1");
  frmlogin& login = openWindow();
  // Focus is given only within the active window, so without this the focus checks would fail.
  QApplication::setActiveWindow(&login);
  QLineEdit* usuario = field(login, "txtusuario");
  QLineEdit* senha = field(login, "txtsenha");
  usuario->setFocus();
  EXPECT_EQ(usuario->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QTest::keyClick(usuario, Qt::Key_Return);
  EXPECT_TRUE(senha->hasFocus());
  EXPECT_EQ(usuario->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::keyClick(senha, Qt::Key_Enter);
  // Enter in the password box moves on to the next control and does not submit. An attempt with
  // these empty boxes would have shown a message, so the zero count below confirms it.
  EXPECT_EQ(QApplication::focusWidget(), login.findChild<controls::Button*>("cmdcancelar"));
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(senha->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, senha),
            '#');
  EXPECT_EQ(senha->maxLength(), 30);
  EXPECT_EQ(usuario->maxLength(), 100);
}

// A window that notes its unload in a shared log, to see the order of the exit.
class AnyWindow : public QWidget, public forms::Form {
  Q_OBJECT
 public:
  // The list belongs to the class and not to a window, so it can still be read after the windows
  // are gone. It also outlasts a test, which is why it is cleared before use.
  static QStringList& order() {
    static QStringList nomes;
    return nomes;
  }
  void formUnload() override { order() << objectName(); }
};

TEST_F(LoginTest, CancelEndsTheProgramUnloadingNewestFirst) {
  setLoginFlag("0");
  openWindow();
  AnyWindow::order().clear();
  QList<AnyWindow*> janelas;
  for (const char* nome : {"a", "b", "c"}) {
    auto* janela = new AnyWindow;
    janela->setObjectName(nome);
    // The object is passed twice because it is both the widget and the form.
    forms::registerLoaded(janela, janela);
    janelas << janela;
  }
  // The three windows here plus the login and main windows, both loaded because the flag "0" goes
  // straight to the main one.
  ASSERT_EQ(forms::loadedCount(), 5);
  QTest::mouseClick(forms::loadedInstance<frmlogin>()->findChild<controls::Button*>("cmdcancelar"),
                    Qt::LeftButton);
  // The exit unloads in reverse order of registration: a, b, c went in, so c leaves first.
  EXPECT_EQ(AnyWindow::order(), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(forms::loadedCount(), 0);
  EXPECT_TRUE(forms::programEnded());
}

TEST_F(LoginTest, ClosingTheMainWindowEndsTheProgram) {
  setLoginFlag("0");
  openWindow();
  // The hidden login window is still loaded at this point, so closing the main window has to
  // unload it as well for the count to reach zero.
  forms::loadedInstance<frmprincipal>()->close();
  EXPECT_EQ(forms::loadedCount(), 0);
  EXPECT_TRUE(forms::programEnded());
}

}  // namespace

#include "login_test.moc"
