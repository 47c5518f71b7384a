#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/core/credenciais.h"
#include "app/core/frmgerenciarlogin.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

const QString kVazio = "O campo nome de usuário e senha não podem estar vazios!";
const QString kProibidos = "Os seguintes caractes não são permitidos: '=%-#;";
const QString kDuplicado =
    "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!";
const QString kAtualizado = "Dados atualizados com sucesso!";
const QString kUltimo =
    "Não é possível remover este usuário, o sistema não pode ficar sem usuários!";

constexpr int kPoucasIteracoes = 1000;

class UserManagerTest : public WindowTest {
 protected:
  qint64 cadastrar(const QString& nome, const QString& senha) {
    data.exec("INSERT INTO login (nome, senha) VALUES (?, ?)",
              {nome, credenciais::formaArmazenada(senha, kPoucasIteracoes)});
    return data.rows("SELECT max(codigo) AS c FROM login").textAt(0, "c").toLongLong();
  }
  frmgerenciarlogin& abrir() {
    frmgerenciarlogin& janela = forms::shared<frmgerenciarlogin>();
    forms::showModeless(&janela);
    return janela;
  }
  QLineEdit* caixa(const char* nome) { return janela().findChild<QLineEdit*>(nome); }
  Button* botao(const char* nome) { return janela().findChild<Button*>(nome); }
  QListWidget* lista() { return janela().findChild<QListWidget*>("lstusuarios"); }
  frmgerenciarlogin& janela() { return *forms::loadedInstance<frmgerenciarlogin>(); }

  QStringList nomesNaLista() {
    QStringList nomes;
    for (int i = 0; i < lista()->count(); ++i) nomes << lista()->item(i)->text();
    return nomes;
  }
  QStringList nomesNaTabela() {
    QStringList nomes;
    const ado::Recordset rs = data.rows("SELECT nome FROM login ORDER BY codigo");
    for (int i = 0; i < rs.recordCount(); ++i) nomes << rs.textAt(i, "nome");
    return nomes;
  }
  QString senhaDe(const QString& nome) {
    return data.rows("SELECT senha FROM login WHERE nome = ?", {nome}).textAt(0, "senha");
  }
  void selecionar(const QString& nome) {
    const QList<QListWidgetItem*> itens = lista()->findItems(nome, Qt::MatchExactly);
    ASSERT_FALSE(itens.isEmpty()) << nome.toStdString();
    const QRect area = lista()->visualItemRect(itens.first());
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, area.center());
  }
  void preencher(const QString& nome, const QString& senha) {
    caixa("txtusuario")->setText(nome);
    caixa("txtsenha")->setText(senha);
  }
  void clicar(const char* nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }
  void esperarBox(const QString& prompt, int icone, const QString& titulo) {
    ASSERT_EQ(boxes.count(), 1) << prompt.toStdString();
    EXPECT_EQ(boxes.last().prompt, prompt);
    EXPECT_EQ(boxes.last().icon(), icone);
    EXPECT_EQ(boxes.last().title, titulo);
    boxes.clear();
  }
};

TEST_F(UserManagerTest, OpensWithTheFlagAndTheUsersInTableOrder) {
  cadastrar("Zeca", "1");
  cadastrar("ana", "2");
  cadastrar("Bia", "3");
  data.exec("UPDATE login_inicia SET exigirlogin = '1'");
  abrir();
  EXPECT_EQ(janela().windowTitle(), "Gerenciador de Login");
  EXPECT_EQ(nomesNaLista(), (QStringList{"Zeca", "ana", "Bia"}));
  EXPECT_TRUE(janela().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());
  EXPECT_FALSE(caixa("txtcodigo")->isEnabled());
  closeAllWindows();

  data.exec("UPDATE login_inicia SET exigirlogin = 'x'");
  abrir();
  EXPECT_FALSE(janela().findChild<QCheckBox*>("chkusuario")->isChecked());
  EXPECT_EQ(data.rows("SELECT exigirlogin FROM login_inicia").textAt(0, "exigirlogin"), "x");
}

TEST_F(UserManagerTest, TheCheckBoxWritesOnlyTheFirstRowAndNeverAddsOne) {
  data.exec("INSERT INTO login_inicia (exigirlogin) VALUES ('segunda')");
  abrir();
  auto* marca = janela().findChild<QCheckBox*>("chkusuario");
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
  const qint64 maria = cadastrar("Ana Maria", "1");
  const qint64 ana = cadastrar("Ana", "2");
  abrir();
  caixa("txtsenha")->setText("resto");
  selecionar("Ana");
  EXPECT_EQ(caixa("txtcodigo")->text(), QString::number(ana));
  EXPECT_EQ(caixa("txtusuario")->text(), "Ana");
  EXPECT_TRUE(caixa("txtsenha")->text().isEmpty());
  EXPECT_TRUE(botao("cdmatualizar")->isEnabled());
  selecionar("Ana Maria");
  EXPECT_EQ(caixa("txtcodigo")->text(), QString::number(maria));
}

