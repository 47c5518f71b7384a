// Saving a report window's list as a text or HTML file: the frame around the exporter's table.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "app/core/c_relatorios.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "app/core/reportsave.h"
#include "platform/ado/connection.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "tests/support/childprocess.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"
#include "tests/support/recordingshell.h"
#include "tests/support/windowtest.h"

namespace {

using reportsave::SaveFormat;
using reportsave::SaveValues;

const QString kGenerated = "Gerado terça-feira, 7 de maio de 2024 às 14:05:09";
const QString kTagline = "Tesmarin Simples organizando a sua vida financeira!";
const QString kRights = "Tesmarin Simples - todos os direitos reservados.";
const QString kSite = "https://exemplo.com.br/a?b=1&c=2";
const QString kSiteLink =
    "<p><a href=\"https://exemplo.com.br/a?b=1&amp;c=2\">https://exemplo.com.br/a?b=1&amp;c=2"
    "</a></p><br>";

// The exporter's tables for the fixture's list: one row, "1" and "Ana & Bia".
const QStringList kTextTable = {"ID  Nome       ", "**  *********  ", "1   Ana & Bia  "};
const QStringList kHtmlTable = {"<table border='2' align='center'>",
                                "",
                                "<tr>",
                                "<TH nowrap bgcolor='#FFFFCC'>ID</th>",
                                "<TH nowrap bgcolor='#FFFFCC'>Nome</th>",
                                "</tr>",
                                "<tr>",
                                "<td nowrap>1&nbsp;</td>",
                                "<td nowrap>Ana &amp; Bia&nbsp;</td>",
                                "</tr>",
                                "</table>"};

// A report window as the frame sees it: its lists, its hidden progress bar, its save dialog
// and its own exporter with the bar attached.
class ReportSaveTest : public WindowTest {
 protected:
  void SetUp() override {
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9)));
    config::save(config::SiteAddress, kSite);
    for (controls::ListView* list : {&lista, &outra}) list->setColumns({"ID|0", "Nome|1500"});
    lista.addRow({"1", "Ana & Bia"});
    outra.addRow({"2", "Outra lista"});
    barra.setVisible(false);
    exportador.Progresbar(&barra);
  }

  // Saves with the values, choosing `name` in the dialog; returns the file's bytes.
  QByteArray save(SaveFormat format, const SaveValues& values, const QString& name = "r") {
    const QString path = dir.filePath(name);
    dialogs.choose(path);
    reportsave::saveList(format, values, &janela, dialogo, &barra, &exportador);
    return contents(path);
  }

  QTemporaryDir dir;
  QWidget janela;
  controls::ListView lista{&janela};
  controls::ListView outra{&janela};
  controls::ProgressBar barra{&janela};
  controls::CommonDialog dialogo{&janela};
  c_relatorios exportador;
  RecordingShell desktop;
};

