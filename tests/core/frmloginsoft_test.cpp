#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/credentials.h"
#include "app/core/database.h"
#include "app/core/frmlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/core/loginmessages.h"
#include "tests/support/windowtest.h"

namespace {

// The window manager's close (the title bar's close box, Alt+F4), as it reaches the window.
void closeByFrame(QWidget* janela) {
  QCloseEvent fechar;
  QSpontaneKeyEvent::setSpontaneous(&fechar);
  QCoreApplication::sendEvent(janela->windowHandle(), &fechar);
}

// A window of the program that is neither the main window nor a login window.
class OtherWindow : public QWidget, public forms::Form {
  Q_OBJECT
};

class LockTest : public WindowTest {
 protected:
  // The program as it runs: the start-up login loaded and hidden, the main window shown, one
  // more window shown and one loaded but hidden.
  void SetUp() override {
    data.exec("UPDATE login_inicia SET exigirlogin = '0'");
    forms::shared<frmlogin>();
    principal = forms::loadedInstance<frmprincipal>();
    ASSERT_TRUE(principal && principal->isVisible());
    for (OtherWindow** janela : {&visivel, &escondida}) {
      *janela = new OtherWindow;
      forms::registerLoaded(*janela, *janela);
    }
    visivel->show();
  }

  void addUser(const QString& nome, const QString& senha) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)",
              {nome, credentials::storedForm(senha, kFewIterations)});
  }
  frmloginsoft* lockScreen() { return forms::loadedInstance<frmloginsoft>(); }
  QLineEdit* field(const char* nome) { return lockScreen()->findChild<QLineEdit*>(nome); }
  void unlock(const QString& nome, const QString& senha) {
    field("txtusuario")->setText(nome);
    field("txtsenha")->setText(senha);
    QTest::mouseClick(lockScreen()->findChild<controls::Button*>("cmdentrar"), Qt::LeftButton);
  }
  bool isLocked() {
    return lockScreen() && lockScreen()->isVisible() && !principal->isVisible() &&
           !visivel->isVisible();
  }
  void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  frmprincipal* principal = nullptr;
  OtherWindow* visivel = nullptr;
  OtherWindow* escondida = nullptr;
};

// Another copy of the program restored a backup while this one was locked: the lock screen
// checks the name and password against the restored data file, not the one it replaced.
TEST_F(LockTest, UnlockingChecksTheDataFileAnotherCopyRestored) {
  addUser("Ana", "222");
  addUser("Beto", "b");
  lockProgram();
  QTemporaryDir elsewhere;
  const QString backup = elsewhere.filePath("backup.tesmobd");
  TestDataFile::makeOther(backup, {QStringLiteral("INSERT INTO login (nome, senha) VALUES "
                                                  "('Ana', '%1')")
                                       .arg(credentials::storedForm("111", kFewIterations))});
  data.replaceElsewhere(backup);
  for (const auto& [name, password] : {std::pair{"Beto", "b"}, std::pair{"Ana", "222"}}) {
    boxes.clear();
    unlock(name, password);
    ASSERT_EQ(boxes.count(), 1) << name;
    EXPECT_EQ(boxes.last().prompt, kInvalidLogin);
    EXPECT_TRUE(isLocked());
  }
  boxes.clear();
  unlock("Ana", "111");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_FALSE(isLocked());
}