TEST_F(UserManagerTest, AddingStoresTheNameAsTypedAndOnlyADigestOfThePassword) {
  cadastrar("Ana", "1");
  abrir();
  selecionar("Ana");
  preencher(" Carlos ", "s3nh@ forte");
  clicar("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", " Carlos "}));
  EXPECT_EQ(nomesNaLista(), nomesNaTabela());
  const QString armazenada = senhaDe(" Carlos ");
  EXPECT_TRUE(armazenada.startsWith("pbkdf2_sha256$")) << armazenada.toStdString();
  EXPECT_FALSE(armazenada.contains("s3nh"));
  EXPECT_TRUE(credenciais::verificarCredenciais(" CARLOS ", "s3nh@ forte"));
  for (const char* nome : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(caixa(nome)->text().isEmpty()) << nome;
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());

  // Blanks are not empty.
  preencher(" ", " ");
  clicar("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(nomesNaTabela().size(), 3);
}

TEST_F(UserManagerTest, RefusedAdditionsAddNothingAndKeepWhatWasTyped) {
  cadastrar("Ana", "1");
  cadastrar("josé", "2");
  abrir();
  struct Caso {
    QString nome;
    QString senha;
    QString mensagem;
    int icone;
    QString titulo;
  };
  std::vector<Caso> casos = {
      {"", "x", kVazio, vbExclamation, "Login"},
      {"Bia", "", kVazio, vbExclamation, "Login"},
      {"ANA", "x", kDuplicado, vbExclamation, "Erro"},
      {"JOSÉ", "x", kDuplicado, vbExclamation, "Erro"},  // beyond ASCII letter case
  };
  for (QChar c : QStringLiteral("'*%=-#;")) {
    casos.push_back({"Bia" + QString(c), "x", kProibidos, vbCritical, "Login"});
    casos.push_back({"Bia", "x" + QString(c), kProibidos, vbCritical, "Login"});
  }
  for (const Caso& caso : casos) {
    preencher(caso.nome, caso.senha);
    clicar("cmdadicionar");
    esperarBox(caso.mensagem, caso.icone, caso.titulo);
    EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", "josé"})) << caso.nome.toStdString();
    EXPECT_EQ(nomesNaLista(), (QStringList{"Ana", "josé"}));
    EXPECT_EQ(caixa("txtusuario")->text(), caso.nome);
    EXPECT_EQ(caixa("txtsenha")->text(), caso.senha);
  }
  // "JOSÉ" and "JOSE" are different names: accents count.
  preencher("JOSE", "x");
  clicar("cmdadicionar");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(nomesNaTabela().size(), 3);
}

TEST_F(UserManagerTest, UpdatingChangesTheLoadedUserAndLeavesTheListAsItWas) {
  cadastrar("Ana", "antiga");
  cadastrar("Bia", "b");
  abrir();
  selecionar("Ana");
  const QString digestAntigo = senhaDe("Ana");

  caixa("txtusuario")->setText("Ana Paula");
  clicar("cdmatualizar");
  esperarBox(kAtualizado, vbInformation, "Login");
  EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana Paula", "Bia"}));
  EXPECT_EQ(senhaDe("Ana Paula"), digestAntigo);  // an empty password box keeps it
  EXPECT_TRUE(credenciais::verificarCredenciais("ana paula", "antiga"));
  EXPECT_EQ(nomesNaLista(), (QStringList{"Ana", "Bia"}));
  EXPECT_TRUE(botao("cdmatualizar")->isEnabled());
  EXPECT_EQ(caixa("txtusuario")->text(), "Ana Paula");

  // A new password is stored as a digest; the same user may take its own name in another case.
  preencher("ANA PAULA", "nova");
  clicar("cdmatualizar");
  esperarBox(kAtualizado, vbInformation, "Login");
  EXPECT_EQ(nomesNaTabela(), (QStringList{"ANA PAULA", "Bia"}));
  EXPECT_TRUE(senhaDe("ANA PAULA").startsWith("pbkdf2_sha256$"));
  EXPECT_TRUE(credenciais::verificarCredenciais("Ana Paula", "nova"));
  EXPECT_FALSE(credenciais::verificarCredenciais("Ana Paula", "antiga"));
}

TEST_F(UserManagerTest, RefusedUpdatesChangeNothing) {
  cadastrar("Ana", "a");
  cadastrar("Bia", "b");
  cadastrar("josé", "j");
  abrir();
  selecionar("Ana");
  const struct {
    QString nome;
    QString senha;
    QString mensagem;
    int icone;
    QString titulo;
  } casos[] = {
      {"BIA", "", kDuplicado, vbCritical, "Erro"},
      {"JOSÉ", "", kDuplicado, vbCritical, "Erro"},
      {"", "", kDuplicado, vbCritical, "Erro"},  // no empty-fields message on update
      {"Ana;", "", kProibidos, vbCritical, "Login"},
      {"Ana", "a-b", kProibidos, vbCritical, "Login"},
  };
  const QString digest = senhaDe("Ana");
  for (const auto& caso : casos) {
    preencher(caso.nome, caso.senha);
    clicar("cdmatualizar");
    esperarBox(caso.mensagem, caso.icone, caso.titulo);
    EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", "Bia", "josé"})) << caso.nome.toStdString();
    EXPECT_EQ(senhaDe("Ana"), digest);
    EXPECT_TRUE(botao("cdmatualizar")->isEnabled());
  }
}

