// The report windows' "Imprimir Relatório": each window prints the report it shows.
#include <QTest>

#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/movementreports.h"
#include "app/reports/registerreports.h"
#include "platform/controls/button.h"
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

  RecordingPreview preview;
};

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