// Each window's whole file, in both formats, for a small list: the heading lines, the table,
// the statistics, the generated-on line and the maker's closing lines, every label escaped in
// HTML and a label of two lines written as two lines.
TEST_F(ReportSaveTest, EachWindowFramesItsTableWithItsOwnLines) {
  struct Case {
    const char* window;
    std::function<SaveValues()> values;
    QStringList text;
    QStringList html;
  };
  const QStringList closingText = {kGenerated, "", "Tesmarin Simples", "", kRights, kSite};
  const QStringList closingHtml = {
      kGenerated + "<br>", "<br>",    "<b>Tesmarin Simples</b><br>", "<br>",
      kRights + "<br>",    kSiteLink, "</center></font></p>"};
  const Case cases[] = {
      {"report viewer",
       [&] {
         return reportsave::viewerValues("Relatório", "clientes", "Sub <1>", "Total: 1 & mais",
                                         &lista, nullptr, nullptr);
       },
       QStringList{"RELATÓRIO - CLIENTES", "", "Sub <1>", "", kTagline, ""} + kTextTable +
           QStringList{"", "Total: 1 & mais", ""} + closingText,
       QStringList{"<html>", "<head>", "<title>RELATÓRIO - CLIENTES</title>",
                   "<p><font face='Arial'>", "<center><b>RELATÓRIO - CLIENTES</b>", "<hr>",
                   "Sub &lt;1&gt;", "<br>", kTagline + "<br><br>", "</center></font></p>"} +
           kHtmlTable +
           QStringList{"<p><font face='Arial'><center>",
                       "<br><b>Estatísticas</b><hr>Total: 1 &amp; mais<hr><br>"} +
           closingHtml},
      {"movement window",
       [&] {
         return reportsave::movementValues("Movimento do mês de contas a pagar",
                                           "1 cadastros \r\nDÉBITO: R$ 1,00", &lista);
       },
       QStringList{"MOVIMENTO DO MÊS DE CONTAS A PAGAR", "", kTagline, ""} + kTextTable +
           QStringList{"", "Estatísticas", "", "1 cadastros ", "DÉBITO: R$ 1,00", ""} + closingText,
       QStringList{"<html>", "<head>", "<title>MOVIMENTO DO MÊS DE CONTAS A PAGAR</title>",
                   "<p><font face='Arial'>", "<center><b>MOVIMENTO DO MÊS DE CONTAS A PAGAR</b>",
                   "<hr>", kTagline + "<br><br>", "</center></font></p>"} +
           kHtmlTable +
           QStringList{"<p><font face='Arial'><center>", "<br><b>Estatísticas</b><hr>1 cadastros ",
                       "DÉBITO: R$ 1,00<hr><br>"} +
           closingHtml},
      {"statistics window",
       [&] {
         return reportsave::statisticsValues("Estatísticas do cliente", "Geral", &lista, &outra);
       },
       QStringList{"Estatísticas do cliente", QString(114, '_'), kTagline, ""} + kTextTable +
           QStringList{"", "Geral", ""} + closingText,
       QStringList{"<html>", "<head>", "<title>ESTATÍSTICAS DO CLIENTE</title>",
                   "<b><p><font face='Arial'><center>ESTATÍSTICAS DO CLIENTE</b><hr>",
                   kTagline + "<br>", "</center></font><br>"} +
           kHtmlTable + QStringList{"<BR><p><font face='Arial'><center>", "Geral<hr><br>"} +
           closingHtml},
      {"agenda windows",
       [&] {
         return reportsave::agendaValues(
             "Mostrando todos os compromissos \r\nTotal de compromissos: 1", &lista);
       },
       QStringList{"LISTA DE COMPROMISSO", "", "Mostrando todos os compromissos ",
                   "Total de compromissos: 1", ""} +
           kTextTable + QStringList{"", kGenerated, "", "VELMORANTE", "", kRights, kSite},
       QStringList{"<html>", "<head>", "<title>LISTA DE COMPROMISSO</title>",
                   "<p><font face='Arial'>", "<center><b>LISTA DE COMPROMISSO</b>", "<hr>",
                   "Mostrando todos os compromissos ", "Total de compromissos: 1", "<br>",
                   "</center></font></p>"} +
           kHtmlTable +
           QStringList{"<p><font face='Arial'><center>", kGenerated + "<br>", "<br>",
                       "<b>VELMORANTE</b><br>", "<br>", kRights + "<br>", kSiteLink,
                       "</center></font></p>"}},
  };
  for (const Case& c : cases) {
    boxes.clear();
    EXPECT_EQ(QString::fromUtf8(save(SaveFormat::Text, c.values(), "r.txt")),
              QString::fromUtf8(crlf(c.text)))
        << c.window;
    EXPECT_EQ(QString::fromUtf8(save(SaveFormat::Html, c.values(), "r.html")),
              QString::fromUtf8(crlf(c.html, "\xEF\xBB\xBF")))
        << c.window;
    ASSERT_EQ(boxes.count(), 2) << c.window;
    for (const msgbox::MessageBoxRequest& box : boxes.shown()) {
      EXPECT_EQ(box.prompt,
                "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
      EXPECT_EQ(box.style, msgbox::vbQuestion | msgbox::vbYesNo);
      EXPECT_EQ(box.title, "Visualizar");
    }
  }
  EXPECT_TRUE(desktop.opened.isEmpty()) << "No opens nothing";
}

TEST_F(ReportSaveTest, EachWindowAsksWithItsOwnDialogTitleAndFilter) {
  struct Case {
    SaveValues values;
    const char* text[2];
    const char* html[2];
  };
  const Case cases[] = {
      {reportsave::viewerValues("", "", "", "", &lista, nullptr, nullptr),
       {"Salvar relatório em txt", "Arquivos de Texto(*.txt)|*.txt"},
       {"Salvar relatório em html", "Arquivos HTML(*.html)|*.html"}},
      {reportsave::movementValues("", "", &lista),
       {"Salvar relatório em txt", "Arquivo de texto(*.txt)|*.txt"},
       {"Salvar relatório em html", "Arquivos HTML(*.html)|*.html"}},
      {reportsave::statisticsValues("", "", &lista, nullptr),
       {"Salvar estatísticas em txt", "Arquivos de texto (*.txt)|*.txt"},
       {"Salvar estatísticas em html", "Arquivos HTML (*.html)|*.html"}},
      {reportsave::agendaValues("", &lista),
       {"Salvar lista de compromissos em txt", "Arquivos de Texto(*.txt)|*.txt"},
       {"Salvar lista de compromissos em html", "Arquivos HTML(*.html)|*.html"}},
  };
  for (const Case& c : cases) {
    save(SaveFormat::Text, c.values, "a.txt");
    save(SaveFormat::Html, c.values, "a.html");
  }
  ASSERT_EQ(dialogs.requests().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const controls::FileDialogRequest& asked = dialogs.requests()[i];
    const Case& c = cases[i / 2];
    const char* const* expected = i % 2 ? c.html : c.text;
    EXPECT_EQ(asked.kind, controls::FileDialogRequest::Save);
    EXPECT_EQ(asked.title, expected[0]);
    EXPECT_EQ(asked.filter, expected[1]);
    EXPECT_EQ(asked.fileName, "") << "each save starts with no name";
    EXPECT_TRUE(asked.confirmOverwrite);
  }
  EXPECT_EQ(dialogo.fileName(), "");
}

TEST_F(ReportSaveTest, CancellingWritesNothingShowsNoBarAndAsksNothing) {
  bool barShown = false;
  QObject::connect(&barra, &QProgressBar::valueChanged, [&] { barShown = true; });
  dialogs.cancel();
  reportsave::saveList(SaveFormat::Text, reportsave::movementValues("M", "S", &lista), &janela,
                       dialogo, &barra, &exportador);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_TRUE(namesIn(dir.path()).isEmpty());
  EXPECT_TRUE(barra.isHidden());
  EXPECT_FALSE(barShown);
}

// The list written is the window's shown list; with none (or with no rows) the file holds the
// frame alone, and the question is still asked.
TEST_F(ReportSaveTest, OnlyAShownListWithRowsBecomesTheTable) {
  outra.setVisible(false);
  EXPECT_TRUE(
      save(SaveFormat::Text, reportsave::viewerValues("R", "T", "", "", &lista, &outra, nullptr))
          .contains("Ana & Bia"))
      << "the first shown list of the viewer";
  outra.setVisible(true);
  lista.setVisible(false);
  EXPECT_TRUE(
      save(SaveFormat::Text, reportsave::viewerValues("R", "T", "", "", &lista, &outra, nullptr))
          .contains("Outra lista"));

  const QByteArray hidden =
      save(SaveFormat::Text, reportsave::movementValues("Movimento", "Estat", &lista));
  EXPECT_EQ(hidden, crlf({"MOVIMENTO", "", kTagline, "", "", "Estatísticas", "", "Estat", "",
                          kGenerated, "", "Tesmarin Simples", "", kRights, kSite}));

  controls::ListView vazia(&janela);
  vazia.setColumns({"Data|1000"});
  EXPECT_EQ(save(SaveFormat::Html, reportsave::agendaValues("Topo", &vazia)).count("<table"), 0);
  EXPECT_EQ(boxes.count(), 4);
  EXPECT_EQ(boxes.last().title, "Visualizar");
}

// A save that cannot be written is reported as such, with no question, and an older file of
// that name keeps its content: the disk filling up in the middle of the table, or a folder
// that does not exist.
TEST_F(ReportSaveTest, AFailedSaveIsReportedAndKeepsTheOlderFile) {
  for (int i = 0; i < 3000; ++i) lista.addRow({QString::number(i), "Linha de relatório"});
  const QString older = dir.filePath("antigo.txt");
  writeFile(older, "o relatório de ontem");
  bool barWasShown = false;
  QObject::connect(&barra, &QProgressBar::valueChanged,
                   [&] { barWasShown = barWasShown || !barra.isHidden(); });
  {
    FileSizeLimit fullDisk(20000);
    save(SaveFormat::Text, reportsave::movementValues("Movimento", "", &lista), "antigo.txt");
  }
  EXPECT_TRUE(barWasShown);
  EXPECT_TRUE(barra.isHidden());
  EXPECT_EQ(contents(older), "o relatório de ontem");
  EXPECT_EQ(namesIn(dir.path()), QStringList{"antigo.txt"});

  const QString missing = dir.filePath("não existe/r.html");
  dialogs.choose(missing);
  reportsave::saveList(SaveFormat::Html, reportsave::movementValues("Movimento", "", &lista),
                       &janela, dialogo, &barra, &exportador);

  ASSERT_EQ(boxes.count(), 2);
  const msgbox::MessageBoxRequest& full = boxes.shown()[0];
  EXPECT_TRUE(
      full.prompt.startsWith("Ocorreu o seguinte erro ao tentar salvar o arquivo: "
                             "não foi possível gravar \"" +
                             older + "\" ("))
      << full.prompt.toStdString();
  EXPECT_EQ(full.style, msgbox::vbCritical);
  EXPECT_EQ(full.title, "Erro");
  EXPECT_EQ(boxes.last().prompt,
            "Ocorreu o seguinte erro ao tentar salvar o arquivo: não foi possível gravar \"" +
                missing + "\" (o arquivo ou a pasta não existe).");
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(dialogo.fileName(), "");
}

// Every data file the program knows is refused, with its ".anterior" copy and the engine's
// companion files of each, even after the network setting changed without a restart: the file
// open, every file opened earlier in the run, the local file and the file the setting names.
// All of them stay as they were.
TEST_F(ReportSaveTest, ASaveRefusesEveryDataFileTheProgramKnows) {
  const QString network = dir.filePath("rede.tesmobd");
  ASSERT_TRUE(QFile::copy(data.path(), network));
  const QList<QPair<QString, QByteArray>> before = dataFilesAndCopies(network);

  for (const KnownDataFileCase& known : kKnownDataFileCases) {
    const QString refused = enterKnownDataFileCase(known, network);
    QStringList targets;
    for (const QString& file : {refused, datafile::previousPath(refused)})
      for (const char* companion : {"", "-journal", "-wal", "-shm"}) targets << file + companion;
    for (const QString& target : targets) {
      boxes.clear();
      dialogs.choose(target);
      reportsave::saveList(SaveFormat::Text, reportsave::movementValues("Movimento", "", &lista),
                           &janela, dialogo, &barra, &exportador);
      ASSERT_EQ(boxes.count(), 1) << known.what << " " << target.toStdString();
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro ao tentar salvar o arquivo: o arquivo escolhido é o "
                "banco de dados do software.")
          << known.what << " " << target.toStdString();
    }
  }
  for (const auto& [file, bytes] : before) EXPECT_EQ(contents(file), bytes) << file.toStdString();
  EXPECT_EQ(namesIn(dir.path()), (QStringList{"rede.tesmobd", "rede.tesmobd.anterior"}));
  EXPECT_EQ(namesIn(data.folders().programFolder()),
            (QStringList{"dados.tesmobd", "dados.tesmobd.anterior"}));
}

