// The report windows' "Imprimir Relatório": each window prints the report it shows.
#include <QHash>
#include <QTest>

#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/movementreports.h"
#include "app/reports/registerreports.h"
#include "platform/controls/button.h"
#include "platform/report/textmetrics.h"
#include "tests/reports/reportsfixture.h"
#include "tests/support/recordingpreview.h"

namespace {

class ReportWindowsPrintTest : public ReportsTest {
 protected:
  // The texts of the last printed report's first page, one per placed text.
  QStringList firstPage(const char* name) const {
    QStringList texts;
    for (const report::TextBox* box : preview.documents.last().pages[0].named(name))
      texts << box->text;
    return texts;
  }
  QStringList firstPageTexts() const {
    QStringList texts;
    for (const report::TextBox& box : preview.documents.last().pages[0].texts) texts << box.text;
    return texts;
  }

  // Checks the headings and cells of the list on the first page of the last print, whose
  // columns were narrowed to `factor` of their width in `list`: each is drawn `factor` times
  // the list's size (or smaller still, for a word that would not fit otherwise); each line
  // holds whole words of its text, in order, and fits its cell; and a text that fitted its
  // column in the list fits it on one line. Returns each text's lines, by text.
  QHash<QString, QStringList> expectWholeWordsNarrowed(const controls::ListView& list,
                                                      double factor) const {
    constexpr int kCellEdges = 2 * (45 + 15);  // padding and border on both sides
    QHash<QString, QStringList> linesOf;
    int cells = 0;
    for (const report::TextBox& box : preview.documents.last().pages[0].texts) {
      const bool heading = box.name.startsWith("rpf_Cab(");
      if (!heading && !box.name.startsWith("rpf_Det(")) continue;
      ++cells;
      SCOPED_TRACE(box.name.toStdString() + " " + box.text.toStdString());
      const int column = box.name.section('(', 1).chopped(1).toInt() + 1;
      QFont listFont = list.font();
      listFont.setBold(heading);
      EXPECT_NEAR(box.scale, factor, 0.002);
      EXPECT_LE(box.drawnPointSize(), listFont.pointSizeF() * box.scale + 1e-9);
      const double room = box.rect.width() / box.scale - kCellEdges;
      QStringList words;
      for (const QString& line : box.lines) {
        EXPECT_LE(report::textWidth(box.font, line), room) << line.toStdString();
        words += line.split(' ', Qt::SkipEmptyParts);
      }
      EXPECT_EQ(words, box.text.split(' ', Qt::SkipEmptyParts));
      if (report::textWidth(listFont, box.text) <= list.columnWidth(column) - kCellEdges) {
        EXPECT_EQ(box.lines, QStringList{box.text});
        EXPECT_DOUBLE_EQ(box.drawnPointSize(), listFont.pointSizeF() * box.scale);
      }
      linesOf[box.text] = box.lines;
    }
    EXPECT_GT(cells, 0);
    return linesOf;
  }