// Network mode on a shared file that holds Ana; the program is locked, and then the shared file
// goes out of reach, or the settings name another file. Only the shared file unlocks it: one
// that cannot be opened keeps the lock at every attempt, says why and switches nothing, so the
// empty local file never lets anyone in; once the shared file is back, Ana gets in.
TEST_F(LockTest, OnlyTheDataFileTheProgramWasLockedOnUnlocksIt) {
  const QString folder = data.folders().path(QStringLiteral("rede"));
  const QString shared = folder + QStringLiteral("/Comum.tesmobd");
  QDir().mkpath(folder);
  TestDataFile::makeOther(shared, {QStringLiteral("INSERT INTO login (nome, senha) VALUES "
                                                  "('Ana', '%1')")
                                       .arg(credentials::storedForm("segredo", kFewIterations))});
  const auto rename = [](const QString& from, const QString& to) {
    ASSERT_TRUE(QFile::rename(from, to)) << from.toStdString();
  };
  const struct {
    const char* what;
    std::function<void()> away, back;
    QString said;  // after the lead-in; empty: the invalid-login message, the file being there
  } cases[] = {
      {"the shared folder goes away", [&] { rename(folder, folder + ".fora"); },
       [&] { rename(folder + ".fora", folder); }, "unable to open database file"},
      {"a damaged file in its place",
       [&] {
         rename(shared, shared + ".bom");
         QFile damaged(shared);
         ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
         damaged.write(QByteArray(8192, 'x'));
       },
       [&] {
         QFile::remove(shared);
         rename(shared + ".bom", shared);
       },
       "file is encrypted or is not a database"},
      {"another copy switches the settings to the local file and restores the shared file",
       [&] {
         config::save(config::EmRede, QStringLiteral("0"));
         config::save(config::RedeLocal, QStringLiteral("SemRede"));
         rename(shared, shared + ".bom");
         QFile::copy(shared + ".bom", shared);
       },
       [&] {
         config::save(config::EmRede, QStringLiteral("1"));
         config::save(config::RedeLocal, shared);
       },
       QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    config::save(config::EmRede, QStringLiteral("1"));
    config::save(config::RedeLocal, shared);
    database::reopen();
    lockProgram();
    endCommand();
    c.away();
    for (const auto& [name, password] : {std::pair{"Bia", "x"}, std::pair{"", ""}}) {
      endCommand();
      boxes.clear();
      unlock(name, password);
      ASSERT_EQ(boxes.count(), 1) << name;
      EXPECT_EQ(boxes.last().prompt, !c.said.isEmpty() ? kOpenFailed + c.said
                                     : *name            ? kInvalidLogin
                                                        : kEmptyBoxes);
      EXPECT_TRUE(isLocked());
      if (!c.said.isEmpty()) {
        EXPECT_EQ(config::read(config::EmRede), "1");
        EXPECT_EQ(config::read(config::RedeLocal), shared);
      }
    }
    c.back();
    endCommand();
    boxes.clear();
    unlock("Ana", "segredo");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(ModfuncBasicas::openedDataFiles().last(), shared);
  }
}

TEST_F(LockTest, AStoredUserInAnyLetterCaseShowsExactlyTheHiddenWindowsAgain) {
  addUser("Ana", "segredo");
  lockProgram();
  ASSERT_TRUE(isLocked());
  EXPECT_EQ(lockScreen()->windowTitle(), "Login do usuário");
  EXPECT_FALSE(lockScreen()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  unlock("aNA", "segredo");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_TRUE(visivel->isVisible());
  EXPECT_FALSE(escondida->isVisible());
  EXPECT_FALSE(forms::loadedInstance<frmlogin>()->isVisible());
  // Hidden but loaded for the next lock, the password gone, on top after the attempt.
  ASSERT_TRUE(lockScreen());
  EXPECT_FALSE(lockScreen()->isVisible());
  EXPECT_TRUE(field("txtsenha")->text().isEmpty());
  EXPECT_TRUE(lockScreen()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The next lock shows the same window with the last name and an empty password box.
  frmloginsoft* mesma = lockScreen();
  lockProgram();
  EXPECT_EQ(lockScreen(), mesma);
  EXPECT_TRUE(isLocked());
  EXPECT_EQ(field("txtusuario")->text(), "aNA");
  EXPECT_TRUE(field("txtsenha")->text().isEmpty());
}

TEST_F(LockTest, WithNoStoredUserAnyAttemptUnlocksAndUnloadsTheLockScreen) {
  lockProgram();
  unlock("", "");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kNoUsers);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
  EXPECT_EQ(boxes.last().title, "Login");
  flushDeletions();
  EXPECT_EQ(lockScreen(), nullptr);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_TRUE(visivel->isVisible());
  EXPECT_FALSE(escondida->isVisible());
  EXPECT_FALSE(forms::programEnded());
  EXPECT_TRUE(forms::isLoaded(principal));
}

TEST_F(LockTest, RefusedAttemptsKeepTheProgramLockedAndTheBoxesAsTyped) {
  addUser("Ana", "se-gredo");  // stored before the screen existed
  lockProgram();
  const struct {
    const char* nome;
    const char* senha;
    QString mensagem;
    int icone;
  } casos[] = {
      {"Ana", "", kEmptyBoxes, msgbox::vbExclamation},
      {"", "se-gredo", kEmptyBoxes, msgbox::vbExclamation},
      {"Ana", "se-gredo", kInvalidLogin, msgbox::vbCritical},  // screened, never looked up
      {"Ana", "segredo", kInvalidLogin, msgbox::vbCritical},
      {"Bia", "se-gredo", kInvalidLogin, msgbox::vbCritical},
  };
  for (const auto& caso : casos) {
    boxes.clear();
    unlock(caso.nome, caso.senha);
    ASSERT_EQ(boxes.count(), 1) << caso.nome << "/" << caso.senha;
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), caso.icone);
    EXPECT_EQ(boxes.last().title, "Login");
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(field("txtusuario")->text(), caso.nome);
    EXPECT_EQ(field("txtsenha")->text(), caso.senha);
    EXPECT_TRUE(lockScreen()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST_F(LockTest, AWindowClosedWhileLockedIsNotShownAgain) {
  addUser("Ana", "segredo");
  lockProgram();
  forms::unload(visivel);
  flushDeletions();
  unlock("Ana", "segredo");
  EXPECT_TRUE(principal->isVisible());
  EXPECT_FALSE(lockScreen()->isVisible());
}

TEST_F(LockTest, EnterInThePasswordBoxMovesToCancel) {
  lockProgram();
  QApplication::setActiveWindow(lockScreen());
  field("txtusuario")->setFocus();
  QTest::keyClick(field("txtusuario"), Qt::Key_Return);
  EXPECT_TRUE(field("txtsenha")->hasFocus());
  QTest::keyClick(field("txtsenha"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), lockScreen()->findChild<controls::Button*>("cmdcancelar"));
  EXPECT_EQ(boxes.count(), 0);
  QLineEdit* senha = field("txtsenha");
  EXPECT_EQ(senha->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, senha), '#');
  EXPECT_EQ(senha->maxLength(), 30);
  EXPECT_EQ(field("txtusuario")->maxLength(), 100);
}

TEST_F(LockTest, CancelAndTheCloseBoxBothEndTheProgram) {
  for (bool peloBotao : {true, false}) {
    lockProgram();
    if (peloBotao)
      QTest::mouseClick(lockScreen()->findChild<controls::Button*>("cmdcancelar"), Qt::LeftButton);
    else
      closeByFrame(lockScreen());
    EXPECT_TRUE(forms::programEnded()) << peloBotao;
    EXPECT_EQ(forms::loadedCount(), 0) << peloBotao;
    closeAllWindows();
    if (peloBotao) SetUp();
  }
}

}  // namespace

#include "frmloginsoft_test.moc"