// A save that is not a backup never replaces a file that holds books, wherever it lies and
// whatever its name: the data file seen through a view of its folder (an overlay mount, where
// its device and inode are not its own), a copy of the data file, a data file of the program
// that this run never opened. Each stays as it was. A file that holds no books is replaced as
// ever, even one as long as whole pages of the engine, and a backup may still replace an older
// copy of the books.
TEST_F(ReportSaveTest, ASaveNeverReplacesAFileThatHoldsBooks) {
  const QString refusal =
      "Ocorreu o seguinte erro ao tentar salvar o arquivo: o arquivo escolhido é o banco de "
      "dados do software.";
  const QString copy = dir.filePath("copia de sexta.tesmobd");
  ASSERT_TRUE(QFile::copy(data.path(), copy));
  const QString neverOpened = dir.filePath("outro.tesmobd");
  ASSERT_TRUE(datafile::create(neverOpened, config::databasePassword()));
  for (const QString& target : {copy, neverOpened}) {
    const QByteArray before = contents(target);
    boxes.clear();
    save(SaveFormat::Text, reportsave::agendaValues("Topo", &lista), QFileInfo(target).fileName());
    ASSERT_EQ(boxes.count(), 1) << target.toStdString();
    EXPECT_EQ(boxes.last().prompt, refusal) << target.toStdString();
    EXPECT_EQ(contents(target), before) << target.toStdString();
  }
  writeFile(dir.filePath("paginas.tesmobd"), QByteArray(4096, 'x'));
  boxes.clear();
  EXPECT_TRUE(save(SaveFormat::Text, reportsave::agendaValues("Topo", &lista), "paginas.tesmobd")
                  .contains("Ana & Bia"));
  EXPECT_NO_THROW(
      atomicfile::writeReplacing(copy, contents(data.path()), atomicfile::Kind::PrivateDocument));

  const QString folder = QFileInfo(data.path()).path();
  const QByteArray dataBefore = contents(data.path());
  for (const char* name : {"trabalho", "vazia", "vista"}) ASSERT_TRUE(QDir(dir.path()).mkdir(name));
  const ChildRun run = inChild([&] {
    if (!shownThroughAnOverlay(folder, dir.filePath("trabalho"), dir.filePath("vazia"),
                               dir.filePath("vista")))
      return QByteArray("sem montagem");
    atomicfile::writeReplacing(dir.filePath("vista/dados.tesmobd"), "o relatório");
    return QByteArray("gravado");
  });
  if (run.said != "sem montagem") {
    EXPECT_EQ(QString::fromUtf8(run.said), "o arquivo escolhido é o banco de dados do software.");
  }
  EXPECT_EQ(contents(data.path()), dataBefore);
}

