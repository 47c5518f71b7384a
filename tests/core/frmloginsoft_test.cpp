#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "app/cashbook/frmprincipal.h"
#include "app/core/credenciais.h"
#include "app/core/frmlogin.h"
#include "app/core/frmloginsoft.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

const QString kSemUsuario =
    "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário "
    "clique no menu principal, gerenciador de login e depois em configurar usuários.";
const QString kCaixaVazia = "Digite o nome de usuário e ou a senha!";
const QString kInvalido = "Usuário e ou senha inválido, por favor verifique os dados digitados!";

constexpr int kPoucasIteracoes = 1000;

// The window manager's close (the title bar's close box, Alt+F4), as it reaches the window.
void fecharPelaMoldura(QWidget* janela) {
  QCloseEvent fechar;
  QSpontaneKeyEvent::setSpontaneous(&fechar);
  QCoreApplication::sendEvent(janela->windowHandle(), &fechar);
}

// A window of the program that is neither the main window nor a login window.
class OutraJanela : public QWidget, public forms::Form {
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
    for (OutraJanela** janela : {&visivel, &escondida}) {
      *janela = new OutraJanela;
      forms::registerLoaded(*janela, *janela);
    }
    visivel->show();
  }

  void cadastrar(const QString& nome, const QString& senha) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)",
              {nome, credenciais::formaArmazenada(senha, kPoucasIteracoes)});
  }
  frmloginsoft* tela() { return forms::loadedInstance<frmloginsoft>(); }
  QLineEdit* caixa(const char* nome) { return tela()->findChild<QLineEdit*>(nome); }
  void desbloquear(const QString& nome, const QString& senha) {
    caixa("txtusuario")->setText(nome);
    caixa("txtsenha")->setText(senha);
    QTest::mouseClick(tela()->findChild<Button*>("cmdentrar"), Qt::LeftButton);
  }
  bool bloqueado() {
    return tela() && tela()->isVisible() && !principal->isVisible() && !visivel->isVisible();
  }
  void esperarExclusoes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  frmprincipal* principal = nullptr;
  OutraJanela* visivel = nullptr;
  OutraJanela* escondida = nullptr;
};

TEST_F(LockTest, AStoredUserInAnyLetterCaseShowsExactlyTheHiddenWindowsAgain) {
  cadastrar("Ana", "segredo");
  lockProgram();
  ASSERT_TRUE(bloqueado());
  EXPECT_EQ(tela()->windowTitle(), "Login do usuário");
  EXPECT_FALSE(tela()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  desbloquear("aNA", "segredo");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_TRUE(visivel->isVisible());
  EXPECT_FALSE(escondida->isVisible());
  EXPECT_FALSE(forms::loadedInstance<frmlogin>()->isVisible());
  // Hidden but loaded for the next lock, the password gone, on top after the attempt.
  ASSERT_TRUE(tela());
  EXPECT_FALSE(tela()->isVisible());
  EXPECT_TRUE(caixa("txtsenha")->text().isEmpty());
  EXPECT_TRUE(tela()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The next lock shows the same window with the last name and an empty password box.
  frmloginsoft* mesma = tela();
  lockProgram();
  EXPECT_EQ(tela(), mesma);
  EXPECT_TRUE(bloqueado());
  EXPECT_EQ(caixa("txtusuario")->text(), "aNA");
  EXPECT_TRUE(caixa("txtsenha")->text().isEmpty());
}

TEST_F(LockTest, WithNoStoredUserAnyAttemptUnlocksAndUnloadsTheLockScreen) {
  lockProgram();
  desbloquear("", "");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kSemUsuario);
  EXPECT_EQ(boxes.last().icon(), vbExclamation);
  EXPECT_EQ(boxes.last().title, "Login");
  esperarExclusoes();
  EXPECT_EQ(tela(), nullptr);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_TRUE(visivel->isVisible());
  EXPECT_FALSE(escondida->isVisible());
  EXPECT_FALSE(forms::programEnded());
  EXPECT_TRUE(forms::isLoaded(principal));
}

TEST_F(LockTest, RefusedAttemptsKeepTheProgramLockedAndTheBoxesAsTyped) {
  cadastrar("Ana", "se-gredo");  // stored before the screen existed
  lockProgram();
  const struct {
    const char* nome;
    const char* senha;
    QString mensagem;
    int icone;
  } casos[] = {
      {"Ana", "", kCaixaVazia, vbExclamation},
      {"", "se-gredo", kCaixaVazia, vbExclamation},
      {"Ana", "se-gredo", kInvalido, vbCritical},  // screened, never looked up
      {"Ana", "segredo", kInvalido, vbCritical},
      {"Bia", "se-gredo", kInvalido, vbCritical},
  };
  for (const auto& caso : casos) {
    boxes.clear();
    desbloquear(caso.nome, caso.senha);
    ASSERT_EQ(boxes.count(), 1) << caso.nome << "/" << caso.senha;
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), caso.icone);
    EXPECT_EQ(boxes.last().title, "Login");
    EXPECT_TRUE(bloqueado());
    EXPECT_EQ(caixa("txtusuario")->text(), caso.nome);
    EXPECT_EQ(caixa("txtsenha")->text(), caso.senha);
    EXPECT_TRUE(tela()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST_F(LockTest, AWindowClosedWhileLockedIsNotShownAgain) {
  cadastrar("Ana", "segredo");
  lockProgram();
  forms::unload(visivel);
  esperarExclusoes();
  desbloquear("Ana", "segredo");
  EXPECT_TRUE(principal->isVisible());
  EXPECT_FALSE(tela()->isVisible());
}

TEST_F(LockTest, EnterInThePasswordBoxMovesToCancel) {
  lockProgram();
  QApplication::setActiveWindow(tela());
  caixa("txtusuario")->setFocus();
  QTest::keyClick(caixa("txtusuario"), Qt::Key_Return);
  EXPECT_TRUE(caixa("txtsenha")->hasFocus());
  QTest::keyClick(caixa("txtsenha"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), tela()->findChild<Button*>("cmdcancelar"));
  EXPECT_EQ(boxes.count(), 0);
  QLineEdit* senha = caixa("txtsenha");
  EXPECT_EQ(senha->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, senha),
            '#');
  EXPECT_EQ(senha->maxLength(), 30);
  EXPECT_EQ(caixa("txtusuario")->maxLength(), 100);
}

TEST_F(LockTest, CancelAndTheCloseBoxBothEndTheProgram) {
  for (bool peloBotao : {true, false}) {
    lockProgram();
    if (peloBotao)
      QTest::mouseClick(tela()->findChild<Button*>("cmdcancelar"), Qt::LeftButton);
    else
      fecharPelaMoldura(tela());
    EXPECT_TRUE(forms::programEnded()) << peloBotao;
    EXPECT_EQ(forms::loadedCount(), 0) << peloBotao;
    closeAllWindows();
    if (peloBotao) SetUp();
  }
}

}  // namespace

#include "frmloginsoft_test.moc"