TEST_F(UserManagerTest, AStaleSelectionNeverWritesToAMissingRow) {
  cadastrar("Ana", "a");
  cadastrar("Bia", "b");
  abrir();
  // After a rename the list still shows the old name, which has no row any more.
  selecionar("Ana");
  caixa("txtusuario")->setText("Ana Paula");
  clicar("cdmatualizar");
  boxes.clear();
  selecionar("Bia");
  selecionar("Ana");
  for (const char* nome : {"txtcodigo", "txtusuario", "txtsenha"})
    EXPECT_TRUE(caixa(nome)->text().isEmpty()) << nome;
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());

  // The loaded user removed elsewhere: the update says so and writes nothing.
  selecionar("Bia");
  data.exec("DELETE FROM login WHERE nome = 'Bia'");
  caixa("txtusuario")->setText("Bia Nova");
  clicar("cdmatualizar");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  EXPECT_EQ(boxes.last().icon(), vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(nomesNaTabela(), QStringList{"Ana Paula"});
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());
}

TEST_F(UserManagerTest, RemovingAsksFirstAndAlwaysRefillsTheList) {
  cadastrar("Ana", "a");
  cadastrar("Bia", "b");
  cadastrar("Caio", "c");
  abrir();
  selecionar("Bia");
  clicar("cdmremover");  // the unscripted answer is No
  esperarBox("tem certeza que deseja remover Bia e todos os seus produtos do banco de dados?",
             vbQuestion, "Tesmarin");
  EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", "Bia", "Caio"}));
  EXPECT_TRUE(lista()->selectedItems().isEmpty());  // refilled

  selecionar("Bia");
  EXPECT_TRUE(botao("cdmatualizar")->isEnabled());
  boxes.answer(vbYes);
  clicar("cdmremover");
  EXPECT_EQ(boxes.last().style, vbYesNo + vbQuestion);
  boxes.clear();
  EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", "Caio"}));
  EXPECT_EQ(nomesNaLista(), (QStringList{"Ana", "Caio"}));
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());
  EXPECT_EQ(caixa("txtusuario")->text(), "Bia");  // the boxes keep their text

  // Nothing selected: the question names nobody, and Yes removes nobody.
  boxes.answer(vbYes);
  clicar("cdmremover");
  esperarBox("tem certeza que deseja remover  e todos os seus produtos do banco de dados?",
             vbQuestion, "Tesmarin");
  EXPECT_EQ(nomesNaTabela(), (QStringList{"Ana", "Caio"}));

  // With one name listed, nothing is asked.
  selecionar("Caio");
  boxes.answer(vbYes);
  clicar("cdmremover");
  EXPECT_EQ(nomesNaTabela(), QStringList{"Ana"});
  boxes.clear();
  clicar("cdmremover");
  esperarBox(kUltimo, vbCritical, "Erro");
  EXPECT_EQ(nomesNaTabela(), QStringList{"Ana"});
}

TEST_F(UserManagerTest, DatabaseFailuresAreReportedAndTheWindowStaysUsable) {
  cadastrar("Ana", "a");
  cadastrar("Bia", "b");
  abrir();
  data.exec("ALTER TABLE login RENAME TO login_fora");
  selecionar("Ana");
  EXPECT_FALSE(botao("cdmatualizar")->isEnabled());
  preencher("Caio", "c");
  clicar("cmdadicionar");
  esperarBox(kDuplicado, vbExclamation, "Erro");
  boxes.answer(vbYes);
  clicar("cdmremover");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
  EXPECT_TRUE(lista()->count() == 0);

  data.exec("ALTER TABLE login_fora RENAME TO login");
  clicar("cmdcancelar");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loadedInstance<frmgerenciarlogin>(), nullptr);
  abrir();
  EXPECT_EQ(nomesNaLista(), (QStringList{"Ana", "Bia"}));
}

TEST_F(UserManagerTest, EnterMovesOnAndTheFocusedBoxIsYellow) {
  abrir();
  QApplication::setActiveWindow(&janela());
  caixa("txtusuario")->setFocus();
  EXPECT_EQ(caixa("txtusuario")->palette().color(QPalette::Base), forms::focusYellow());
  QTest::keyClick(caixa("txtusuario"), Qt::Key_Return);
  EXPECT_TRUE(caixa("txtsenha")->hasFocus());
  EXPECT_EQ(caixa("txtusuario")->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::keyClick(caixa("txtsenha"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), lista());
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
