#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "app/cashbook/frmprincipal.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/credenciais.h"
#include "app/core/frmlogin.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

const QString kSemUsuario =
    "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário "
    "clique no menu principal, gerenciador de login e depois em configurar usuários.";
const QString kCaixaVazia = "Digite o nome de usuário e ou a senha!";
const QString kInvalido = "Usuário e ou senha inválido, por favor verifique os dados digitados!";

// Digests are cheap in tests; the iteration count travels in the stored form.
constexpr int kPoucasIteracoes = 1000;

class LoginTest : public WindowTest {
 protected:
  void exigirLogin(const QString& valor) {
    data.exec("UPDATE login_inicia SET exigirlogin = ?", {valor});
  }
  void cadastrar(const QString& nome, const QString& senhaArmazenada) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)", {nome, senhaArmazenada});
  }
  frmlogin& abrir() { return forms::shared<frmlogin>(); }
  QLineEdit* caixa(frmlogin& janela, const char* nome) {
    return janela.findChild<QLineEdit*>(nome);
  }
  void entrar(frmlogin& janela, const QString& nome, const QString& senha) {
    caixa(janela, "txtusuario")->setText(nome);
    caixa(janela, "txtsenha")->setText(senha);
    QTest::mouseClick(janela.findChild<Button*>("cmdentrar"), Qt::LeftButton);
  }
  bool principalAberta() {
    frmprincipal* principal = forms::loadedInstance<frmprincipal>();
    return principal && principal->isVisible();
  }
};

