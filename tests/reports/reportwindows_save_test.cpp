// The report windows' "Salvar em TXT" and "Salvar em HTML": each window hands its own report
// to the save frame.
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/core/config.h"
#include "app/core/datafile.h"
#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/movementreports.h"
#include "app/reports/periodreport.h"
#include "app/reports/registerreports.h"
#include "platform/controls/button.h"
#include "platform/report/previewwindow.h"
#include "tests/reports/reportsfixture.h"
#include "tests/support/files.h"
#include "tests/support/recordingpreview.h"

namespace {

const QString kTagline = "Tesmarin Simples organizando a sua vida financeira!";
// Follows from the fixture's fixed clock: 14 December 2026 is a Monday. Changing the fixed day or
// time means changing this line, weekday included.
const QString kGenerated = "Gerado segunda-feira, 14 de dezembro de 2026 às 10:00:00";
const QString kRights = "Tesmarin Simples - todos os direitos reservados.";
const QString kSite = "https://www.tesmarin.example";


// Starts each test with two movements of the fixed day, a debit of 50,00 and a credit of 10,00, so
// the totals come to -40,00. The second description holds markup characters, which the text file
// must keep as they are and the HTML file must escape.
class ReportWindowsSaveTest : public ReportsTest {
 protected:
  void SetUp() override {
    // The base setup goes first, so the clock is fixed and the controls are registered before the
    // rows go in.
    ReportsTest::SetUp();
    movement("2026/12/14", "Luz", "50,00", "0,00");
    movement("2026/12/14", "<b>X & Y</b>", "0,00", "10,00");
  }
  // Clicks the window's save button, choosing the file `name`; returns the file's bytes.
  QByteArray save(QWidget& window, const char* button, const QString& name) {
    const QString path = dir.filePath(name);
    // The answer is queued before the click, because the dialog opens and the file is written
    // while the click is being handled. The bytes can be read as soon as it returns.
    dialogs.choose(path);
    QTest::mouseClick(child<controls::Button>(window, button), Qt::LeftButton);
    return contents(path);
  }

