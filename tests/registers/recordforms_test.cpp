// The customer and supplier record forms: what an add and an edit store, the tests before a
// save, failures, the stored-value lists of the combos, and the keyboard.
#include <functional>

#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/registers/registers.h"
#include "platform/ado/error.h"
#include "tests/registers/registersfixture.h"

namespace {

// Opens the two list windows, clicks through to their record forms, types into the fields and then
// compares the data file, the list and the recorded message boxes with what is expected. A test
// usually gets the list from listWindow(), opens the form with a button, fetches it with form()
// and saves with cmdadicionar, which confirms an add and an edit alike. What was written is read
// back with stored() or names(), and what the user sees with rows(). The recorded boxes add up
// within a test, so they must be cleared before expectOneBox() can check a second save.
const QString kSaveFailed = "Ocorreu o seguinte erro ao tentar cadastrar os dados: ";

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class RecordFormTest : public RegistersTest {};

// Follows one new customer from the keys to the row and on to the list. Blanks are typed around
// several values to show which are kept: the name keeps its own, the other texts lose theirs.
TEST_F(RecordFormTest, AddsACustomerInTheStoredFormsAndTheListShowsIt) {
  frmclientes& clientes = listWindow<frmclientes>();
  click(clientes, "cmdadicionar");
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  EXPECT_TRUE(cad->isVisible());
  EXPECT_EQ(cad->windowTitle(), "Adicionar cliente");
  EXPECT_EQ(caption(*cad, "cmdadicionar"), "Adicionar cliente");
  EXPECT_EQ(text(*cad, "txtnascimento"), "");  // a new customer has no birth date yet

  type(*cad, "txtnome", "  Ana Souza  ");
  type(*cad, "txtcpf", "  123.456  ");
  // Only digits are typed, day first: 25062005 is 25/06/2005 and is stored as 2005/06/25.
  type(*cad, "txtnascimento", "25062005");
  type(*cad, "txtcep", "01000-000");
  type(*cad, "txtestado", "SP");
  type(*cad, "txtcidade", "  São Paulo ");
  type(*cad, "txtendereco", "Rua A, 1\u00A0");  // a no-break space is no blank
  type(*cad, "txtemail", "ana@x.com");
  click(*cad, "cmdadicionar");

  expectOneBox("Dados salvos com sucesso!", msgbox::vbInformation, "Salvar");
  EXPECT_EQ(forms::loadedInstance<frmcadcli>(), nullptr);
  // The values stand in column order: name, cpf, birth date, phone, cep, state, city, district,
  // address, e-mail, site. Apart from the name and the date, a value is trimmed and given one
  // blank at the end, so "  123.456  " becomes "123.456 " and an empty field becomes " ", not
  // NULL.
  EXPECT_EQ(stored("cliente", 1),
            QStringList({"  Ana Souza  ", "123.456 ", "2005/06/25", " ", "01000-000 ", "SP ",
                         "São Paulo ", " ", "Rua A, 1\u00A0 ", "ana@x.com ", " "}));
  // The list adds one more blank to these texts, so the stored "SP " shows as "SP  " and a stored
  // " " as two blanks. The name gets none, and the date is turned back to day first.
  EXPECT_EQ(rows(clientes), QStringList{"  Ana Souza  |123.456  |25/06/2005|  |01000-000  |SP  |"
                                        "São Paulo  |  |Rua A, 1\u00A0  |ana@x.com  |  "});
}

TEST_F(RecordFormTest, AddsASupplierWithEveryOptionalFieldEmpty) {
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  // On the supplier list the button named cmdimprimir opens the add form; on the customer list it
  // is cmdadicionar.
  click(fornecedores, "cmdimprimir");
  frmcadforn* cad = form<frmcadforn>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(cad->windowTitle(), "Adicionar fornecedor");
  type(*cad, "txtnome", "   ");  // only an empty name is refused
  type(*cad, "txtinformacoes", " entrega às 2ª ");
  click(*cad, "cmdadicionar");

  expectOneBox("Dados salvos com sucesso!", msgbox::vbInformation, "Salvar");
  // The name keeps its three blanks, while the nine empty fields hold one blank each. The notes
  // are the eleventh column, index 10.
  EXPECT_EQ(stored("fornecedor", 1),
            QStringList({"   ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "entrega às 2ª "}));
  EXPECT_EQ(rows(fornecedores), QStringList{"   |  |  |  |  |  |  |  |  |  |entrega às 2ª  "});
}

// Names reach the data file as typed, quotes, wildcards and all, up to the box's 100 characters.
TEST_F(RecordFormTest, NamesAreStoredExactlyAsTyped) {
  // The last two letters differ so that the cut is visible: the kept text must end in "y", the
  // 100th character.
  const QString longName = QString(99, 'x') + "yz";  // 101 typed, 100 kept
  const QString names[] = {"O'Brien \"Ferragens\" 100% _ltda_; DROP TABLE fornecedor;--", longName};
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  for (const QString& name : names) {
    // A successful save closes the form, so it is opened again from the list for the second name.
    click(fornecedores, "cmdimprimir");
    frmcadforn* cad = form<frmcadforn>();
    ASSERT_NE(cad, nullptr);
    type(*cad, "txtnome", name);
    click(*cad, "cmdadicionar");
  }
  const QStringList expected{names[0], longName.left(100)};
  EXPECT_EQ(this->names("fornecedor"), expected);
  // List rows count from 1 and the expected names from 0, so row 1 goes with expected[0].
  EXPECT_EQ(list(fornecedores)->item(1).text(), expected[0]);
  EXPECT_EQ(list(fornecedores)->item(2).text(), expected[1]);
}

// The birth date is tested first, in both modes: a whole day that does not exist is named, an
// empty or partly typed one is missing. Then only an empty name is refused. Nothing is stored
// and the form keeps what was typed.
TEST_F(RecordFormTest, ATestThatFailsShowsItsMessageAndStoresNothing) {
  // The edit cases open this row. Its cpf of one blank is the mark that shows whether a refused
  // save wrote anything.
  cliente("Ana", {" ", "2005/06/25"});
  struct Case {
    const char* what;
    bool supplier;
    bool edit;
    QString date;  // typed into the birth date
    QString name;
    QString message;
    QString title;
  };
  const QString birth = "A data de nascimento deve ser preenchida!";
  // Cases with two mistakes fix the order of the tests: with neither date nor name, the message is
  // about the date. A date counts as invalid only when all eight digits are there: 3102202 has
  // seven and is reported as missing, though 31 February could never exist, while 31022024 is
  // named as 31/02/2024. Titles are compared letter by letter, so the supplier's "erro" differs
  // from the customer's "Erro".
  const Case cases[] = {
      {"no date, no name", false, false, "", "", birth, "Erro"},
      {"a day typed in part", false, false, "0506", "Bia", birth, "Erro"},
      {"a year typed in part", false, false, "3102202", "Bia", birth, "Erro"},
      {"a day that does not exist", false, false, "31022024", "Bia", "Data inválida: 31/02/2024",
       "Erro"},
      {"29 February of a common year, no name", false, false, "29022001", "",
       "Data inválida: 29/02/2001", "Erro"},
      {"a day that does not exist in edit mode", false, true, "00002001", "Ana",
       "Data inválida: 00/00/2001", "Erro"},
      {"no date in edit mode", false, true, "", "Ana", birth, "Erro"},
      {"customer without a name", false, false, "25062005", "",
       "O nome do cliente não pode esta vazio!", "Erro"},
      {"customer edit without a name", false, true, "25062005", "",
       "O nome do cliente não pode esta vazio!", "Erro"},
      {"supplier without a name", true, false, "", "", "O nome do fornecedor não pode esta vazio!",
       "erro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // expectOneBox() wants a count of exactly one, so the box of the previous case has to go
    // first.
    boxes.clear();
    // The casts give both branches the same type, which the conditional operator needs for two
    // unrelated window classes.
    QWidget& lista = c.supplier ? static_cast<QWidget&>(listWindow<frmfornecedores>())
                                : static_cast<QWidget&>(listWindow<frmclientes>());
    if (c.edit) {
      select(lista, {1});
      click(lista, "cmdeditar");
    } else {
      click(lista, c.supplier ? "cmdimprimir" : "cmdadicionar");
    }
    QWidget* cad = c.supplier ? static_cast<QWidget*>(form<frmcadforn>())
                              : static_cast<QWidget*>(form<frmcadcli>());
    ASSERT_NE(cad, nullptr);
    // Read before the save, so that the check below can tell whether a refused save changed the
    // form from edit to add or back.
    const QString mode = caption(*cad, "cmdadicionar");
    if (!c.supplier) type(*cad, "txtnascimento", c.date);
    type(*cad, "txtnome", c.name);
    type(*cad, "txtcpf", "123");
    click(*cad, "cmdadicionar");

    expectOneBox(c.message, msgbox::vbExclamation, c.title);
    EXPECT_TRUE(cad->isVisible());
    EXPECT_EQ(caption(*cad, "cmdadicionar"), mode);
    EXPECT_EQ(text(*cad, "txtnome"), c.name);
    EXPECT_EQ(text(*cad, "txtcpf"), "123");
    EXPECT_EQ(count("cliente"), 1);
    EXPECT_EQ(count("fornecedor"), 0);
    // The row count would not reveal an edit that went through, so the cpf, index 1, is read too:
    // it must still be the blank and not the "123" typed above.
    EXPECT_EQ(stored("cliente", 1)[1], " ");
    // Closing the windows keeps the mode and the typed text of this case out of the next one.
    closeAllWindows();
  }
}

// An edit rewrites the row the user chose, even when others bear its name in any letter case;
// the customer's birth date comes over from the list as shown, the other fields trimmed.
TEST_F(RecordFormTest, EditsTheCustomerChosenAndNoOtherOfItsName) {
  // The neighbours differ from the chosen row's name only in letter case and outer blanks, so an
  // update that looked the row up by a loosely compared name would change them as well.
  cliente("Bia", {" ", "1990/01/02"});
  const qint64 chosen = cliente("  Bia  ", {"9 ", "2005/06/25", "5555 ", "01000 ", "SP ", "Santos ",
                                            "Centro ", "Rua B ", "b@x.com ", "b.com "});
  cliente("BIA", {" ", "1991/03/04"});
  frmclientes& clientes = listWindow<frmclientes>();
  const QStringList before = rows(clientes);

  doubleClick(clientes, 2);
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(cad->windowTitle(), "Editar cliente");
  EXPECT_EQ(caption(*cad, "cmdadicionar"), "Editar cliente");
  const char* fields[] = {"txtnome",     "txtcpf",    "txtnascimento", "txttelefone",
                          "txtcep",      "txtestado", "txtcidade",     "txtbairro",
                          "txtendereco", "txtemail",  "txtsite"};
  QStringList shown;
  for (const char* field : fields) shown << text(*cad, field);
  // The blanks around the stored name are gone here, so saving the edit stores "Bia" where "  Bia
  // " stood, although an add keeps such blanks. The date field gives its value year first.
  EXPECT_EQ(shown, QStringList({"Bia", "9", "2005/06/25", "5555", "01000", "SP", "Santos", "Centro",
                                "Rua B", "b@x.com", "b.com"}));

  // Day and month are both below 13, so swapping them would still give a real date; the stored
  // 1980/02/01 proves that the day is read first.
  type(*cad, "txtnascimento", "01021980");
  type(*cad, "txtcidade", "Guarujá");
  click(*cad, "cmdadicionar");

  expectOneBox("Dados salvos com sucesso!", msgbox::vbInformation, "Salvar");
  EXPECT_EQ(forms::loadedInstance<frmcadcli>(), nullptr);
  // Fields that were not touched come back unchanged: "9 " was shown as "9" and gets its one blank
  // again, so repeated edits do not pile up blanks.
  EXPECT_EQ(stored("cliente", chosen),
            QStringList({"Bia", "9 ", "1980/02/01", "5555 ", "01000 ", "SP ", "Guarujá ", "Centro ",
                         "Rua B ", "b@x.com ", "b.com "}));
  const QStringList after = rows(clientes);
  ASSERT_EQ(after.size(), 3);
  // The rows before and after the edited one must read exactly as they did before the save, and in
  // the same places.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_TRUE(after[1].startsWith("Bia|9  |01/02/1980|")) << after[1].toStdString();
}

TEST_F(RecordFormTest, RenamesTheSupplierChosenAndNoOtherSpellingOfItsName) {
  // The first and fourth suppliers are alike in all columns, so nothing in their contents can tell
  // which one was chosen; "ACME" and "Ácme" catch a comparison that ignores case or accents.
  for (const char* name : {"Acme", "ACME", "Ácme", "Acme"})
    fornecedor(name, {"1 ", " ", " ", " ", " ", " ", " ", " ", " ", " nota "});
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  select(fornecedores, {4});
  click(fornecedores, "cmdeditar");
  frmcadforn* cad = form<frmcadforn>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(cad->windowTitle(), "Editar fornecedor");
  EXPECT_EQ(text(*cad, "txtinformacoes"), "nota");
  type(*cad, "txtnome", "Acme Ltda");
  click(*cad, "cmdadicionar");

  // A supplier edit has its own success text and title; a customer edit uses those of an add.
  expectOneBox("Dados editados com sucesso!", msgbox::vbInformation, "Editar");
  EXPECT_EQ(names("fornecedor"), QStringList({"Acme", "ACME", "Ácme", "Acme Ltda"}));
  EXPECT_EQ(stored("fornecedor", 4)[10], "nota ");
  EXPECT_EQ(list(fornecedores)->item(4).text(), "Acme Ltda");
}

// A row gone since the list was read is told apart from any other failure of a save; either
// way nothing is written and the form keeps what was typed.
TEST_F(RecordFormTest, AnEditOfARowRemovedMeanwhileWritesNothingAndReloadsTheList) {
  cliente("Ana", {" ", "2005/06/25"});
  cliente("Bia", {" ", "2005/06/25"});
  frmclientes& clientes = listWindow<frmclientes>();
  select(clientes, {1});
  click(clientes, "cmdeditar");
  // The row goes after the form has opened, so the list and the form still hold a customer that
  // the data file no longer has.
  data.exec("DELETE FROM cliente WHERE rowid = 1");
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  type(*cad, "txtnome", "Ana Maria");
  click(*cad, "cmdadicionar");

  expectOneBox(
      "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
      "atualizada.",
      msgbox::vbInformation, "Editar cliente");
  EXPECT_TRUE(cad->isVisible());
  EXPECT_EQ(caption(*cad, "cmdadicionar"), "Editar cliente");
  EXPECT_EQ(text(*cad, "txtnome"), "Ana Maria");
  EXPECT_EQ(names("cliente"), QStringList{"Bia"});
  // The removed row has left the list. Bia's NULL columns show as empty cells, whereas her cpf,
  // stored as one blank, shows as two.
  EXPECT_EQ(rows(clientes), QStringList{"Bia|  |25/06/2005||||||||"});

  boxes.clear();
  // With the table renamed, the second save fails in the database itself. The name is put back
  // before the checks because names() reads the same table.
  data.exec("ALTER TABLE cliente RENAME TO guardado");
  click(*cad, "cmdadicionar");
  data.exec("ALTER TABLE guardado RENAME TO cliente");
  expectOneBox(kSaveFailed + "no such table: cliente", msgbox::vbExclamation, "Erro");
  EXPECT_TRUE(cad->isVisible());
  EXPECT_EQ(text(*cad, "txtnome"), "Ana Maria");
  EXPECT_EQ(names("cliente"), QStringList{"Bia"});
}

// Once the row is stored the form closes, even when the list then cannot be read: a second
// confirm could only store the row twice.
TEST_F(RecordFormTest, AStoredRowClosesTheFormEvenWhenTheListCannotBeReloaded) {
  frmclientes& clientes = listWindow<frmclientes>();
  click(clientes, "cmdadicionar");
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  type(*cad, "txtnome", "Ana");
  type(*cad, "txtnascimento", "25062005");
  const QString missing = data.folders().path("faltando.tesmobd");
  // The hook runs while the success box is up, after the row is stored and before the list is read
  // again. Pointing the configuration to a missing file at that moment breaks the reload and
  // leaves the save alone.
  boxes.onShow = [missing](const msgbox::MessageBoxRequest& box) {
    if (box.prompt == "Dados salvos com sucesso!") config::save(config::RedeLocal, missing);
  };
  click(*cad, "cmdadicionar");
  boxes.onShow = nullptr;

  // Three boxes in order: the save succeeded, the database could not be opened, and reading the
  // list then failed on a closed object.
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.shown()[0].prompt, "Dados salvos com sucesso!");
  EXPECT_TRUE(boxes.shown()[1].prompt.startsWith(
      "Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: " + ado::descriptions::objectClosed());
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(list(clientes)->count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmcadcli>(), nullptr);
  // The setting leaves the missing path and the database is opened again before the row is looked
  // for; finding Ana shows that the save had gone through.
  config::save(config::RedeLocal, "SemRede");
  database::reopen();
  EXPECT_EQ(names("cliente"), QStringList{"Ana"});
}

// Values that differ only in letter case count as one and the first spelling stays, in the order
// of the rows: "SP ", "RJ " and "sp " give "SP " and "RJ ". A NULL adds no entry, but a stored
// blank does, as the district list shows.
TEST_F(RecordFormTest, TheCombosOfferEachStoredValueOnceAndKeepWhatIsTyped) {
  cliente("A", {" ", "2005/06/25", " ", " ", "SP ", "Santos ", " "});
  cliente("B", {" ", "2005/06/25", " ", " ", "RJ ", "Niterói ", "Icaraí "});
  cliente("C", {" ", "2005/06/25", " ", " ", "sp ", "santos ", "Icaraí "});
  cliente("D");  // NULLs
  frmclientes& clientes = listWindow<frmclientes>();
  click(clientes, "cmdadicionar");
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(text(*cad, "txtestado"), "");  // filling the list chooses nothing
  type(*cad, "txtestado", "M");
  // Opening it again must neither list the values twice nor wipe the "M" already typed.
  click(clientes, "cmdadicionar");  // the open form is opened again
  EXPECT_EQ(items(*cad, "txtestado"), QStringList({"SP ", "RJ "}));
  EXPECT_EQ(items(*cad, "txtcidade"), QStringList({"Santos ", "Niterói "}));
  EXPECT_EQ(items(*cad, "txtbairro"), QStringList({" ", "Icaraí "}));
  EXPECT_EQ(text(*cad, "txtestado"), "M");
  EXPECT_EQ(text(*cad, "txtcidade"), "");

  // A value picked from a list is stored with its one blank.
  control<QComboBox>(*cad, "txtestado")->setCurrentIndex(1);
  type(*cad, "txtnome", "E");
  type(*cad, "txtnascimento", "25062005");
  click(*cad, "cmdadicionar");
  // Customers A to D hold rowids 1 to 4, so E is 5; index 5 is the state.
  EXPECT_EQ(stored("cliente", 5)[5], "RJ ");
}

TEST_F(RecordFormTest, TheAddButtonTurnsAnOpenEditIntoAnAddThatKeepsTheFields) {
  const qint64 ana = cliente("Ana", {"1 ", "2005/06/25", " ", " ", "SP "});
  frmclientes& clientes = listWindow<frmclientes>();
  select(clientes, {1});
  click(clientes, "cmdeditar");
  // The form is still open in edit mode; this click changes its title and button but leaves Ana's
  // values in the fields.
  click(clientes, "cmdadicionar");
  frmcadcli* cad = form<frmcadcli>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(cad->windowTitle(), "Adicionar cliente");
  EXPECT_EQ(caption(*cad, "cmdadicionar"), "Adicionar cliente");
  EXPECT_EQ(text(*cad, "txtnome"), "Ana");
  EXPECT_EQ(text(*cad, "txtestado"), "SP");

  // Saving an add while the list window is closed stores the row and opens no list.
  forms::unload(&clientes);
  type(*cad, "txtnome", "Ana Clara");
  click(*cad, "cmdadicionar");
  // Had the form stayed in edit mode, Ana would have been renamed; two names prove that a row was
  // added.
  EXPECT_EQ(names("cliente"), QStringList({"Ana", "Ana Clara"}));
  EXPECT_EQ(stored("cliente", ana)[5], "SP ");
  EXPECT_EQ(stored("cliente", ana + 1)[5], "SP ");
  EXPECT_EQ(forms::loadedInstance<frmclientes>(), nullptr);
}

TEST_F(RecordFormTest, CancelStoresNothingAndTheNextOpeningStartsEmpty) {
  frmfornecedores& fornecedores = listWindow<frmfornecedores>();
  click(fornecedores, "cmdimprimir");
  frmcadforn* cad = form<frmcadforn>();
  ASSERT_NE(cad, nullptr);
  type(*cad, "txtnome", "Acme");
  type(*cad, "txtbairro", "Centro");
  click(*cad, "cmdcancelar");
  EXPECT_EQ(forms::loadedInstance<frmcadforn>(), nullptr);
  // Delivers pending deleteLater() requests now, so that a closed form waiting for deletion is
  // gone before the next opening. The old pointer must not be used after this, which is why cad is
  // fetched again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  click(fornecedores, "cmdimprimir");
  cad = form<frmcadforn>();
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(text(*cad, "txtnome"), "");
  EXPECT_EQ(text(*cad, "txtbairro"), "");
  EXPECT_EQ(count("fornecedor"), 0);
  EXPECT_EQ(boxes.count(), 0);
}

// Enter moves on in tab order (the supplier's phone comes after the notes) without adding to a
// combo's list; only the field with the focus is yellow.
TEST_F(RecordFormTest, EnterMovesThroughTheFieldsInTabOrder) {
  // One stored state per table gives the combo a list of exactly "SP ", against which an added
  // entry would show.
  fornecedor("Acme", {" ", " ", " ", "SP "});
  cliente("Ana", {" ", "2005/06/25", " ", " ", "SP "});
  const struct {
    std::function<QWidget*()> open;
    QStringList order;
  } forms_[] = {
      {[this] {
         click(listWindow<frmfornecedores>(), "cmdimprimir");
         return form<frmcadforn>();
       },
       {"txtcpf", "txtcep", "txtestado", "txtcidade", "txtbairro", "txtendereco", "txtemail",
        "txtsite", "txtinformacoes", "txttelefone", "cmdadicionar"}},
      {[this] {
         click(listWindow<frmclientes>(), "cmdadicionar");
         return form<frmcadcli>();
       },
       {"txtcpf", "txtnascimento", "txttelefone", "txtcep", "txtestado", "txtcidade", "txtbairro",
        "txtendereco", "txtemail", "txtsite", "cmdadicionar"}},
  };
  for (const auto& f : forms_) {
    QWidget* cad = f.open();
    ASSERT_NE(cad, nullptr);
    // "MG" is not in the list. By default an editable QComboBox inserts its text when Enter is
    // pressed, and this value would reveal that.
    type(*cad, "txtestado", "MG");
    // The walk starts on the name, so the expected order lists only the fields reached from there.
    control(*cad, "txtnome")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QWidget* previous = control(*cad, "txtnome");
    for (int i = 0; i < f.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // The focus may sit on an unnamed inner widget, such as the editor inside a field, so the
      // loop below climbs to the nearest parent with a name.
      QWidget* now = QApplication::focusWidget();
      while (now && now->objectName().isEmpty()) now = now->parentWidget();
      visited << (now ? now->objectName() : "<none>");
      // A date field reports its colour through backColor(); the other fields keep theirs in the
      // palette.
      auto background = [](QWidget* field) {
        if (auto* date = qobject_cast<controls::DateField*>(field)) return date->backColor();
        return field->palette().color(QPalette::Base);
      };
      EXPECT_EQ(background(previous), appearance::windowColour()) << visited.last().toStdString();
      // The last stop is the save button, which does not take the yellow of a field.
      if (now && !qobject_cast<controls::Button*>(now)) {
        EXPECT_EQ(background(now), QColor(0xFF, 0xFF, 0xC0));
      }
      previous = now;
    }
    EXPECT_EQ(visited, f.order);
    EXPECT_EQ(items(*cad, "txtestado"), QStringList{"SP "});
    EXPECT_EQ(text(*cad, "txtestado"), "MG");
    EXPECT_EQ(boxes.count(), 0);
    closeAllWindows();
  }
}

// The buttons are smaller than the captions and fields beside them.
TEST_F(RecordFormTest, TheButtonsTakeTheSmallBoldFormFont) {
  // The forms are created here but not shown, so the fonts have to be in place before a form is
  // first displayed.
  for (QWidget* cad : {static_cast<QWidget*>(&forms::shared<frmcadcli>()),
                       static_cast<QWidget*>(&forms::shared<frmcadforn>())}) {
    for (const char* name : {"cmdadicionar", "cmdcancelar"}) {
      const QFont font = control(*cad, name)->font();
      EXPECT_EQ(font.family(), "MS Sans Serif") << name;
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25) << name;
      EXPECT_TRUE(font.bold()) << name;
    }
    EXPECT_DOUBLE_EQ(control(*cad, "txtnome")->font().pointSizeF(), 9.75);
  }
}

}  // namespace
