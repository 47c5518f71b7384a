// The customer and supplier reports in the report viewer.
#include "app/core/frmcarregando.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/registerreports.h"
#include "tests/reports/reportsfixture.h"

namespace {

// Fills the customer and supplier registers, calls the report functions directly, and compares the
// viewer's caption, labels, visible list, columns and rows cell by cell. Both reports share one
// viewer window and differ in which of its three lists they show. A register that is empty or
// cannot be read must end in one message box, with no viewer loaded. Tests that run several
// reports clear the recorded boxes in between, so that each count belongs to a single run.
class RegisterReportsTest : public ReportsTest {
 protected:
  static frmrelatorio& viewer() {
    frmrelatorio* window = forms::loadedInstance<frmrelatorio>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  static QStringList shownLists(frmrelatorio& window) {
    QStringList names;
    for (const char* name : {"lstpagar", "lstclientes", "lstfornecedores"})
      if (!child<controls::ListView>(window, name)->isHidden()) names << name;
    return names;
  }
  // A list's columns, each as its heading and its width in twips.
  static QStringList headings(frmrelatorio& window, const char* list) {
    const controls::ListView* view = child<controls::ListView>(window, list);
    QStringList result;
    // The list view counts its columns from 1 to columnCount() inclusive.
    for (int k = 1; k <= view->columnCount(); ++k)
      result << view->columnText(k) + "|" + QString::number(view->columnWidth(k));
    return result;
  }
};

// Rows are numbered in table order; the birth date is shown dd/mm/yyyy, every other cell as
// stored (with the register's trailing blank), a null as an empty cell.
TEST_F(RegisterReportsTest, TheCustomerReportNumbersEveryCustomer) {
  // The three customers cover the birth date's forms: "1980/03/05" is turned into 05/03/1980, an
  // empty one stays empty, and "05/03/1980" is already in the shown form and stays as it is.
  customer({"Zélia", "123 ", "1980/03/05", "555 ", "01000-000 ", "SP ", "São Paulo ", "Sé ",
            "Rua A ", "z@x.br ", "z.br "});
  customer({"Ana", " ", "", " ", " ", " ", " ", " ", " ", " ", " "});
  customer({"Bia", QVariant(), "05/03/1980", QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant(), QVariant(), QVariant(), QVariant()});
  reports::retcliente();

  frmrelatorio& window = viewer();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Relatório de clientes");
  EXPECT_EQ(labelText(window, "lbltipo"), "CLIENTES");
  EXPECT_EQ(shownLists(window), QStringList{"lstclientes"});
  EXPECT_EQ(headings(window, "lstclientes"),
            QStringList({"ID|600", "Nome do cliente|3511", "CPF/CNPJ|1640", "Nascimento|1640",
                         "Telefone|1640", "CEP|1640", "Estado|1940", "Cidade|2940", "Bairro|3640",
                         "Endereço|3640", "E-mail|2640", "Site|2940"}));
  // Table order is kept, not sorted by name: Zélia comes before Ana. Ana's cells hold the stored
  // blank, while Bia's nulls are truly empty.
  EXPECT_EQ(rows(window, "lstclientes"),
            (QStringList{"1|Zélia|123 |05/03/1980|555 |01000-000 |SP |São Paulo |Sé |Rua A |z@x.br "
                         "|z.br ",
                         "2|Ana| || | | | | | | | ", "3|Bia||05/03/1980||||||||"}));
  EXPECT_EQ(labelText(window, "lblgeral"),
            "Total de clientes cadastrados: 3 clientes cadastrados no banco de dados");
  EXPECT_EQ(labelText(window, "lblsubtitulo"), ".........................");
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
  EXPECT_EQ(boxes.count(), 0);

  // Again: the rows once, numbered from 1.
  reports::retcliente();
  // A second run into the open viewer must clear the list first, or it would hold six rows.
  EXPECT_EQ(rows(window, "lstclientes").size(), 3);
  EXPECT_TRUE(rows(window, "lstclientes")[0].startsWith("1|Zélia|"));
}

// A register table made without one of the shown columns is an error that names the column;
// no viewer opens.
TEST_F(RegisterReportsTest, AColumnTheTableLacksIsAnErrorThatNamesIt) {
  customer({"Zélia", "123 ", "1980/03/05", "555 ", "01000-000 ", "SP ", "São Paulo ", "Sé ",
            "Rua A ", "z@x.br ", "z.br "});
  supplier({"Acme", "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "10 "});
  // Renaming frees the table's name, so that a narrower table can take its place.
  data.exec("ALTER TABLE cliente RENAME TO antigo");
  // Copies the customer along with every shown column except email. The row matters: the table is
  // not empty, so the empty-register message cannot be what appears.
  data.exec(
      "CREATE TABLE cliente AS SELECT cliente, cpf, nascimento, telefone, cep, estado, cidade, "
      "bairro, endereco, site FROM antigo");
  data.exec("ALTER TABLE fornecedor RENAME TO antigo_fornecedor");
  // Only the name column is kept, yet the message names a single missing column, cpf.
  data.exec("CREATE TABLE fornecedor AS SELECT fornecedor FROM antigo_fornecedor");
  const struct {
    void (*run)();
    const char* reason;
  } cases[] = {{reports::retcliente, "no such column: email"},
               {reports::retfornecedor, "no such column: cpf"}};
  for (const auto& c : cases) {
    boxes.clear();
    c.run();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, QString("Ocorreu o seguinte erro: ") + c.reason);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    // Checked after each report, so neither of them may load the viewer before its query has
    // succeeded.
    EXPECT_EQ(forms::loadedInstance<frmrelatorio>(), nullptr);
  }
}

TEST_F(RegisterReportsTest, TheSupplierReportReplacesTheCustomerReport) {
  customer({"Ana", " ", "", " ", " ", " ", " ", " ", " ", " ", " "});
  // The last field holds '<', '>' and '&', which must reach the list unchanged and not be treated
  // as markup.
  supplier({"Acme", "11.222.333/0001-44 ", "02000-000 ", "777 ", "RJ ", "Rio ", "Centro ", "Av. B ",
            "a@acme.br ", "acme.br ", "Entrega <sexta> & sábado "});
  // Running both in turn makes the second report hide the customer list that the first one showed.
  reports::retcliente();
  reports::retfornecedor();

  frmrelatorio& window = viewer();
  EXPECT_EQ(window.windowTitle(), "Relatório de fornecedores");
  EXPECT_EQ(labelText(window, "lbltipo"), "FORNECEDORES");
  EXPECT_EQ(shownLists(window), QStringList{"lstfornecedores"});
  EXPECT_EQ(headings(window, "lstfornecedores"),
            QStringList({"ID|600", "Fornecedor|3511", "CPF/CNPJ|1640", "CEP|1640", "Telefone|1640",
                         "Estado|1940", "Cidade|2940", "Bairro|3540", "Endereço|3640",
                         "E-mail|2840", "Site|2940", "Informações|2840"}));
  EXPECT_EQ(rows(window, "lstfornecedores"),
            QStringList{"1|Acme|11.222.333/0001-44 |02000-000 |777 |RJ |Rio |Centro |Av. B "
                        "|a@acme.br |acme.br |Entrega <sexta> & sábado "});
  // The wording does not change for a single supplier: the count is simply put before the plural.
  EXPECT_EQ(labelText(window, "lblgeral"),
            "Total de fornecedores cadastrados: 1 fornecedores cadastrados no banco de dados");
}

TEST_F(RegisterReportsTest, AnEmptyOrUnreadableRegisterShowsAMessageAndNoViewer) {
  // No rows are added in this test, so both registers are readable but empty, which is a warning
  // titled "Relatório" and not an error.
  const struct {
    void (*run)();
    const char* prompt;
    int icon;
    const char* title;
  } cases[] = {
      {reports::retcliente,
       "Não há nenhum cliente cadastrado! para cadastrar um novo cliente clique no menu "
       "Principal e depois em cadastrar cliente.",
       msgbox::vbExclamation, "Relatório"},
      {reports::retfornecedor,
       "Não há nenhum fornecedor cadastrado! para cadastrar um novo fornecedor clique no menu "
       "Principal e depois em cadastrar fornecedor.",
       msgbox::vbExclamation, "Relatório"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    c.run();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, c.prompt);
    EXPECT_EQ(boxes.last().icon(), c.icon);
    EXPECT_EQ(boxes.last().title, c.title);
  }
  // A missing table is told apart from an empty one: the database's own reason is shown, as a
  // critical error.
  data.exec("DROP TABLE cliente");
  boxes.clear();
  reports::retcliente();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: no such table: cliente");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // Covers all three runs above, since a viewer loaded by any of them would still be found.
  EXPECT_EQ(forms::loadedInstance<frmrelatorio>(), nullptr);
}

}  // namespace
