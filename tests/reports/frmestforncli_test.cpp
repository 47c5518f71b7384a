#include "app/reports/frmestforncli.h"

#include <QLabel>
#include <QProgressBar>

#include "app/core/configuracoes.h"
#include "tests/reports/analysisfixture.h"
#include "tests/support/files.h"

namespace {

const QString kCaption = "Estatísticas de clientes/fornecedoress";
const QString kSummary = "Você tem atualmente 8 clientes cadastrados";

// The statistics window as it loads: its two lists hidden and empty.
class FrmEstForncliTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    configuracoes::salvar(configuracoes::SiteAddress, "https://exemplo.com.br");
  }
  frmestforncli& window() { return open<frmestforncli>(); }
};

TEST_F(FrmEstForncliTest, ItLoadsWithItsPictureAndHiddenEmptyLists) {
  frmestforncli& w = window();
  EXPECT_EQ(w.windowTitle(), kCaption);
  EXPECT_EQ(w.size(), QSize(641, 468));
  for (const char* list : {"lstcliente", "lstfornecedor"}) {
    EXPECT_TRUE(control<ListView>(&w, list)->isHidden()) << list;
    EXPECT_EQ(control<ListView>(&w, list)->count(), 0) << list;
  }
  EXPECT_EQ(control<ListView>(&w, "lstfornecedor")->columns(),
            (QStringList{"ID|1058|left", "Nome do fornecedor|5892|left",
                         "Despesas pendentes|3775|left", "Despesas pagas|3246|left",
                         "Total de despesas|3423|left"}));
  EXPECT_EQ(control<QLabel>(&w, "lblgeral")->text(), kSummary);
  EXPECT_TRUE(control(&w, "barraprogresso")->isHidden());
  // The picture it carries, not the plain window colour, is behind the buttons.
  const QColor corner = w.grab().toImage().pixelColor(1, 1);
  EXPECT_NE(corner, w.palette().color(QPalette::Window));
  EXPECT_GT(corner.blue(), corner.red());

  click(&w, "cmdsair");
  EXPECT_EQ(forms::loadedInstance<frmestforncli>(), nullptr);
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
  ASSERT_GE(text.size(), 8);
  EXPECT_EQ(text.mid(0, 7), (QStringList{kCaption, QString(114, '_'),
                                         "Tesmarin Simples organizando a sua vida financeira!",
                                         "", "", kSummary, ""}));
  const QString html = QString::fromUtf8(contents(htmlFile));
  EXPECT_TRUE(html.contains("<title>ESTATÍSTICAS DE CLIENTES/FORNECEDORESS</title>"));
  EXPECT_TRUE(html.contains("\r\n" + kSummary + "<hr><br>\r\n"));
  EXPECT_FALSE(html.contains("<table"));
  EXPECT_TRUE(control(&w, "barraprogresso")->isHidden());
}

}  // namespace
