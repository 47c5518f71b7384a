/*
 * Drives the client and supplier statistics window through its buttons and compares what it shows,
 * saves and prints with exact texts. Each test opens the shared window on the fixture's data file,
 * and the answers of the file dialog and the state of the printer are set before the click that
 * needs them, because the click runs the whole command. What a save or print did is then read from
 * the written files, the recording printer and the recorded message boxes. The lists start hidden,
 * which keeps them out of the print until a test shows one.
 */
#include "app/reports/frmestforncli.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include "app/core/config.h"
#include "platform/report/textmetrics.h"
#include "tests/reports/analysisfixture.h"
#include "tests/support/files.h"
#include "tests/support/recordingprinter.h"

namespace {

const QString kCaption = "Estatísticas de clientes/fornecedoress";
// The label, both saved files and the print are all checked against this one text.
const QString kSummary = "Você tem atualmente 8 clientes cadastrados";

// The statistics window as it loads: its two lists hidden and empty.
class FrmEstForncliTest : public AnalysisTest {
 protected:
  // The base SetUp registers the controls and fixes the clock before a window is opened. The site
  // address saved here is the last line of the print.
  void SetUp() override {
    AnalysisTest::SetUp();
    config::save(config::SiteAddress, "https://exemplo.com.br");
  }
  frmestforncli& window() { return open<frmestforncli>(); }
  // A rule of the print at a font size, wider than the page: cut to as many of its characters
  // as fit the recording printer's 10800 twips.
  static QString printedRule(QChar c, double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    // Adds one character at a time while the longer text still fits, so the result is the longest
    // rule within the page. If a character were 100 twips wide, it would stop at 108, since 109
    // would need 10900. A larger font size gives a shorter rule.
    QString rule;
    while (report::textWidth(font, rule + c) <= 10800) rule += c;
    return rule;
  }
};

TEST_F(FrmEstForncliTest, ItLoadsWithItsPictureAndHiddenEmptyLists) {
  frmestforncli& w = window();
  EXPECT_EQ(w.windowTitle(), kCaption);
  EXPECT_EQ(w.size(), QSize(641, 468));
  for (const char* list : {"lstcliente", "lstfornecedor"}) {
    // isHidden tells that the list itself is hidden, whatever the state of its window.
    EXPECT_TRUE(control<controls::ListView>(&w, list)->isHidden()) << list;
    EXPECT_EQ(control<controls::ListView>(&w, list)->count(), 0) << list;
  }
  // Each column reads as its title, width and alignment, joined by "|".
  EXPECT_EQ(
      control<controls::ListView>(&w, "lstfornecedor")->columns(),
      (QStringList{"ID|1058|left", "Nome do fornecedor|5892|left", "Despesas pendentes|3775|left",
                   "Despesas pagas|3246|left", "Total de despesas|3423|left"}));
  EXPECT_EQ(control<QLabel>(&w, "lblgeral")->text(), kSummary);
  EXPECT_TRUE(control(&w, "barraprogresso")->isHidden());
  // The picture it carries, not the plain window colour, is behind the buttons.
  const QColor corner = w.grab().toImage().pixelColor(1, 1);
  EXPECT_NE(corner, w.palette().color(QPalette::Window));
  EXPECT_GT(corner.blue(), corner.red());

  // The button unloads the window, so w must not be used after this click.
  click(&w, "cmdsair");
  EXPECT_EQ(forms::loadedInstance<frmestforncli>(), nullptr);
}

// "fundo.gif" in the program's folder, when it holds a picture, is the window's background in
// place of the one it carries.
TEST_F(FrmEstForncliTest, APictureNamedFundoInTheProgramsFolderIsItsBackground) {
  expectBackgroundFromFundo(data.folders().programFolder(), [&] {
    // An open window is unloaded first, so each colour is sampled from a newly loaded one.
    if (frmestforncli* open = forms::loadedInstance<frmestforncli>()) forms::unload(open);
    return window().grab().toImage().pixelColor(1, 1);
  });
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrmEstForncliTest, ItsSavesWriteTheHeadingAndSummaryWithoutATable) {
  frmestforncli& w = window();
  const QString textFile = data.folders().path("estatisticas.txt");
  const QString htmlFile = data.folders().path("estatisticas.html");
  dialogs.choose(textFile);
  click(&w, "cmdtxt");
  dialogs.choose(htmlFile);
  click(&w, "cmdhtml");

  ASSERT_EQ(dialogs.requests().size(), 2u);
  EXPECT_EQ(dialogs.requests()[0].title, "Salvar estatísticas em txt");
  EXPECT_EQ(dialogs.requests()[0].filter, "Arquivos de texto (*.txt)|*.txt");
  EXPECT_EQ(dialogs.requests()[1].title, "Salvar estatísticas em html");
  EXPECT_EQ(dialogs.requests()[1].filter, "Arquivos HTML (*.html)|*.html");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().title, "Visualizar");

