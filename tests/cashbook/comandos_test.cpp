// The main window's buttons, list double clicks and menu items that add, edit and remove.
#include <QAction>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/core/frmconfigsoft.h"
#include "platform/controls/button.h"
#include "tests/cashbook/cashbookfixture.h"

namespace {

// Helpers that send real mouse events, so a test passes through the widget's own input handling
// and the main window's connections instead of calling a command directly.
class CommandsTest : public CashBookTest {
 protected:
  static void clicar(QPushButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); }
  // The event goes to the viewport because an item view takes its mouse input there. Rows count
  // from 1 here, so with one stored entry row 1 is that entry.
  static void duploClique(ListView* lista, int linha) {
    QTest::mouseDClick(lista->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       lista->rowRect(linha).center());
  }
};

// Both lambdas of a case look up the live state when called, so the table can be built before the
// windows exist. No row is selected before cmdalterarb is clicked, so that case also relies on the
// filled list having its row selected.
TEST_F(CommandsTest, EachCommandOpensItsWindowOrAsksItsQuestion) {
  conta("Banco X", "0,00");
  entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = principal();
  auto aberta = [](auto* janela) { return janela != nullptr && janela->isVisible(); };
  struct Caso {
    const char* comando;
    std::function<void()> executar;
    std::function<bool()> resultado;
  };
  const Caso casos[] = {
      {"cmdadicionard", [&] { clicar(main.cmdadicionard); },
       [&] { return aberta(forms::loadedInstance<frmadicionar>()); }},
      {"mnucaddespesas", [&] { main.mnucaddespesas->trigger(); },
       [&] { return aberta(forms::loadedInstance<frmadicionar>()); }},
      {"cmdalterard", [&] { clicar(main.cmdalterard); },
       [&] { return aberta(forms::loadedInstance<frmadicionar>()); }},
      {"lstpagar", [&] { duploClique(main.lstpagar, 1); },
       [&] { return aberta(forms::loadedInstance<frmadicionar>()); }},
      {"cmdadicionarb", [&] { clicar(main.cmdadicionarb); },
       [&] { return aberta(forms::loadedInstance<frmbanco>()); }},
      {"mnucadbancos", [&] { main.mnucadbancos->trigger(); },
       [&] { return aberta(forms::loadedInstance<frmbanco>()); }},
      {"cmdalterarb", [&] { clicar(main.cmdalterarb); },
       [&] { return aberta(forms::loadedInstance<frmeditarbanco>()); }},
      {"lstcaixabanco", [&] { duploClique(main.lstcaixabanco, 1); },
       [&] { return aberta(forms::loadedInstance<frmeditarbanco>()); }},
      {"cmdconfigsoft", [&] { clicar(main.cmdconfigsoft); },
       [&] { return aberta(forms::loadedInstance<frmconfigsoft>()); }},
      {"cmdremoverd", [&] { clicar(main.cmdremoverd); },
       [&] { return boxes.count() == 1 && boxes.last().title == "Remover"; }},
      {"cmdremoverb", [&] { clicar(main.cmdremoverb); },
       [&] { return boxes.count() == 1 && boxes.last().title == "Remover"; }},
  };
  for (const Caso& caso : casos) {
    // The removal cases expect exactly one message, so one from an earlier case must not be
    // counted.
    boxes.clear();
    caso.executar();
    EXPECT_TRUE(caso.resultado()) << caso.comando;
    // A window left loaded would let the next case pass without its command doing anything, as
    // neighbouring cases expect the same form.
    for (QWidget* janela : forms::loadedWindows())
      if (janela != &main) forms::unload(janela);
  }
  EXPECT_EQ(quantas("pagar"), 1);  // the questions were answered No
  EXPECT_EQ(quantas("banco"), 1);
}

TEST_F(CommandsTest, ADoubleClickWithNoRowSelectedOpensNothing) {
  conta("Banco X", "0,00");
  entrada("Banco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = principal();
  selecionar(main.lstpagar, {});
  // Emitted directly, since a real double click on a row would select it first.
  emit main.lstpagar->doubleClicked();
  selecionar(main.lstcaixabanco, {});
  clicar(main.cmdalterarb);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

}  // namespace
