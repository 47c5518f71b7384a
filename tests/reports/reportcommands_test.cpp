// The main window's menu items, toolbar keys and popup item that run the reports.
#include <QAction>
#include <QApplication>
#include <QComboBox>

#include <functional>

#include "app/mainwindow/frmmenuspop.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelatorio.h"
#include "platform/controls/toolbar.h"
#include "tests/reports/reportsfixture.h"

namespace {

// Triggers each report command by its menu action or toolbar signal and checks which window it
// brings up. One movement, customer and supplier are stored first, because an empty register would
// give a message instead of the viewer. Every case pairs a command with a function that reads the
// outcome, either a window caption or the number of accounts offered. All windows except the main
// one and the popup holder are unloaded after each case, so a result cannot come from an earlier
// command.
TEST_F(ReportsTest, EachReportCommandOfTheMainWindowRunsItsReport) {
  account("Caixa");
  movement("2026/12/14", "Luz", "50,00", "0,00");
  customer({"Ana", " ", "", " ", " ", " ", " ", " ", " ", " ", " "});
  supplier({"Acme", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "});
  frmprincipal& main = forms::shared<frmprincipal>();
  forms::showModeless(&main);
  frmmenuspop& popups = forms::shared<frmmenuspop>();

  // Gives "-" when the window is not loaded, so a command that opened nothing fails with a
  // readable value and not a null pointer.
  auto caption = [](auto* window) { return window ? window->windowTitle() : QString("-"); };
  auto accountItems = [] {
    frmconfrelatorio* window = forms::loadedInstance<frmconfrelatorio>();
    return window && window->isVisible() ? window->findChild<QComboBox*>("cbobanco")->count() : -1;
  };
  const struct {
    const char* what;
    std::function<void()> run;
    std::function<QString()> result;
    QString expected;
  } cases[] = {
      {"mnudiapagar", [&] { control<QAction>(main, "mnudiapagar")->trigger(); },
       [&] { return caption(forms::loadedInstance<frmmovimento>()); },
       "Movimento do dia de contas a pagar"},
      {"mnumespagar", [&] { control<QAction>(main, "mnumespagar")->trigger(); },
       [&] { return caption(forms::loadedInstance<frmmovimento>()); },
       "Movimento do mês de contas a pagar"},
      {"mnuanualpagar", [&] { control<QAction>(main, "mnuanualpagar")->trigger(); },
       [&] { return caption(forms::loadedInstance<frmmovimento>()); },
       "Movimento do ano de contas a pagar"},
      {"mnurettesmo", [&] { control<QAction>(main, "mnurettesmo")->trigger(); },
       [&] { return QString::number(accountItems()); }, "2"},
      {"rettesmo",
       [&] { emit control<controls::Toolbar>(main, "tbrbarra")->buttonMenuClicked("rettesmo"); },
       [&] { return QString::number(accountItems()); }, "2"},
      {"popretpagar", [&] { control<QAction>(popups, "popretpagar")->trigger(); },
       [&] { return QString::number(accountItems()); }, "0"},
      {"mnuretcliente", [&] { control<QAction>(main, "mnuretcliente")->trigger(); },
       [&] { return caption(forms::loadedInstance<frmrelatorio>()); }, "Relatório de clientes"},
      {"retclientes",
       [&] { emit control<controls::Toolbar>(main, "tbrbarra")->buttonMenuClicked("retclientes"); },
       [&] { return caption(forms::loadedInstance<frmrelatorio>()); }, "Relatório de clientes"},
      {"mnuretfornecedor", [&] { control<QAction>(main, "mnuretfornecedor")->trigger(); },
       [&] { return caption(forms::loadedInstance<frmrelatorio>()); }, "Relatório de fornecedores"},
      {"retfornecedores",
       [&] {
         // Emits the toolbar's signal with the entry's key, which runs the connected handler
         // without opening the drop-down menu.
         emit control<controls::Toolbar>(main, "tbrbarra")->buttonMenuClicked("retfornecedores");
       },
       [&] { return caption(forms::loadedInstance<frmrelatorio>()); }, "Relatório de fornecedores"},
  };
  for (const auto& c : cases) {
    c.run();
    EXPECT_EQ(c.result(), c.expected) << c.what;
    // Several neighbouring cases expect the same caption, so a window left open would let a dead
    // command pass. The main and popup windows stay because the later cases still use their
    // actions.
    for (QWidget* window : forms::loadedWindows())
      if (window != &main && window != &popups) forms::unload(window);
  }
  // No command may answer with a message box; the boxes are not cleared between cases, so this
  // covers the whole loop.
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