  const QStringList text = QString::fromUtf8(contents(textFile)).split("\r\n");
  // The seven lines compared below must be followed by at least one more.
  ASSERT_GE(text.size(), 8);
  EXPECT_EQ(text.mid(0, 7), (QStringList{kCaption, QString(114, '_'),
                                         "Tesmarin Simples organizando a sua vida financeira!", "",
                                         "", kSummary, ""}));
  const QString html = QString::fromUtf8(contents(htmlFile));
  EXPECT_TRUE(html.contains("<title>ESTATÍSTICAS DE CLIENTES/FORNECEDORESS</title>"));
  // The summary starts a line of its own and is closed by the rule, with no table before or after
  // it.
  EXPECT_TRUE(html.contains("\r\n" + kSummary + "<hr><br>\r\n"));
  EXPECT_FALSE(html.contains("<table"));
  EXPECT_TRUE(control(&w, "barraprogresso")->isHidden());
}

TEST_F(FrmEstForncliTest, ThePrintWithItsListsHiddenHasTheHeadingAndSummaryOnly) {
  RecordingPrinter printer;
  frmestforncli& w = window();
  click(&w, "cmdimprimir");
  // The rule under the caption is measured at 14 points and the other two at 12, so their lengths
  // differ.
  EXPECT_EQ(
      printer.lines(),
      (QStringList{"", kCaption, printedRule('_', 14),
                   "Tesmarin Simples organizando a sua vida financeira!", "", "Estatísticas",
                   printedRule('_', 12), "", kSummary, printedRule('_', 12),
                   "Tesmarin Simples - todos os direitos reservados.", "https://exemplo.com.br"}));
  EXPECT_EQ(printer.texts.first().fontSize, 14);
  EXPECT_EQ(printer.texts.last().fontSize, 12);
  EXPECT_EQ(printer.sent, 1);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrmEstForncliTest, ThePrintOfAShownListGivesEachRowsFiguresUntrimmed) {
  RecordingPrinter printer;
  frmestforncli& w = window();
  // The window has no code of its own that fills or shows a list.
  auto* suppliers = control<controls::ListView>(&w, "lstfornecedor");
  suppliers->addRow({"1", " Gráfica ", "R$ 10,00", "R$ 5,00", "R$ 15,00"});
  suppliers->addRow({"2", "Papelaria", "R$ 0,00", "R$ 7,50", "R$ 7,50"});
  // Rows alone are not enough: a list is printed only while it is shown.
  suppliers->show();
  click(&w, "cmdimprimir");
  const QStringList dashes{printedRule('-', 12)};
  // Five heading lines come first (indexes 0 to 4), then two rows of four lines and a rule each, 2
  // x 5 = 10, which puts "Estatísticas" at index 15. The ID is not printed, and the blanks around
  // " Gráfica " are kept, hence the two blanks after the colon.
  EXPECT_EQ(printer.lines().mid(5, 10),
            QStringList({"Nome do fornecedor:  Gráfica ", "Despesas pendentes: R$ 10,00",
                         "Despesas pagas: R$ 5,00", "Despesas totais: R$ 15,00"}) +
                dashes +
                QStringList({"Nome do fornecedor: Papelaria", "Despesas pendentes: R$ 0,00",
                             "Despesas pagas: R$ 7,50", "Despesas totais: R$ 7,50"}) +
                dashes);
  EXPECT_EQ(printer.lines().at(15), "Estatísticas");
  // The last row printed stays selected; indexes start at 1.
  EXPECT_EQ(suppliers->selectedItem().index(), 2);
}

TEST_F(FrmEstForncliTest, APrintWithNoPrinterIsToldAndNothingIsPrinted) {
  RecordingPrinter printer;
  // Set before the click, which tries to print at once.
  printer.noPrinter = true;
  frmestforncli& w = window();
  click(&w, "cmdimprimir");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e "
            "conectada ao computador");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_EQ(printer.sent, 0);
}

// Neither statistics file replaces the data file in use, whichever path names it.
TEST_F(FrmEstForncliTest, ItsSavesNeverReplaceTheDataFile) {
  frmestforncli& w = window();
  // The bytes are kept to prove at the end that no attempt changed the data file.
  const QByteArray before = contents(data.path());
  QTemporaryDir elsewhere;
  for (const QString& target : data.pathsLeadingHere(elsewhere.path())) {
    for (const char* button : {"cmdtxt", "cmdhtml"}) {
      // Clearing the boxes makes the count of 1 belong to this click alone.
      boxes.clear();
      dialogs.choose(target);
      click(&w, button);
      ASSERT_EQ(boxes.count(), 1) << target.toStdString() << " " << button;
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro ao tentar salvar o arquivo: o arquivo escolhido é o "
                "banco de dados do software.");
      EXPECT_EQ(boxes.last().title, "Erro");
    }
  }
  EXPECT_EQ(contents(data.path()), before);
  // The refused saves must leave no other file beside the data file either.
  EXPECT_EQ(namesIn(data.folders().programFolder()), QStringList{"dados.tesmobd"});
  // The progress bar must be hidden after a refused save too, as after a finished one.
  EXPECT_TRUE(control(&w, "barraprogresso")->isHidden());
}

}  // namespace