  RecordingPreview preview;
};

// A list too wide for a landscape page is narrowed, its texts drawn smaller by as much: words
// and numbers are never split, and what fitted its column in the window fits one line.
TEST_F(ReportWindowsPrintTest, ANarrowedSupplierListSplitsNoWordOrNumber) {
  supplier({"Fornecedora de Materiais de Construção do Nordeste Ltda", "12.345.678/0001-90",
            "60000", "(85) 3333-4444", "CE", "Fortaleza", "Aldeota",
            "Avenida Santos Dumont, 1500, sala 12", "contato@fornecedoradonordeste.com.br",
            "www.fornecedoradonordeste.com.br", "Entregas às terças e quintas, antes das 10h"});
  reports::retfornecedor();
  frmrelatorio& viewer = *forms::loadedInstance<frmrelatorio>();
  QTest::mouseClick(child<controls::Button>(viewer, "cmdimprimir"), Qt::LeftButton);
  ASSERT_EQ(preview.documents.size(), 1);
  EXPECT_EQ(preview.documents[0].page.orientation(), QPageLayout::Landscape);

  // 12 columns of 29711 twips in all, on 13711 twips of a landscape line once the gaps are off.
  const controls::ListView& list = *child<controls::ListView>(viewer, "lstfornecedores");
  const QHash<QString, QStringList> lines = expectWholeWordsNarrowed(list, 13711.0 / 29711);
  for (const char* text :
       {"Telefone", "Informações", "Endereço", "60000", "12.345.678/0001-90", "Fortaleza"})
    EXPECT_EQ(lines.value(text), QStringList{text});
  EXPECT_GT(lines.value("Entregas às terças e quintas, antes das 10h").size(), 1);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ReportWindowsPrintTest, ANarrowedMovementReportSplitsNoWordOrAmount) {
  movement("2026/12/14",
           "Pagamento da conta de energia elétrica do escritório central referente ao mês de "
           "novembro e parte de dezembro",
           "1.234.567,89", "0,00");
  movement("2026/12/14", "Venda", "0,00", "250,50");
  reports::showMovementReport(reportsource::MovementPeriod::Day);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();
  QTest::mouseClick(child<controls::Button>(window, "cmdimprimir"), Qt::LeftButton);
  ASSERT_EQ(preview.documents.size(), 1);

  // 18715 twips of columns on 14131 twips of a landscape line once the gaps are off.
  const controls::ListView& list = *child<controls::ListView>(window, "lstpagar");
  const QHash<QString, QStringList> lines = expectWholeWordsNarrowed(list, 14131.0 / 18715);
  for (const char* text : {"DESCRIÇÃO", "1.234.567,89", "-1.234.567,89 D", "250,50 C"})
    EXPECT_EQ(lines.value(text), QStringList{text});
  EXPECT_GT(lines.value("Pagamento da conta de energia elétrica do escritório central referente "
                        "ao mês de novembro e parte de dezembro")
                .size(),
            1);
  EXPECT_EQ(boxes.count(), 0);
}

// The movement report's every column reaches the page, amounts included, under the window's
// caption and over its statistics.
TEST_F(ReportWindowsPrintTest, TheMovementWindowPrintsItsReportWithEveryColumn) {
  movement("2026/12/14", "Luz", "50,00", "0,00");
  movement("2026/12/14", "Venda", "0,00", "10,00");
  reports::showMovementReport(reportsource::MovementPeriod::Day);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();
  QTest::mouseClick(child<controls::Button>(window, "cmdimprimir"), Qt::LeftButton);

  ASSERT_EQ(preview.documents.size(), 1);
  EXPECT_EQ(firstPage("rpf_Titulo"), QStringList{"Movimento do dia de contas a pagar"});
  EXPECT_EQ(firstPage("lblfiltro"), QStringList{""});
  EXPECT_EQ(firstPage("lblestatus"), QStringList{labelText(window, "lblpagarest")});
  const QStringList texts = firstPageTexts();
  for (const char* shown : {"DÉBITO", "CRÉDITO", "SALDO", "Luz", "50,00", "-50,00 D", "10,00 C"})
    EXPECT_TRUE(texts.contains(shown)) << shown;
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ReportWindowsPrintTest, TheViewerPrintsItsShownReport) {
  customer({"Ana", " ", "1985/04/12", " ", " ", " ", " ", " ", " ", " ", " "});
  reports::retcliente();
  frmrelatorio& viewer = *forms::loadedInstance<frmrelatorio>();
  QTest::mouseClick(child<controls::Button>(viewer, "cmdimprimir"), Qt::LeftButton);

  ASSERT_EQ(preview.documents.size(), 1);
  EXPECT_EQ(firstPage("rpf_Titulo"), QStringList{"CLIENTES"});
  EXPECT_EQ(firstPage("lblfiltro"), QStringList{"........................."});
  EXPECT_EQ(firstPage("lblestatus"),
            QStringList{"Total de clientes cadastrados: 1 clientes cadastrados no banco de dados"});
  EXPECT_TRUE(firstPageTexts().contains("12/04/1985"));
  EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
