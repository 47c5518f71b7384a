// The customer and supplier list windows: what they list, and their edit and remove buttons.
#include "app/core/config.h"
#include "app/core/database.h"
#include "platform/ado/error.h"
#include "platform/units.h"
#include "tests/registers/registersfixture.h"

namespace {

class ListWindowTest : public RegistersTest {
 protected:
  static QStringList headers(const QWidget& window) {
    const controls::ListView* view = list(window);
    QStringList result;
    for (int k = 1; k <= view->columnCount(); ++k)
      result << view->columnText(k) + "|" + QString::number(view->columnWidth(k));
    return result;
  }
  // Points the data file at a file that does not exist, as a lost network share does.
  void loseTheDataFile() {
    config::save(config::RedeLocal, data.folders().path("faltando.tesmobd"));
  }
  void findTheDataFile() {
    config::save(config::RedeLocal, "SemRede");
    database::reopen();
  }
};

TEST_F(ListWindowTest, ListsEveryStoredRowInTableOrder) {
  cliente("  Ana  ", {"123 ", "2005/06/25", " ", "01000 ", "SP ", "Santos ", "Centro ", "Rua A ",
                      "a@x.com ", "a.com "});
  cliente("Bia", {" ", "ontem"});  // a date that is not a date shows as stored
  cliente("Caio");                 // NULLs show empty
  frmclientes& clientes = listWindow<frmclientes>();
  EXPECT_EQ(clientes.windowTitle(), "Cadastro de clientes");
  EXPECT_EQ(headers(clientes),
            QStringList({"Nome do cliente|3511", "CPF/CNPJ|1440", "Nascimento|1440",
                         "Telefone|1440", "CEP|1440", "Estado|1940", "Cidade|2840", "Bairro|3440",
                         "Endereço|3440", "E-mail|2440", "Site|2940"}));
  EXPECT_EQ(rows(clientes),
            QStringList({"  Ana  |123  |25/06/2005|  |01000  |SP  |Santos  |Centro  |Rua A  |"
                         "a@x.com  |a.com  ",
                         "Bia|  |ontem||||||||", "Caio||||||||||"}));
  EXPECT_EQ(list(clientes)->selectedRows(), QList<int>());
  EXPECT_EQ(caption(clientes, "cmdadicionar"), "Adicionar cliente");

  fornecedor("Acme", {"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "10 "});
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  EXPECT_EQ(fornecedores.windowTitle(), "Fornecedores");
  EXPECT_EQ(headers(fornecedores),
            QStringList({"Fornecedor|3511", "CPF/CNPJ|1440", "CEP|1440", "Telefone|1440",
                         "Estado|1940", "Cidade|2840", "Bairro|3440", "Endereço|3440",
                         "E-mail|2440", "Site|2940", "Informações|2840"}));
  EXPECT_EQ(rows(fornecedores), QStringList{"Acme|1  |2  |3  |4  |5  |6  |7  |8  |9  |10  "});
  const char* buttons[][2] = {{"cmdimprimir", "Adicionar fornecedor"},
                              {"cmdeditar", "Editar selecionado"},
                              {"cmdremover", "Remover selecionado"},
                              {"cmdsair", "Sair"}};
  for (const auto& [name, text] : buttons) EXPECT_EQ(caption(fornecedores, name), text);

  // The list is read when the window loads, not when it is shown again.
  fornecedor("Beta");
  listWindow<frmfornecedores>();
  EXPECT_EQ(list(fornecedores)->count(), 1);
  click(fornecedores, "cmdsair");
  EXPECT_EQ(forms::loadedInstance<frmfornecedores>(), nullptr);
  EXPECT_EQ(list(listWindow<frmfornecedores>())->count(), 2);
}

TEST_F(ListWindowTest, EditAndRemoveDoNothingWithoutARowSelected) {
  for (bool withRows : {false, true}) {
    if (withRows) cliente("Ana", {" ", "2005/06/25"});
    frmclientes& clientes = listWindow<frmclientes>();
    click(clientes, "cmdeditar");
    click(clientes, "cmdremover");
    emit list(clientes)->doubleClicked();  // a double click below the rows
    EXPECT_EQ(forms::loadedInstance<frmcadcli>(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count("cliente"), withRows ? 1 : 0);
    closeAllWindows();
  }
}

// A removal takes exactly the rows selected, whatever other rows bear their names in any letter
// case, and a name is never a pattern.
TEST_F(ListWindowTest, RemovesExactlyTheSelectedRowsAfterTheQuestion) {
  for (const char* name : {"José", "JOSÉ", "Jose", "José", "A_a", "Aba", "A%"}) cliente(name);
  frmclientes& clientes = listWindow<frmclientes>();
  select(clientes, {1});
  click(clientes, "cmdremover");  // answered No
  expectOneBox("Tem certeza que deseja remover o cliente José do banco de dados?",
               msgbox::vbQuestion, "Confirmar");
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(count("cliente"), 7);

  boxes.answer(msgbox::vbYes);
  click(clientes, "cmdremover");
  EXPECT_EQ(names("cliente"), QStringList({"JOSÉ", "Jose", "José", "A_a", "Aba", "A%"}));

  boxes.clear();
  boxes.answer(msgbox::vbYes);
  select(clientes, {3, 4, 6});
  click(clientes, "cmdremover");
  expectOneBox("Tem certeza que deseja remover o cliente José, A_a, A% do banco de dados?",
               msgbox::vbQuestion, "Confirmar");
  EXPECT_EQ(names("cliente"), QStringList({"JOSÉ", "Jose", "Aba"}));
  EXPECT_EQ(rows(clientes), QStringList({"JOSÉ||||||||||", "Jose||||||||||", "Aba||||||||||"}));

  fornecedor("  Acme  ");
  fornecedor("Acme");
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  boxes.clear();
  boxes.answer(msgbox::vbYes);
  select(fornecedores, {1});
  click(fornecedores, "cmdremover");
  expectOneBox("Tem certeza que deseja remover o fornecedor   Acme   do banco de dados?",
               msgbox::vbQuestion, "Confirmar");
  EXPECT_EQ(names("fornecedor"), QStringList{"Acme"});
}

TEST_F(ListWindowTest, ARemovalThatFailsSaysWhyAndKeepsTheRows) {
  cliente("Ana");
  cliente("Bia");
  frmclientes& clientes = listWindow<frmclientes>();
  select(clientes, {2});
  loseTheDataFile();
  boxes.answer(msgbox::vbYes);
  click(clientes, "cmdremover");

  ASSERT_EQ(boxes.count(), 3);  // the question, the connection's failure, the removal's
  EXPECT_TRUE(boxes.shown()[1].prompt.startsWith(
      "Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: " + ado::descriptions::objectClosed());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(rows(clientes), QStringList({"Ana||||||||||", "Bia||||||||||"}));
  findTheDataFile();
  EXPECT_EQ(count("cliente"), 2);
}

TEST_F(ListWindowTest, AWindowWhoseListCannotBeReadOpensEmpty) {
  cliente("Ana");
  loseTheDataFile();
  frmclientes& clientes = listWindow<frmclientes>();
  EXPECT_TRUE(clientes.isVisible());
  EXPECT_EQ(list(clientes)->count(), 0);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(
      boxes.last().prompt.startsWith("Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
}

}  // namespace
