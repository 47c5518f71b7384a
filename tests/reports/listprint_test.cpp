// Printing the list that the report viewer or the movement window shows.
#include <QWidget>

#include <stdexcept>

#include "app/core/frmcarregando.h"
#include "app/reports/listprint.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "tests/support/printers.h"
#include "tests/support/recordingpreview.h"
#include "tests/support/windowtest.h"

namespace {

using reports::FailureOrder;
using reports::PrintValues;

// Drives the print routine with three one-row lists, each holding a word that tells which list it
// is, and reads back what reached the recording preview. A test builds the print values with the
// viewer's or the movement window's own function, passes them to printList, and checks the last
// recorded document or the message boxes. The preview, the lists and their parent widget are
// members, so each test starts with a fresh set. The lists are declared after their parent and so
// are destroyed before it, which keeps the parent from deleting children it does not own.
class ListPrintRoutineTest : public WindowTest {
 protected:
  void SetUp() override {
    for (ListView* list : {&lstpagar, &lstclientes, &lstfornecedores}) {
      list->setColumns({"ID|0", "Nome|3000"});
      // ID is given width 0, so the first printed cell is expected to be the Nome text, the word
      // that identifies the list.
      list->addRow({"1", list == &lstpagar ? "pagar" : list == &lstclientes ? "cliente" : "fornecedor"});
    }
  }

  // The first cell printed in the last report run: which list was printed.
  QString printedList() const {
    // A null string stands for "nothing printed", and last() is not called on an empty list.
    if (preview.documents.isEmpty()) return QString();
    return preview.documents.last().pages[0].named("rpf_Det(1)")[0]->text;
  }
  // Needs at least one recorded document; unlike printedList it has no answer for a run that
  // printed nothing.
  QString printed(const char* name) const {
    return preview.documents.last().pages[0].named(name)[0]->text;
  }

  RecordingPreview preview;
  QWidget janela;
  ListView lstpagar{&janela};
  ListView lstclientes{&janela};
  ListView lstfornecedores{&janela};
};

// The viewer prints the first shown of its payables and customers lists, and else its
// suppliers list whether shown or not; the movement window always its payables list.
TEST_F(ListPrintRoutineTest, EachWindowPrintsItsOwnChoiceOfList) {
  struct Case {
    const char* what;
    bool pagar, clientes, fornecedores;
    const char* viewer;
  };
  // With all three shown, the order of preference alone decides; the second case hides the
  // payables list so that customers wins over suppliers.
  const Case cases[] = {
      {"payables shown", true, true, true, "pagar"},
      {"customers shown", false, true, true, "cliente"},
      {"nothing shown", false, false, false, "fornecedor"},
  };
  for (const Case& c : cases) {
    // The parent widget is not shown here, so what separates the cases is each list's own hidden
    // flag, not whether it is on screen.
    lstpagar.setVisible(c.pagar);
    lstclientes.setVisible(c.clientes);
    lstfornecedores.setVisible(c.fornecedores);
    reports::printList(reports::viewerPrintValues("CLIENTES", "Sub", "Total", &lstpagar,
                                                  &lstclientes, &lstfornecedores));
    EXPECT_EQ(printedList(), c.viewer) << c.what;
    reports::printList(reports::movementPrintValues("Movimento do dia", "Estat", &lstpagar));
    EXPECT_EQ(printedList(), "pagar") << c.what;
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ListPrintRoutineTest, TheWindowsTextsBecomeTheTitleThePeriodAndTheTotals) {
  // The payables list is not hidden, so the choice ends there and the other two lists may be null.
  reports::printList(reports::viewerPrintValues("CLIENTES", "Relatório gerado entre as datas",
                                                "Total de clientes: 1", &lstpagar, nullptr,
                                                nullptr));
  EXPECT_EQ(preview.documents.last().title, "CLIENTES");
  EXPECT_EQ(printed("rpf_Titulo"), "CLIENTES");
  EXPECT_EQ(printed("lblfiltro"), "Relatório gerado entre as datas");
  EXPECT_EQ(printed("lblestatus"), "Total de clientes: 1");

  reports::printList(reports::movementPrintValues("Movimento do mês de contas a pagar",
                                                  "1 cadastros", &lstpagar));
  EXPECT_EQ(printed("rpf_Titulo"), "Movimento do mês de contas a pagar");
  // The movement window passes no period text, so the filter label comes out empty instead of
  // keeping the one from the run before.
  EXPECT_EQ(printed("lblfiltro"), "");
  EXPECT_EQ(printed("lblestatus"), "1 cadastros");
}

TEST_F(ListPrintRoutineTest, AnEmptyListPrintsNothingAndSaysNothing) {
  lstpagar.clear();
  reports::printList(reports::movementPrintValues("Movimento", "", &lstpagar));
  reports::printList(reports::viewerPrintValues("T", "", "", &lstpagar, nullptr, nullptr));
  EXPECT_TRUE(preview.documents.isEmpty());
  EXPECT_EQ(boxes.count(), 0);
}

// A print that fails says so and closes the progress window: the viewer shows the message
// first, the movement window closes the progress window first.
TEST_F(ListPrintRoutineTest, AFailedPrintSaysSoAndClosesTheProgressWindow) {
  // The exception leaves the preview in the middle of the print; printList has to catch it, or the
  // test itself would fail.
  preview.onPresent = [](const report::Document&, const report::ErrorHandler&) {
    throw std::runtime_error("the printer refused the report");
  };
  QList<bool> progressOpenAtMessage;
  boxes.onShow = [&](const MessageBoxRequest&) {
    progressOpenAtMessage << (forms::loadedInstance<frmcarregando>() != nullptr);
  };
  // The viewer's values come first, and the expected {true, false} below depends on that order.
  for (const PrintValues& values :
       {reports::viewerPrintValues("T", "", "", &lstpagar, nullptr, nullptr),
        reports::movementPrintValues("M", "", &lstpagar)}) {
    // Loads the progress window before the print, so that there is one to close.
    forms::shared<frmcarregando>();
    reports::printList(values);
    EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
  }
  ASSERT_EQ(boxes.count(), 2);
  for (const MessageBoxRequest& box : boxes.shown()) {
    EXPECT_EQ(box.prompt, "Ocorreu um erro ao tentar imprimir, verifique se a impressora está "
                          "ligada e conectada ao computador");
    EXPECT_EQ(box.style, vbCritical);
    EXPECT_EQ(box.title, "Erro");
  }
  EXPECT_EQ(progressOpenAtMessage, (QList<bool>{true, false}));
  // A failed print leaves the list's row in place.
  EXPECT_EQ(lstpagar.count(), 1);
}

}  // namespace