TEST_F(LoginTest, OnlyExactlyZeroSkipsTheLoginAtStart) {
  struct Caso {
    const char* valor;
    bool pulaLogin;
  };
  for (const Caso& caso : {Caso{"0", true}, Caso{"1", false}, Caso{" 0", false},
                           Caso{"2", false}}) {
    exigirLogin(caso.valor);
    frmlogin& login = abrir();
    EXPECT_EQ(principalAberta(), caso.pulaLogin) << caso.valor;
    EXPECT_EQ(login.isVisible(), !caso.pulaLogin) << caso.valor;
    EXPECT_TRUE(login.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    closeAllWindows();
  }
}

TEST_F(LoginTest, AnEmptyOrUnreadableFlagAsksForALogin) {
  data.exec("DELETE FROM login_inicia");
  EXPECT_TRUE(abrir().isVisible());
  EXPECT_FALSE(principalAberta());
  closeAllWindows();

  data.exec("DROP TABLE login_inicia");
  EXPECT_TRUE(abrir().isVisible());
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(LoginTest, WithNoUserEveryAttemptStartsTheProgram) {
  exigirLogin("1");
  frmlogin& login = abrir();
  entrar(login, "", "");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kSemUsuario);
  EXPECT_EQ(boxes.last().icon(), vbExclamation);
  EXPECT_EQ(boxes.last().title, "Login");
  EXPECT_TRUE(principalAberta());
  EXPECT_FALSE(login.isVisible());
  EXPECT_TRUE(forms::isLoaded(&login));
}

TEST_F(LoginTest, RefusedAttemptsShowTheirMessageAndKeepTheBoxes) {
  exigirLogin("1");
  cadastrar("Ana", credenciais::formaArmazenada("segredo", kPoucasIteracoes));
  frmlogin& login = abrir();
  struct Caso {
    const char* nome;
    const char* senha;
    QString mensagem;
    int icone;
  };
  const Caso casos[] = {
      {"Ana", "", kCaixaVazia, vbExclamation},
      {"", "segredo", kCaixaVazia, vbExclamation},
      {"Ana", "segr-edo", kInvalido, vbCritical},  // screened, no lookup
      {"An'a", "segredo", kInvalido, vbCritical},
      {"Ana", "SEGREDO", kInvalido, vbCritical},  // a digest must be typed exactly
      {"Bia", "segredo", kInvalido, vbCritical},
  };
  for (const Caso& caso : casos) {
    boxes.clear();
    entrar(login, caso.nome, caso.senha);
    ASSERT_EQ(boxes.count(), 1) << caso.nome << "/" << caso.senha;
    EXPECT_EQ(boxes.last().prompt, caso.mensagem);
    EXPECT_EQ(boxes.last().icon(), caso.icone);
    EXPECT_EQ(boxes.last().title, "Login");
    EXPECT_EQ(caixa(login, "txtusuario")->text(), caso.nome);
    EXPECT_EQ(caixa(login, "txtsenha")->text(), caso.senha);
    EXPECT_FALSE(principalAberta());
    EXPECT_TRUE(login.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST_F(LoginTest, NamesMatchIgnoringCaseAndOnlyLiterally) {
  cadastrar("Ana", credenciais::formaArmazenada("segredo", kPoucasIteracoes));
  cadastrar("jo_ão[1]", credenciais::formaArmazenada("x1", kPoucasIteracoes));
  EXPECT_TRUE(credenciais::verificarCredenciais("ANA", "segredo"));
  EXPECT_TRUE(credenciais::verificarCredenciais("ana", "segredo"));
  EXPECT_TRUE(credenciais::verificarCredenciais("JO_ÃO[1]", "x1"));
  EXPECT_FALSE(credenciais::verificarCredenciais("joXão[1]", "x1"));
  EXPECT_FALSE(credenciais::verificarCredenciais("jo%", "x1"));
}

TEST_F(LoginTest, APlainPasswordOfAnEarlierVersionMatchesInAnyCaseAndLeavesTheFile) {
  cadastrar("Ana", "Segredo");
  EXPECT_TRUE(credenciais::verificarCredenciais("ana", "sEGREDO"));
  const QString armazenada = data.rows("SELECT senha FROM login").textAt(0, "senha");
  EXPECT_FALSE(armazenada.contains("egredo", Qt::CaseInsensitive));
  EXPECT_TRUE(armazenada.startsWith("pbkdf2_sha256_ci$"));
  EXPECT_TRUE(credenciais::verificarCredenciais("ana", "SEGREDO"));
  EXPECT_FALSE(credenciais::verificarCredenciais("ana", "segredo!"));
}

TEST_F(LoginTest, AGoodLoginOpensTheMainWindowAndForgetsThePassword) {
  exigirLogin("1");
  cadastrar("Ana", credenciais::formaArmazenada("segredo", kPoucasIteracoes));
  frmlogin& login = abrir();
  entrar(login, "ANA", "segredo");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(principalAberta());
  EXPECT_FALSE(login.isVisible());
  EXPECT_TRUE(caixa(login, "txtsenha")->text().isEmpty());
  EXPECT_EQ(caixa(login, "txtusuario")->text(), "ANA");
}

TEST_F(LoginTest, StoredFormIsASaltedDigestThatNeverHoldsAScreenedCharacter) {
  const QString a = credenciais::formaArmazenada("segredo", kPoucasIteracoes);
  const QString b = credenciais::formaArmazenada("segredo", kPoucasIteracoes);
  EXPECT_NE(a, b);
  EXPECT_FALSE(credenciais::telaCaracteres(a, ""));
  EXPECT_FALSE(credenciais::ehSenhaAntiga(a));
  EXPECT_TRUE(credenciais::senhaConfere(a, "segredo"));
  EXPECT_TRUE(credenciais::ehSenhaAntiga("pbkdf2_sha256$1000$zz$zz"));
}

TEST_F(LoginTest, EnterMovesThroughTheTabOrderAndThePasswordShowsHashes) {
  exigirLogin("1");
  frmlogin& login = abrir();
  QApplication::setActiveWindow(&login);
  QLineEdit* usuario = caixa(login, "txtusuario");
  QLineEdit* senha = caixa(login, "txtsenha");
  usuario->setFocus();
  EXPECT_EQ(usuario->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  QTest::keyClick(usuario, Qt::Key_Return);
  EXPECT_TRUE(senha->hasFocus());
  EXPECT_EQ(usuario->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::keyClick(senha, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), login.findChild<Button*>("cmdcancelar"));
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(senha->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, senha),
            '#');
  EXPECT_EQ(senha->maxLength(), 30);
  EXPECT_EQ(usuario->maxLength(), 100);
}

// A window that notes its unload in a shared log, to see the order of the exit.
class JanelaQualquer : public QWidget, public forms::Form {
  Q_OBJECT
 public:
  static QStringList& ordem() {
    static QStringList nomes;
    return nomes;
  }
  void formUnload() override { ordem() << objectName(); }
};

TEST_F(LoginTest, CancelEndsTheProgramUnloadingNewestFirst) {
  exigirLogin("0");
  abrir();
  JanelaQualquer::ordem().clear();
  QList<JanelaQualquer*> janelas;
  for (const char* nome : {"a", "b", "c"}) {
    auto* janela = new JanelaQualquer;
    janela->setObjectName(nome);
    forms::registerLoaded(janela, janela);
    janelas << janela;
  }
  ASSERT_EQ(forms::loadedCount(), 5);
  QTest::mouseClick(forms::loadedInstance<frmlogin>()->findChild<Button*>("cmdcancelar"),
                    Qt::LeftButton);
  EXPECT_EQ(JanelaQualquer::ordem(), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(forms::loadedCount(), 0);
  EXPECT_TRUE(forms::programEnded());
}

TEST_F(LoginTest, ClosingTheMainWindowEndsTheProgram) {
  exigirLogin("0");
  abrir();
  forms::loadedInstance<frmprincipal>()->close();
  EXPECT_EQ(forms::loadedCount(), 0);
  EXPECT_TRUE(forms::programEnded());
}

}  // namespace

#include "login_test.moc"