  QTemporaryDir dir;
};

// The movement window's text file, even after another report window was opened and closed.
TEST_F(ReportWindowsSaveTest, TheMovementWindowSavesItsReportAsText) {
  // Loads the viewer with a report of its own and unloads it before the movement report opens. A
  // save that took its title from what the viewer left behind would not begin with the movement
  // window's caption.
  reports::showPeriodReport("2026/12/14", "2026/12/14", "Todos");
  forms::unload<frmrelatorio>();
  reports::showMovementReport(reportsource::MovementPeriod::Day);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();

  // Each column is as wide as its longest text, heading included, plus two blanks: "<b>X & Y</b>"
  // has 12 characters, so DESCRIÇÃO gets 12 asterisks. SALDO is each row's own credit less debit,
  // not a running sum: the second row shows 10,00 C, and only the statistics line brings both
  // together as -40,00.
  EXPECT_EQ(save(window, "cmdtxt", "dia.txt"),
            crlf({"MOVIMENTO DO DIA DE CONTAS A PAGAR",
                  "",
                  kTagline,
                  "",
                  "ID  DATA        DESCRIÇÃO     DÉBITO  CRÉDITO  SALDO     ",
                  "**  **********  ************  ******  *******  ********  ",
                  "1   14/12/2026  Luz           50,00   0,00     -50,00 D  ",
                  "2   14/12/2026  <b>X & Y</b>  0,00    10,00    10,00 C   ",
                  "",
                  "Estatísticas",
                  "",
                  "Total de cadastros hoje (2026/12/14) 2 cadastros ",
                  "DÉBITO: R$ 50,00 - CRÉDITO: R$ 10,00  -  SALDO: -R$ 40,00",
                  "",
                  kGenerated,
                  "",
                  "Tesmarin Simples",
                  "",
                  kRights,
                  kSite}));
  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_EQ(dialogs.requests()[0].title, "Salvar relatório em txt");
  EXPECT_EQ(dialogs.requests()[0].filter, "Arquivo de texto(*.txt)|*.txt");
  // After a save that worked, the last box is titled "Visualizar"; a refused one ends with "Erro",
  // as the tests below check.
  EXPECT_EQ(boxes.last().title, "Visualizar");
}

// The viewer's HTML file: its kind in the title, the subtitle it never shows on screen, every
// text escaped, a statistics line of two lines written as two lines.
TEST_F(ReportWindowsSaveTest, TheViewerSavesItsShownReportAsHtml) {
  customer({"Ana", " ", "", " ", " ", " ", " ", " ", " ", " ", " "});
  // "Caixa" is the origin `movement` gives by default, so both rows of the setup pass this filter.
  // Equal start and end dates count as a period of 0 days.
  reports::showPeriodReport("2026/12/14", "2026/12/14", "Caixa");
  frmrelatorio& viewer = *forms::loadedInstance<frmrelatorio>();

  // Each cell ends in a non-breaking space, added after the escaping, so its own "&" stays as it
  // is while the one in the data becomes "&amp;". The last argument is the UTF-8 byte order mark,
  // which the HTML file carries and the text file does not.
  EXPECT_EQ(save(viewer, "cmdhtml", "periodo.html"),
            crlf({"<html>",
                  "<head>",
                  "<title>RELATÓRIO - CONTAS A PAGAR</title>",
                  "<p><font face='Arial'>",
                  "<center><b>RELATÓRIO - CONTAS A PAGAR</b>",
                  "<hr>",
                  "Relatório gerado entre as datas de 2026/12/14 e 2026/12/14 - Período de 0 dias.",
                  "<br>",
                  kTagline + "<br><br>",
                  "</center></font></p>",
                  "<table border='2' align='center'>",
                  "",
                  "<tr>",
                  "<TH nowrap bgcolor='#FFFFCC'>ID</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>DATA</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>DESCRIÇÃO</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>DÉBITO</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>CRÉDITO</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>SALDO</th>",
                  "</tr>",
                  "<tr>",
                  "<td nowrap>1&nbsp;</td>",
                  "<td nowrap>14/12/2026&nbsp;</td>",
                  "<td nowrap>Luz&nbsp;</td>",
                  "<td nowrap>50,00&nbsp;</td>",
                  "<td nowrap>0,00&nbsp;</td>",
                  "<td nowrap>-50,00 D&nbsp;</td>",
                  "</tr>",
                  "<tr>",
                  "<td nowrap>2&nbsp;</td>",
                  "<td nowrap>14/12/2026&nbsp;</td>",
                  "<td nowrap>&lt;b&gt;X &amp; Y&lt;/b&gt;&nbsp;</td>",
                  "<td nowrap>0,00&nbsp;</td>",
                  "<td nowrap>10,00&nbsp;</td>",
                  "<td nowrap>10,00 C&nbsp;</td>",
                  "</tr>",
                  "</table>",
                  "<p><font face='Arial'><center>",
                  "<br><b>Estatísticas</b><hr>Total de cadastros no período: 2 (entre 2026/12/14 e "
                  "2026/12/14)",
                  "DÉBITO: R$ 50,00 - CRÉDITO: R$ 10,00  -  SALDO: -R$ 40,00<hr><br>",
                  kGenerated + "<br>",
                  "<br>",
                  "<b>Tesmarin Simples</b><br>",
                  "<br>",
                  kRights + "<br>",
                  "<p><a href=\"" + kSite + "\">" + kSite + "</a></p><br>",
                  "</center></font></p>"},
                 "\xEF\xBB\xBF"));
  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_EQ(dialogs.requests()[0].title, "Salvar relatório em html");

  // The customer report in the same viewer: its list is the one saved.
  reports::retcliente();
  // Saves from the same window object, now showing customers, so a list or title kept from the
  // period report would show up in the file.
  const QByteArray customers = save(viewer, "cmdtxt", "clientes.txt");
  EXPECT_TRUE(
      customers.startsWith("RELATÓRIO DE CLIENTES - CLIENTES\r\n\r\n"
                           ".........................\r\n"));
  // The key "1" is padded to the two characters of the heading "ID" and followed by the gap of
  // two, which makes three blanks before the name.
  EXPECT_TRUE(customers.contains("\r\n1   Ana              "));
}

// Whichever path names it, the data file in use (local, or at the network path) and the copy a
// restore kept are never replaced by a saved report: the save says why it failed, both files
// stay as they were, and the program goes on.
TEST_F(ReportWindowsSaveTest, ASaveNeverReplacesTheDataFileInUse) {
  reports::showMovementReport(reportsource::MovementPeriod::Day);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();
  const QString previous = datafile::previousPath(data.path());
  writeFile(previous, "o banco de dados que a restauração guardou");
  const QString network = dir.filePath("rede.tesmobd");
  // QFile::copy returns false if the target exists or cannot be written. The copy is a file of its
  // own, so its bytes are noted and compared apart from the local file's.
  ASSERT_TRUE(QFile::copy(data.path(), network));
  const QByteArray before = contents(data.path());
  const QByteArray networkBefore = contents(network);

  struct Case {
    QString target;
    bool networkMode;
  };
  QList<Case> cases;
  // The kept copy is tested in local mode along with the paths that lead to the data file. The
  // network file is refused in the mode where the setting names it as the one in use.
  const QStringList local = data.pathsLeadingHere(dir.path()) << previous;
  for (const QString& path : local) cases.append({path, false});
  cases.append({network, true});
  for (const Case& c : cases) {
    // The setting decides which data file is in use, so it is written before each case's saves.
    config::save(config::RedeLocal, c.networkMode ? network : QStringLiteral("SemRede"));
    for (const char* button : {"cmdtxt", "cmdhtml"}) {
      // Emptied before each click, so the count of 1 below belongs to this save alone and no
      // earlier message can pass for it.
      boxes.clear();
      dialogs.choose(c.target);
      QTest::mouseClick(child<controls::Button>(window, button), Qt::LeftButton);
      ASSERT_EQ(boxes.count(), 1) << c.target.toStdString() << " " << button;
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro ao tentar salvar o arquivo: o arquivo escolhido é o "
                "banco de dados do software.");
      EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
      EXPECT_EQ(boxes.last().title, "Erro");
    }
  }
  // Back to local mode before the closing checks, which read the local data and save once more.
  config::save(config::RedeLocal, QStringLiteral("SemRede"));

