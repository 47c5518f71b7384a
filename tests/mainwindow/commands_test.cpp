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
#include "tests/support/cashbookfixture.h"

namespace {

class CommandsTest : public CashBookTest {
 protected:
  static void clickButton(QPushButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); }
  static void doubleClick(controls::ListView* lista, int linha) {
    QTest::mouseDClick(lista->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       lista->rowRect(linha).center());
  }
};

TEST_F(CommandsTest, EachCommandOpensItsWindowOrAsksItsQuestion) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = mainWindow();
  auto shownWindow = [](auto* janela) { return janela != nullptr && janela->isVisible(); };
  struct Case {
    const char* comando;
    std::function<void()> executar;
    std::function<bool()> resultado;
  };
  const Case casos[] = {
      {"cmdadicionard", [&] { clickButton(main.cmdadicionard); },
       [&] { return shownWindow(forms::loadedInstance<frmadicionar>()); }},
      {"mnucaddespesas", [&] { main.mnucaddespesas->trigger(); },
       [&] { return shownWindow(forms::loadedInstance<frmadicionar>()); }},
      {"cmdalterard", [&] { clickButton(main.cmdalterard); },
       [&] { return shownWindow(forms::loadedInstance<frmadicionar>()); }},
      {"lstpagar", [&] { doubleClick(main.lstpagar, 1); },
       [&] { return shownWindow(forms::loadedInstance<frmadicionar>()); }},
      {"cmdadicionarb", [&] { clickButton(main.cmdadicionarb); },
       [&] { return shownWindow(forms::loadedInstance<frmbanco>()); }},
      {"mnucadbancos", [&] { main.mnucadbancos->trigger(); },
       [&] { return shownWindow(forms::loadedInstance<frmbanco>()); }},
      {"cmdalterarb", [&] { clickButton(main.cmdalterarb); },
       [&] { return shownWindow(forms::loadedInstance<frmeditarbanco>()); }},
      {"lstcaixabanco", [&] { doubleClick(main.lstcaixabanco, 1); },
       [&] { return shownWindow(forms::loadedInstance<frmeditarbanco>()); }},
      {"cmdconfigsoft", [&] { clickButton(main.cmdconfigsoft); },
       [&] { return shownWindow(forms::loadedInstance<frmconfigsoft>()); }},
      {"cmdremoverd", [&] { clickButton(main.cmdremoverd); },
       [&] { return boxes.count() == 1 && boxes.last().title == "Remover"; }},
      {"cmdremoverb", [&] { clickButton(main.cmdremoverb); },
       [&] { return boxes.count() == 1 && boxes.last().title == "Remover"; }},
  };
  for (const Case& caso : casos) {
    boxes.clear();
    caso.executar();
    EXPECT_TRUE(caso.resultado()) << caso.comando;
    for (QWidget* janela : forms::loadedWindows())
      if (janela != &main) forms::unload(janela);
  }
  EXPECT_EQ(countRows("pagar"), 1);  // the questions were answered No
  EXPECT_EQ(countRows("banco"), 1);
}

TEST_F(CommandsTest, ADoubleClickWithNoRowSelectedOpensNothing) {
  addAccount("Banco X", "0,00");
  addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = mainWindow();
  selectRows(main.lstpagar, {});
  emit main.lstpagar->doubleClicked();
  selectRows(main.lstcaixabanco, {});
  clickButton(main.cmdalterarb);
  EXPECT_EQ(forms::loadedInstance<frmadicionar>(), nullptr);
  EXPECT_EQ(forms::loadedInstance<frmeditarbanco>(), nullptr);
}

}  // namespace
