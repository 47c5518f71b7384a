/*
 * Checks small helpers used by windows: keeping a window on top, completing the text of a combo
 * box, and the progress window across an unload. The completion tests put the text in place first
 * and then call the helper with a key code, since it works on what has already been typed.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/core/ModfuncBasicas.h"
#include "app/core/frmcarregando.h"
#include "platform/controls/progressbar.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

using ModfuncBasicas::autocompletar;
using ModfuncBasicas::janelanotopo;

TEST(JanelaNoTopo, OnlyTheTwoExactWordsChangeTheWindow) {
  QWidget janela;
  janelanotopo(&janela, "Ativo");
  EXPECT_FALSE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  janelanotopo(&janela, "ativo");
  EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing window flags hides a widget in Qt, so a visible window has to be shown again
  // afterwards; one that was hidden must not appear because of that.
  EXPECT_FALSE(janela.isVisible());  // a hidden window stays hidden
  // Tried while the flag is on, since a wrong match on the capitals would go unnoticed with it
  // off.
  janelanotopo(&janela, "DESATIVO");
  EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  janelanotopo(&janela, "desativo");
  EXPECT_FALSE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

class Autocompletar : public ::testing::Test {
 protected:
  Autocompletar() {
    caixa.setEditable(true);
    // Removes Qt's own completer, so a completed text can come only from the helper under test.
    caixa.setCompleter(nullptr);
    caixa.addItems({"Abacate", "abóbora", "Banana", "Ab "});
  }
  // The index is cleared first because clearing it also empties the edit text; in the other order
  // the typed text would be lost.
  void typeText(const QString& texto) {
    caixa.setCurrentIndex(-1);
    caixa.setEditText(texto);
  }
  QComboBox caixa;
};

// The added part is left selected so that the next key replaces it. For "ab" both "Abacate" and
// "Ab " match, and the earlier one wins, with "acate" selected.
TEST_F(Autocompletar, CompletesFromTheFirstMatchingItemSelectingTheRest) {
  struct Case {
    const char* texto;
    int tecla;
    const char* resultado;
    const char* selecionado;
  };
  const Case casos[] = {
      {"ab", 66, "Abacate", "acate"},  // first match in list order, case ignored
      {"abó", 79, "abóbora", "bora"},  // accents count
      {"ab ", 32, "Ab ", ""},          // the space bar completes
      {"ban", 112, "Banana", "ana"},   // function keys too
      {"ab", 8, "ab", ""},             // backspace never completes
      {"ab", 46, "ab", ""},            // nor delete
      {"x", 88, "x", ""},              // no match: nothing changes
  };
  for (const Case& caso : casos) {
    typeText(caso.texto);
    autocompletar(caso.tecla, &caixa);
    EXPECT_EQ(caixa.currentText(), caso.resultado) << caso.texto << " " << caso.tecla;
    EXPECT_EQ(caixa.lineEdit()->selectedText(), caso.selecionado) << caso.texto;
  }
}

TEST_F(Autocompletar, AnEmptyTextIsLeftAlone) {
  // Every item begins with the empty string, so without a special case the first item would be
  // filled in.
  typeText("");
  autocompletar(65, &caixa);
  EXPECT_EQ(caixa.currentText(), "");
  EXPECT_EQ(caixa.currentIndex(), -1);
}

class ProgressWindow : public WindowTest {};

TEST_F(ProgressWindow, LoadsOnTopAndStartsFromItsDesignTextsAfterAnUnload) {
  forms::unload<frmcarregando>();  // not loaded: nothing happens
  frmcarregando& janela = forms::shared<frmcarregando>();
  EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(janela.windowTitle(), "Carregando");
  // Changed on purpose, so that finding the design text after the reload proves a new window was
  // built.
  janela.setTitle("Outro título");
  EXPECT_EQ(control<QLabel>(janela, "lbltitulo")->text(), "Outro título");
  // Zero rows: the bar refuses the limit and stays empty.
  janela.setMaximum(0);
  const auto* bar = control<controls::ProgressBar>(janela, "progressobarra");
  EXPECT_EQ(bar->max(), 100);
  EXPECT_EQ(bar->value(), 0);
  forms::unload<frmcarregando>();
  // The unload ended the first window, so the earlier reference and the bar pointer must not be
  // used from here on.
  frmcarregando& nova = forms::shared<frmcarregando>();
  EXPECT_EQ(control<QLabel>(nova, "lbltitulo")->text(), "Varrendo o banco de dados ...");
  EXPECT_EQ(control<QLabel>(nova, "lbltexto")->text(),
            "O software está vasculhando o banco de dados e catalogando os dados encontrados "
            "com os critérios informandos, por favor aguarde ...");
}

}  // namespace