  EXPECT_EQ(contents(data.path()), before);
  EXPECT_EQ(contents(previous), "o banco de dados que a restauração guardou");
  EXPECT_EQ(contents(network), networkBefore);
  // The exact list of names also shows that no refused save left a partial or temporary file
  // beside the data file.
  EXPECT_EQ(namesIn(data.folders().programFolder()),
            (QStringList{"dados.tesmobd", "dados.tesmobd.anterior"}));
  EXPECT_EQ(data.rows("SELECT count(*) AS n FROM pagar").text("n"), "2");
  // The same window still saves to an ordinary path after all the refusals.
  EXPECT_TRUE(save(window, "cmdtxt", "dia.txt").startsWith("MOVIMENTO DO DIA"));
}

// The print preview's print to a PDF file is a save like the others: the data file, by any path,
// is refused with the save's message and stays as it was, and the preview stays open; any
// other file is replaced by the whole PDF, keeping its permissions.
TEST_F(ReportWindowsSaveTest, APrintToAFileNeverReplacesTheDataFile) {
  reports::showMovementReport(reportsource::MovementPeriod::Month);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();
  const QByteArray before = contents(data.path());
  const QString older = dir.filePath("movimento.pdf");
  writeFile(older, "o relatório de ontem");
  // Sets a mode of read and write for the owner and read for the group, to be found again after
  // the print. A file newly created in its place would take its mode from the process's umask
  // instead.
  ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0640), 0);

  RecordingPreview preview;
  ScriptedPrintDialog printDialog;
  QList<bool> previewOpenAfterPrint;
  // Opens a real preview window on the recorded document and clicks its print button; the scripted
  // dialog supplies the target file. Visibility is noted before `shown` goes out of scope, as
  // afterwards there is no window left to ask.
  preview.onPresent = [&](const report::Document& document, const report::ErrorHandler& onError) {
    report::PreviewWindow shown(document, onError);
    shown.show();
    QTest::mouseClick(shown.findChild<QToolButton*>("printButton"), Qt::LeftButton);
    previewOpenAfterPrint << shown.isVisible();
  };
  // The ordinary PDF comes last, so the refusals are recorded first and the successful print ends
  // the list.
  const QStringList targets = data.pathsLeadingHere(dir.path()) << older;
  for (const QString& target : targets) {
    printDialog.printTo(target);
    QTest::mouseClick(child<controls::Button>(window, "cmdimprimir"), Qt::LeftButton);
  }

  // One message for each of the three paths that lead to the data file, and none for the PDF.
  ASSERT_EQ(boxes.count(), 3);
  for (const msgbox::MessageBoxRequest& box : boxes.shown()) {
    EXPECT_EQ(box.prompt,
              "Ocorreu o seguinte erro ao tentar salvar o arquivo: o arquivo escolhido é o banco "
              "de dados do software.");
    EXPECT_EQ(box.icon(), msgbox::vbCritical);
    EXPECT_EQ(box.title, "Erro");
  }
  // A refusal leaves the preview open for another try; the print that works closes it.
  EXPECT_EQ(previewOpenAfterPrint, (QList<bool>{true, true, true, false}));
  EXPECT_EQ(contents(data.path()), before);
  EXPECT_EQ(data.rows("SELECT count(*) AS n FROM pagar").text("n"), "2");
  // The old text began otherwise, so "%PDF" at the start shows it was replaced, and "%%EOF" at the
  // end shows the file is complete. Trimming drops the line break that may follow the end marker.
  const QByteArray printed = contents(older);
  EXPECT_TRUE(printed.startsWith("%PDF") && printed.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(modeOf(older), 0640u);
}

}  // namespace