// A file whose books cannot be told, because another copy of the program (a process of its
// own) holds it alone, is never replaced: the save says it could not check the file, and the
// file stays as it was.
TEST_F(ReportSaveTest, ASaveOntoAFileAnotherCopyHoldsIsRefused) {
  const QString held = dir.filePath("outra instalação.tesmobd");
  ASSERT_TRUE(datafile::create(held, config::databasePassword()));
  const QByteArray before = contents(held);
  ado::Connection holding;
  const AnotherProcess other([&] {
    holding.open(held, config::databasePassword());
    holding.execute("BEGIN EXCLUSIVE");
  });
  ASSERT_TRUE(other.started());

  save(SaveFormat::Text, reportsave::agendaValues("Topo", &lista), QFileInfo(held).fileName());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Ocorreu o seguinte erro ao tentar salvar o arquivo: não foi possível verificar \"" +
                held +
                "\" (outra cópia do programa está usando este arquivo; tente de novo em "
                "instantes).");
  EXPECT_EQ(contents(held), before);
  EXPECT_EQ(namesIn(dir.path()), QStringList{"outra instalação.tesmobd"});
}

TEST_F(ReportSaveTest, YesOpensTheSavedFileWithItsProgram) {
  boxes.answer(msgbox::vbYes);
  save(SaveFormat::Html, reportsave::agendaValues("Topo", &lista), "agenda.html");
  EXPECT_EQ(desktop.opened,
            QStringList{QUrl::fromLocalFile(dir.filePath("agenda.html")).toString()});
}

// An address in the settings that is no web page is written, but never as a link.
TEST_F(ReportSaveTest, OnlyAWebAddressBecomesALink) {
  config::save(config::SiteAddress, "javascript:alert(1)");
  const QByteArray page = save(SaveFormat::Html, reportsave::agendaValues("Topo", &lista));
  EXPECT_TRUE(page.contains("\r\n<p>javascript:alert(1)</p><br>\r\n"));
  EXPECT_FALSE(page.contains("href"));
}

}  // namespace
