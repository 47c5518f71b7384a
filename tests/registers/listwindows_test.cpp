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
    // Columns count from 1 here, and each becomes caption and width in one text, such as
    // "CPF/CNPJ|1440".
    for (int k = 1; k <= view->columnCount(); ++k)
      result << view->columnText(k) + "|" + QString::number(view->columnWidth(k));
    return result;
  }
  // Points the data file at a file that does not exist, as a lost network share does.
  void loseTheDataFile() {
    // Only the setting changes here. The failure appears at the next step that needs the database,
    // a window loading or a removal, and that is where the tests expect its message box.
    config::save(config::RedeLocal, data.folders().path("faltando.tesmobd"));
  }
  // Puts the setting back and reopens the connection, so that stored rows can be counted after a
  // failure.
  void findTheDataFile() {
    config::save(config::RedeLocal, "SemRede");
    database::reopen();
  }
};

TEST_F(ListWindowTest, ListsEveryStoredRowInTableOrder) {
  // The list puts one space after each value it shows, except the name and the birth date. The
  // padded values make that visible: "123 " shows as "123  " and " " as two spaces, while "  Ana
  // " is unchanged and 2005/06/25 turns into 25/06/2005. A NULL gets no space, so Caio's row is a
  // name and ten bars.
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
  // Loading selects no row, so the edit and remove buttons have nothing to act on until the user
  // picks one.
  EXPECT_EQ(list(clientes)->selectedRows(), QList<int>());
  EXPECT_EQ(caption(clientes, "cmdadicionar"), "Adicionar cliente");

  // Numbered values show the column order: each must appear under the heading in the same
  // position, 1 under CPF/CNPJ through 10 under Informações.
  fornecedor("Acme", {"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "10 "});
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  EXPECT_EQ(fornecedores.windowTitle(), "Fornecedores");
  EXPECT_EQ(headers(fornecedores),
            QStringList({"Fornecedor|3511", "CPF/CNPJ|1440", "CEP|1440", "Telefone|1440",
                         "Estado|1940", "Cidade|2840", "Bairro|3440", "Endereço|3440",
                         "E-mail|2440", "Site|2940", "Informações|2840"}));
  EXPECT_EQ(rows(fornecedores), QStringList{"Acme|1  |2  |3  |4  |5  |6  |7  |8  |9  |10  "});
  // In the supplier window the button that adds is named cmdimprimir, where the customer window
  // has cmdadicionar. Later tests choose the name by window for this reason.
  const char* buttons[][2] = {{"cmdimprimir", "Adicionar fornecedor"},
                              {"cmdeditar", "Editar selecionado"},
                              {"cmdremover", "Remover selecionado"},
                              {"cmdsair", "Sair"}};
  for (const auto& [name, text] : buttons) EXPECT_EQ(caption(fornecedores, name), text);

  // The list is read when the window loads, not when it is shown again.
  fornecedor("Beta");
  // The window is still loaded, so this shows the same instance again and its count stays 1. After
  // cmdsair unloads it, the next call loads a new one that reads both suppliers.
  listWindow<frmfornecedores>();
  EXPECT_EQ(list(fornecedores)->count(), 1);
  click(fornecedores, "cmdsair");
  EXPECT_EQ(forms::loadedInstance<frmfornecedores>(), nullptr);
  EXPECT_EQ(list(listWindow<frmfornecedores>())->count(), 2);
}

TEST_F(ListWindowTest, EditAndRemoveDoNothingWithoutARowSelected) {
  // The first pass has an empty list, the second a list with one row that is not selected.
  for (bool withRows : {false, true}) {
    if (withRows) cliente("Ana", {" ", "2005/06/25"});
    frmclientes& clientes = listWindow<frmclientes>();
    click(clientes, "cmdeditar");
    click(clientes, "cmdremover");
    // The signal is emitted directly, which leaves the selection empty as the double click
    // arrives.
    emit list(clientes)->doubleClicked();  // a double click below the rows
    EXPECT_EQ(forms::loadedInstance<frmcadcli>(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count("cliente"), withRows ? 1 : 0);
    // The next pass needs a window that reads its list anew, since a customer is stored before it.
    closeAllWindows();
  }
}

// A removal takes exactly the rows selected, whatever other rows bear their names in any letter
// case, and a name is never a pattern.
TEST_F(ListWindowTest, RemovesExactlyTheSelectedRowsAfterTheQuestion) {
  // José is stored twice and also in capitals, so removing by name could take too many rows. Read
  // as LIKE patterns, "A_a" and "A%" would both match "Aba" as well.
  for (const char* name : {"José", "JOSÉ", "Jose", "José", "A_a", "Aba", "A%"}) cliente(name);
  frmclientes& clientes = listWindow<frmclientes>();
  select(clientes, {1});
  click(clientes, "cmdremover");  // answered No
  expectOneBox("Tem certeza que deseja remover o cliente José do banco de dados?",
               msgbox::vbQuestion, "Confirmar");
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(count("cliente"), 7);

  // The selection outlives the answer No, so the second click asks about row 1 again without a new
  // select.
  boxes.answer(msgbox::vbYes);
  click(clientes, "cmdremover");
  EXPECT_EQ(names("cliente"), QStringList({"JOSÉ", "Jose", "José", "A_a", "Aba", "A%"}));

  boxes.clear();
  boxes.answer(msgbox::vbYes);
  // These positions refer to the list as reloaded after the first removal: JOSÉ, Jose, José, A_a,
  // Aba, A%. Rows 3, 4 and 6 are therefore José, A_a and A%, and Aba must survive although both of
  // the other names would match it as patterns.
  select(clientes, {3, 4, 6});
  click(clientes, "cmdremover");
  expectOneBox("Tem certeza que deseja remover o cliente José, A_a, A% do banco de dados?",
               msgbox::vbQuestion, "Confirmar");
  EXPECT_EQ(names("cliente"), QStringList({"JOSÉ", "Jose", "Aba"}));
  EXPECT_EQ(rows(clientes), QStringList({"JOSÉ||||||||||", "Jose||||||||||", "Aba||||||||||"}));

  // The two names differ only in surrounding spaces. The question quotes the stored name
  // untrimmed, hence three spaces on each side of Acme, and only the padded row goes.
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
  // The file is lost after the list has loaded and a row is selected, so the removal is the first
  // step to meet the failure.
  loseTheDataFile();
  boxes.answer(msgbox::vbYes);
  click(clientes, "cmdremover");

  ASSERT_EQ(boxes.count(), 3);  // the question, the connection's failure, the removal's
  EXPECT_TRUE(boxes.shown()[1].prompt.startsWith(
      "Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: " + ado::descriptions::objectClosed());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // The failed removal leaves the listed rows in place instead of clearing them.
  EXPECT_EQ(rows(clientes), QStringList({"Ana||||||||||", "Bia||||||||||"}));
  findTheDataFile();
  EXPECT_EQ(count("cliente"), 2);
}

TEST_F(ListWindowTest, AWindowWhoseListCannotBeReadOpensEmpty) {
  // A customer is stored first, so an empty list can only come from the failed read and not from
  // an empty table.
  cliente("Ana");
  loseTheDataFile();
  frmclientes& clientes = listWindow<frmclientes>();
  EXPECT_TRUE(clientes.isVisible());
  EXPECT_EQ(list(clientes)->count(), 0);
  ASSERT_EQ(boxes.count(), 2);  // the connection's failure, then the list's
  EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(
      "Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: " + ado::descriptions::objectClosed());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
}

// A list whose table cannot be read says why, lists nothing, and the window goes on working.
TEST_F(ListWindowTest, AListThatCannotBeReadSaysWhyAndTheWindowStaysUsable) {
  for (const bool supplier : {false, true}) {
    const QString table = supplier ? "fornecedor" : "cliente";
    SCOPED_TRACE(table.toStdString());
    boxes.clear();
    supplier ? fornecedor("Ana") : cliente("Ana", {" ", "2005/06/25"});
    // Renaming the table makes the query fail while the connection still works, so one box appears
    // here, where a lost data file gives two.
    data.exec("ALTER TABLE " + table + " RENAME TO guardado");
    QWidget& window = supplier ? static_cast<QWidget&>(listWindow<frmfornecedores>())
                               : static_cast<QWidget&>(listWindow<frmclientes>());
    expectOneBox("Ocorreu o seguinte erro: no such table: " + table, msgbox::vbCritical, "Erro");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(list(window)->count(), 0);

    // The window stays open across the rename. Its list is still empty, and only the save below
    // makes it read the table again.
    data.exec("ALTER TABLE guardado RENAME TO " + table);
    click(window, supplier ? "cmdimprimir" : "cmdadicionar");
    QWidget* cad = supplier ? static_cast<QWidget*>(form<frmcadforn>())
                            : static_cast<QWidget*>(form<frmcadcli>());
    ASSERT_NE(cad, nullptr);
    type(*cad, "txtnome", "Bia");
    if (!supplier) type(*cad, "txtnascimento", "01021980");
    click(*cad, "cmdadicionar");
    EXPECT_EQ(boxes.last().prompt, "Dados salvos com sucesso!");
    // Ana was stored before the failed read and was not listed until now, so a count of 2 shows
    // that saving reloads the whole list and does not just append the new row.
    ASSERT_EQ(list(window)->count(), 2);
    EXPECT_EQ(list(window)->item(2).text(), "Bia");
    closeAllWindows();
  }
}

// A table made without one of the register's columns is an error that names the column, never
// rows of column names; the window stays usable.
TEST_F(ListWindowTest, ATableThatLacksAColumnSaysWhichAndListsNothing) {
  // SQLite can take a double-quoted name that matches no column as a string literal, and a query
  // written that way would return the word email for each row instead of failing. The customer
  // table lacks only email; the supplier table keeps only the name, so the error names cpf, the
  // first column missing.
  const struct {
    QString table;
    QString rebuilt;
    QString reason;
  } cases[] = {
      {"cliente",
       "CREATE TABLE cliente AS SELECT cliente, cpf, nascimento, telefone, cep, estado, cidade, "
       "bairro, endereco, site FROM guardado",
       "no such column: email"},
      {"fornecedor", "CREATE TABLE fornecedor AS SELECT fornecedor FROM guardado",
       "no such column: cpf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table.toStdString());
    const bool supplier = c.table == "fornecedor";
    boxes.clear();
    // The row is copied into the rebuilt table, so the list has something it could wrongly show.
    supplier ? fornecedor("Ana") : cliente("Ana", {" ", "2005/06/25"});
    data.exec("ALTER TABLE " + c.table + " RENAME TO guardado");
    data.exec(c.rebuilt);
    // Frees the name guardado for the next case, which renames its own table to it.
    data.exec("DROP TABLE guardado");
    QWidget& window = supplier ? static_cast<QWidget&>(listWindow<frmfornecedores>())
                               : static_cast<QWidget&>(listWindow<frmclientes>());
    expectOneBox("Ocorreu o seguinte erro: " + c.reason, msgbox::vbCritical, "Erro");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(list(window)->count(), 0);

    click(window, supplier ? "cmdimprimir" : "cmdadicionar");
    EXPECT_NE(supplier ? static_cast<QWidget*>(form<frmcadforn>())
                       : static_cast<QWidget*>(form<frmcadcli>()),
              nullptr);
    closeAllWindows();
  }
}

// Another copy of the program on the same data file removed a listed row and stored a new one,
// which took its rowid. A removal or an edit through the list as it stands writes nothing, says
// so, and the list shows what is stored now; the edit form keeps what was typed.
TEST_F(ListWindowTest, AStaleListNeitherRemovesNorRewritesAndReloads) {
  const QString stale =
      "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
      "atualizada.";
  struct Case {
    bool supplier;
    QString listTitle;
    QString editTitle;
    QString question;
  };
  const Case cases[] = {
      {false, "Cadastro de clientes", "Editar cliente",
       "Tem certeza que deseja remover o cliente Ana, Fábio do banco de dados?"},
      {true, "Fornecedores", "Editar fornecedor",
       "Tem certeza que deseja remover o fornecedor Ana, Fábio do banco de dados?"},
  };
  for (const Case& c : cases) {
    const QString table = c.supplier ? "fornecedor" : "cliente";
    SCOPED_TRACE(table.toStdString());
    // Customers carry a birth date, as their form requires one; the other columns stay NULL.
    const QString date = c.supplier ? "" : ", nascimento";
    const QString dateValue = c.supplier ? "" : ", '2005/06/25'";
    // With two rows stored, deleting rowid 2 leaves 1 as the largest, so SQLite gives the inserted
    // row rowid 2 again. The rowid alone then cannot tell the new row from the listed one. The
    // helper relies on the table holding exactly rows 1 and 2.
    const auto replaceSecondRow = [&](const QString& name, const QString& cpf) {
      data.execElsewhere({"DELETE FROM " + table + " WHERE rowid = 2",
                          "INSERT INTO " + table + " (" + table + ", cpf" + date + ") VALUES ('" +
                              name + "', '" + cpf + "'" + dateValue + ")"});
    };
    boxes.clear();
    for (const QString name : {"Ana", "Fábio"})
      c.supplier ? fornecedor(name, {"1 "}) : cliente(name, {"1 ", "2005/06/25"});
    QWidget& window = c.supplier ? static_cast<QWidget&>(listWindow<frmfornecedores>())
                                 : static_cast<QWidget&>(listWindow<frmclientes>());
    // Reads just the name and the CPF, the two values the replacements change. The CPF shows with
    // the list's added space, so a stored "1 " is expected as "1  ".
    const auto listed = [&] {
      QStringList shown;
      for (int i = 1; i <= list(window)->count(); ++i)
        shown << list(window)->item(i).text() + "|" + list(window)->item(i).subItem(1);
      return shown;
    };

    // Both rows are removed or neither.
    replaceSecondRow("Ana Maria", "2 ");
    ASSERT_EQ(names(table), QStringList({"Ana", "Ana Maria"}));
    select(window, {1, 2});
    boxes.answer(msgbox::vbYes);
    click(window, "cmdremover");
    ASSERT_EQ(boxes.count(), 2);
    // The question is built from the list as it stands, so it names Fábio although that row is
    // already gone.
    EXPECT_EQ(boxes.shown()[0].prompt, c.question);
    EXPECT_EQ(boxes.last().prompt, stale);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
    EXPECT_EQ(boxes.last().title, c.listTitle);
    // Ana's row still matched what was listed, yet it stays too, because the other selected row
    // did not match.
    EXPECT_EQ(names(table), QStringList({"Ana", "Ana Maria"}));
    EXPECT_EQ(listed(), QStringList({"Ana|1  ", "Ana Maria|2  "}));

    // The row open in the form is registered again under its name, with another CPF.
    boxes.clear();
    // The refused removal has reloaded the list, so row 2 is now Ana Maria and the form opens on
    // current data.
    select(window, {2});
    click(window, "cmdeditar");
    QWidget* cad = c.supplier ? static_cast<QWidget*>(form<frmcadforn>())
                              : static_cast<QWidget*>(form<frmcadcli>());
    ASSERT_NE(cad, nullptr);
    // This time both the rowid and the name stay the same and only the CPF differs, from "2 " to
    // "3 ". Noticing the change takes a comparison of more than the name.
    replaceSecondRow("Ana Maria", "3 ");
    type(*cad, "txttelefone", "5555");
    // The same button that adds a new record also saves an edit.
    click(*cad, "cmdadicionar");
    expectOneBox(stale, msgbox::vbInformation, c.editTitle);
    EXPECT_TRUE(cad->isVisible());
    EXPECT_EQ(text(*cad, "txttelefone"), "5555");
    EXPECT_EQ(names(table), QStringList({"Ana", "Ana Maria"}));
    // The replacement row was inserted without a telephone, so NULL here shows that the typed 5555
    // was not written over it.
    EXPECT_EQ(data.rows("SELECT telefone FROM " + table + " WHERE rowid = 2").value("telefone"),
              QVariant());
    // The refused edit reloads the list window behind the form, which now shows the new CPF.
    EXPECT_EQ(listed(), QStringList({"Ana|1  ", "Ana Maria|3  "}));
    closeAllWindows();
  }
}

}  // namespace
