/*
 * Drives the settings window by mouse, keyboard and focus changes, then reads the outcome from the
 * stored settings, the autostart entry and the registry store. Swatches and the start box save on
 * the click, while the two combos save when the focus leaves them. Loading writes too: a fresh
 * profile gets its colour settings, and an enabled session start is rewritten with the present
 * program path. Tests that need a second load close the window first, since opening a loaded one
 * would reuse the shared instance.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "app/core/config.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/modregistro.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/button.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "tests/core/autostart_entry.h"
#include "tests/support/windowtest.h"

namespace {

using namespace config;

class ConfigSoftTest : public WindowTest {
 protected:
  frmconfigsoft& openWindow() {
    frmconfigsoft& janela = forms::shared<frmconfigsoft>();
    forms::showModeless(&janela);
    // Focus changes reach widgets of the active window, and the combos save on losing the focus,
    // so the window is activated explicitly.
    QApplication::setActiveWindow(&janela);
    return janela;
  }
  // Destroys the window, so the caller's reference is dead afterwards and a new one must come from
  // openWindow(). A failed ASSERT leaves this helper but not the calling test.
  void closeByButton(frmconfigsoft& janela) {
    QTest::mouseClick(janela.findChild<controls::Button*>("cmdsair"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(forms::loadedInstance<frmconfigsoft>(), nullptr);
  }
  // Gives -1 when no swatch of the group is checked; the test of bad indexes relies on that.
  static int chosenSwatch(frmconfigsoft& janela, const char* grupo) {
    return janela.findChild<QButtonGroup*>(grupo)->checkedId();
  }
  static QAbstractButton* swatch(frmconfigsoft& janela, const QString& nome) {
    return janela.findChild<QAbstractButton*>(nome);
  }
  static QComboBox* combo(frmconfigsoft& janela, const char* nome) {
    return janela.findChild<QComboBox*>(nome);
  }
  // The fallback text tells a setting that was never written from one stored as an empty string.
  static QString storedSetting(const Key& chave) {
    return settings::GetSetting("Tesmarin", "Configurações", chave.name, "(não salvo)");
  }
  static QString autostartEntryPath() { return paths::autostartFolder() + "/Quandelar.desktop"; }
};

TEST_F(ConfigSoftTest, AFreshProfileShowsTheDefaultsAndStoresEveryColourAsDecimal) {
  frmconfigsoft& janela = openWindow();
  EXPECT_EQ(janela.windowTitle(), "Configurações do software");
  EXPECT_EQ(chosenSwatch(janela, "optcorfundo1"), 0);
  EXPECT_EQ(chosenSwatch(janela, "optcorfundo2"), 4);
  EXPECT_EQ(chosenSwatch(janela, "optcorfonte"), 9);
  EXPECT_EQ(combo(janela, "cboftamanho")->currentText(), "11");
  EXPECT_EQ(combo(janela, "cboffonte")->currentText(), "Arial");
  EXPECT_FALSE(janela.findChild<QCheckBox*>("chkiniciar")->isChecked());

  const struct {
    Key chave;
    const char* valor;
  } esperados[] = {{Corescolhida, "0"},      {CorFundo1, "16777215"},
                   {Corescolhida2, "4"},     {CorFundo2, "12632319"},
                   {Corescolhidafonte, "9"}, {Corfonte, "0"}};
  // Colours are kept as decimal text: 16777215 is the same number as &HFFFFFF. All six entries
  // were absent before the window opened, so loading wrote them.
  for (const auto& e : esperados) EXPECT_EQ(storedSetting(e.chave), e.valor) << e.chave.name;
  // Nothing else is written by opening the window.
  EXPECT_EQ(storedSetting(Iniciar), "(não salvo)");
  EXPECT_EQ(storedSetting(Fontenome), "(não salvo)");
  EXPECT_FALSE(QFileInfo::exists(autostartEntryPath()));
}

TEST_F(ConfigSoftTest, ASwatchClickIsSavedAtOnceAndShownOnReopening) {
  frmconfigsoft& janela = openWindow();
  QTest::mouseClick(swatch(janela, "optcorfundo2_10"), Qt::LeftButton);
  // Read back while the window is still open, so the save belongs to the click and not to closing.
  // Index and colour are stored as a pair.
  EXPECT_EQ(storedSetting(Corescolhida2), "10");
  EXPECT_EQ(storedSetting(CorFundo2), "33023");
  QTest::mouseClick(swatch(janela, "optcorfonte_11"), Qt::LeftButton);
  EXPECT_EQ(storedSetting(Corescolhidafonte), "11");
  EXPECT_EQ(storedSetting(Corfonte), "8388608");
  QTest::mouseClick(swatch(janela, "optcorfundo1_6"), Qt::LeftButton);
  EXPECT_EQ(storedSetting(CorFundo1), "12648384");
  EXPECT_EQ(chosenSwatch(janela, "optcorfundo1"), 6);  // one choice per group

  closeByButton(janela);
  frmconfigsoft& denovo = openWindow();
  EXPECT_EQ(chosenSwatch(denovo, "optcorfundo1"), 6);
  EXPECT_EQ(chosenSwatch(denovo, "optcorfundo2"), 10);
  EXPECT_EQ(chosenSwatch(denovo, "optcorfonte"), 11);
}

TEST_F(ConfigSoftTest, AStoredIndexOutsideTheTableSelectsAndSavesNothing) {
  // One past the highest swatch, one below zero, a word, an empty text and a decimal comma: none
  // of them is a usable index.
  for (const char* indice : {"12", "-1", "abc", "", "1,5"}) {
    settings::SaveSetting("Tesmarin", "Configurações", "Corescolhida", indice);
    // Stored in hexadecimal on purpose. Had loading saved the colour again, it would read 16777215
    // in decimal, so the unchanged text proves that nothing was written.
    settings::SaveSetting("Tesmarin", "Configurações", "CorFundo1", "&HFFFFFF");
    frmconfigsoft& janela = openWindow();
    EXPECT_EQ(chosenSwatch(janela, "optcorfundo1"), -1) << indice;
    EXPECT_EQ(storedSetting(Corescolhida), indice);
    EXPECT_EQ(storedSetting(CorFundo1), "&HFFFFFF");
    EXPECT_EQ(chosenSwatch(janela, "optcorfundo2"), 4);  // the other groups still load
    // Without closing, the next round would get the loaded window back and never read the new
    // index.
    closeAllWindows();
  }
}

TEST_F(ConfigSoftTest, TheCombosSaveWhenTheyLoseTheFocusNotWhenAValueIsPicked) {
  frmconfigsoft& janela = openWindow();
  QComboBox* tamanho = combo(janela, "cboftamanho");
  QComboBox* fonte = combo(janela, "cboffonte");
  QStringList itens;
  for (int i = 0; i < tamanho->count(); ++i) itens << tamanho->itemText(i);
  // The sizes stand in text order, which puts 6 to 9 after 22. From the default 11, one step down
  // therefore gives 12.
  EXPECT_EQ(itens, (QStringList{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                "21", "22", "6", "7", "8", "9"}));
  ASSERT_GT(fonte->count(), 0);

  tamanho->setFocus();
  QTest::keyClick(tamanho, Qt::Key_Down);
  EXPECT_EQ(tamanho->currentText(), "12");
  EXPECT_EQ(storedSetting(TamanhoFonte), "(não salvo)");
  // Moving the focus to the other combo is what saves the size; the key press above changed the
  // shown value alone.
  fonte->setFocus();
  EXPECT_EQ(storedSetting(TamanhoFonte), "12");

  const QString escolhida = fonte->itemText(fonte->count() - 1);
  // The font combo still has the focus here, so the pick is shown but not yet stored.
  fonte->setCurrentIndex(fonte->count() - 1);
  EXPECT_EQ(storedSetting(Fontenome), "(não salvo)");
  // "Sair e salvar configurações" takes the focus when clicked, so the pick is kept.
  closeByButton(janela);
  EXPECT_EQ(storedSetting(Fontenome), escolhida);
}

TEST_F(ConfigSoftTest, TypingIntoEitherComboChangesNothing) {
  frmconfigsoft& janela = openWindow();
  for (const char* nome : {"cboftamanho", "cboffonte"}) {
    QComboBox* caixa = combo(janela, nome);
    const QString antes = caixa->currentText();
    caixa->setFocus();
    // An editable combo would take these characters, and a plain one would jump to an item
    // starting with them, such as size 9. Neither may happen.
    QTest::keyClicks(caixa, "Zz9 ");
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClick(caixa, Qt::Key_Delete);
    EXPECT_EQ(caixa->currentText(), antes) << nome;
  }
  // Takes the focus from the second combo, as that one took it from the first, so both have saved
  // by now and what they saved is the unchanged default.
  janela.findChild<QCheckBox*>("chkiniciar")->setFocus();
  EXPECT_EQ(storedSetting(TamanhoFonte), "11");
  EXPECT_EQ(storedSetting(Fontenome), "Arial");
}

TEST_F(ConfigSoftTest, AStoredValueMissingFromTheListIsShownUnchanged) {
  settings::SaveSetting("Tesmarin", "Configurações", "Fontenome", "Fonte Que Não Existe");
  // The size list ends at 22, so 99 can appear only if the combo shows text that is not among its
  // items.
  settings::SaveSetting("Tesmarin", "Configurações", "TamanhoFonte", "99");
  frmconfigsoft& janela = openWindow();
  EXPECT_EQ(combo(janela, "cboffonte")->currentText(), "Fonte Que Não Existe");
  EXPECT_EQ(combo(janela, "cboftamanho")->currentText(), "99");
}

TEST_F(ConfigSoftTest, TheStartBoxSwitchesTheSessionStartAndTheMenuTick) {
  // The action belongs to the main window, so its tick shows whether the settings window passes
  // the change on.
  const QAction* startItem = control<QAction>(forms::shared<frmprincipal>(), "mnuiniciar");
  frmconfigsoft& janela = openWindow();
  auto* caixa = janela.findChild<QCheckBox*>("chkiniciar");

  QTest::mouseClick(caixa, Qt::LeftButton);
  EXPECT_TRUE(caixa->isChecked());
  EXPECT_TRUE(startItem->isChecked());
  EXPECT_EQ(storedSetting(Iniciar), "1");
  std::optional<AutostartEntry> entry = AutostartEntry::read(autostartEntryPath());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->command(), QStringList{QCoreApplication::applicationFilePath()});

  QTest::mouseClick(caixa, Qt::LeftButton);
  EXPECT_FALSE(startItem->isChecked());
  EXPECT_EQ(storedSetting(Iniciar), "0");
  // Switching off keeps the entry file and marks it hidden, which desktops treat as if it were
  // deleted. The registry value likewise stays, but empty.
  entry = AutostartEntry::read(autostartEntryPath());
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->hidden());
  QString valor;
  EXPECT_TRUE(registry::Store().read(modregistro::kRunKey, "Quandelar", &valor));
  EXPECT_EQ(valor, "");
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ConfigSoftTest, OpeningWithStartOnRewritesTheEntryWithThePresentPath) {
  // Stands for a program that has moved since the start was enabled. Opening the window must
  // replace this path both in the registry store and in the autostart entry.
  modregistro::gravarregistro(modregistro::kRunKey, "Quandelar", "/caminho/antigo/tesmarin");
  settings::SaveSetting("Tesmarin", "Configurações", "Iniciar", "1");
  frmconfigsoft& janela = openWindow();
  EXPECT_TRUE(janela.findChild<QCheckBox*>("chkiniciar")->isChecked());
  const std::optional<AutostartEntry> entry = AutostartEntry::read(autostartEntryPath());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->command(), QStringList{QCoreApplication::applicationFilePath()});
  QString valor;
  ASSERT_TRUE(registry::Store().read(modregistro::kRunKey, "Quandelar", &valor));
  EXPECT_EQ(valor, QCoreApplication::applicationFilePath());
  EXPECT_EQ(storedSetting(Iniciar), "1");
}

}  // namespace
