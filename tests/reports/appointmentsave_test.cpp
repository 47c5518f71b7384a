// The agenda and the appointments report view saved as text and HTML files: the whole file of
// each, from the list and the caption as shown.
#include <QMenu>
#include <QTemporaryDir>

#include "app/core/config.h"
#include "app/registers/frmcompromisso.h"
#include "app/reports/appointmentreports.h"
#include "app/reports/frmretcompromisso.h"
#include "tests/registers/agendafixture.h"
#include "tests/support/files.h"
#include "tests/support/recordingshell.h"

namespace {

const QString kSite = "https://exemplo.com.br/agenda";


// A file's lines (split at CR LF, so a byte-order mark and a lone LF show too), for a
// readable difference.
QStringList linesOf(const QByteArray& bytes) {
  return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

// One line of the text table: each cell padded to its column's width, then two blanks.
QString textRow(const QStringList& cells) {
  static const int widths[] = {10, 5, 21, 20, 7};
  QString line;
  for (int i = 0; i < cells.size(); ++i) line += cells[i].leftJustified(widths[i]) + "  ";
  return line;
}

QStringList htmlRow(const QStringList& cells, const QString& open, const QString& close) {
  QStringList lines{"<tr>"};
  for (const QString& cell : cells) lines << open + cell + close;
  return lines << "</tr>";
}

class AppointmentSaveTest : public AgendaTest {
 protected:
  void SetUp() override {
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9)));
    config::save(config::SiteAddress, kSite);
    compromisso("2024/05/10", "<b>Café & Chá</b>", "09:00", "Sala 1");
    compromisso("", "Sem data");
  }

  // Saves through `command`, choosing `name`; returns the file's bytes.
  QByteArray save(const std::function<void()>& command, const QString& name) {
    dialogs.choose(dir.filePath(name));
    command();
    return contents(dir.filePath(name));
  }

  // The whole text and HTML files for the fixture's list under `caption` (its lines).
  static QByteArray textFile(const QStringList& caption) {
    return crlf(
        QStringList{"LISTA DE COMPROMISSO", ""} + caption +
        QStringList{
            "",
            textRow({"Data", "Hora", "Título do compromisso", "Local do compromisso", "Estatus"}),
            textRow({"**********", "*****", QString(21, '*'), QString(20, '*'), "*******"}),
            textRow({"10/05/2024", "09:00", "<b>Café & Chá</b>", "Sala 1", "3 dias"}),
            textRow({"", "", "Sem data", "", ""}), "",
            "Gerado terça-feira, 7 de maio de 2024 às 14:05:09", "", "VELMORANTE", "",
            "Tesmarin Simples - todos os direitos reservados.", kSite});
  }
  static QByteArray htmlFile(const QStringList& caption) {
    QStringList lines = {"<html>",
                         "<head>",
                         "<title>LISTA DE COMPROMISSO</title>",
                         "<p><font face='Arial'>",
                         "<center><b>LISTA DE COMPROMISSO</b>",
                         "<hr>"};
    lines += caption;
    lines += QStringList{"<br>", "</center></font></p>", "<table border='2' align='center'>", ""};
    lines += htmlRow({"Data", "Hora", "Título do compromisso", "Local do compromisso", "Estatus"},
                     "<TH nowrap bgcolor='#FFFFCC'>", "</th>");
    lines +=
        htmlRow({"10/05/2024", "09:00", "&lt;b&gt;Café &amp; Chá&lt;/b&gt;", "Sala 1", "3 dias"},
                "<td nowrap>", "&nbsp;</td>");
    lines += htmlRow({"", "", "Sem data", "", ""}, "<td nowrap>", "&nbsp;</td>");
    lines += QStringList{"</table>",
                         "<p><font face='Arial'><center>",
                         "Gerado terça-feira, 7 de maio de 2024 às 14:05:09<br>",
                         "<br>",
                         "<b>VELMORANTE</b><br>",
                         "<br>",
                         "Tesmarin Simples - todos os direitos reservados.<br>",
                         "<p><a href=\"" + kSite + "\">" + kSite + "</a></p><br>",
                         "</center></font></p>"};
    return crlf(lines, "\xEF\xBB\xBF");
  }
  // Each save asked for its file in its format's dialog, then asked to open the file.
  void expectDialogs(const QList<bool>& textFirst) {
    ASSERT_EQ(dialogs.requests().size(), size_t(textFirst.size()));
    for (int i = 0; i < textFirst.size(); ++i) {
      const controls::FileDialogRequest& request = dialogs.requests()[size_t(i)];
      EXPECT_EQ(request.title, textFirst[i] ? "Salvar lista de compromissos em txt"
                                            : "Salvar lista de compromissos em html");
      EXPECT_EQ(request.filter,
                textFirst[i] ? "Arquivos de Texto(*.txt)|*.txt" : "Arquivos HTML(*.html)|*.html");
    }
    ASSERT_EQ(boxes.count(), textFirst.size());
    EXPECT_EQ(boxes.last().title, "Visualizar");
  }

  QTemporaryDir dir;
  RecordingShell desktop;
};

// Through its toolbar and through its list's popup menu.
TEST_F(AppointmentSaveTest, TheAgendaSavesItsListUnderItsCaption) {
  openAgenda();
  frmcompromisso& w = *forms::loadedInstance<frmcompromisso>();
  const QStringList caption{"Exibindo todos os compromissos"};
  EXPECT_EQ(linesOf(save([&] { clicarBotao(w, "txt"); }, "a.txt")), linesOf(textFile(caption)));
  EXPECT_EQ(linesOf(save([&] { control<QAction>(w, "mnutxt")->trigger(); }, "b.txt")),
            linesOf(textFile(caption)));
  EXPECT_EQ(linesOf(save([&] { clicarBotao(w, "html"); }, "a.html")), linesOf(htmlFile(caption)));
  EXPECT_EQ(linesOf(save([&] { control<QAction>(w, "mnuhtml")->trigger(); }, "b.html")),
            linesOf(htmlFile(caption)));
  expectDialogs({true, true, false, false});
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// The view's caption holds two lines, and so do the files.
TEST_F(AppointmentSaveTest, TheReportViewSavesItsListUnderItsTwoLineCaption) {
  appointmentreports::showAll();
  frmretcompromisso& w = *forms::loadedInstance<frmretcompromisso>();
  EXPECT_EQ(linesOf(save([&] { clicarBotao(w, "txt"); }, "geral.txt")),
            linesOf(textFile({"Mostrando todos os compromissos ", "Total de compromissos: 2"})));
  EXPECT_EQ(linesOf(save([&] { clicarBotao(w, "html"); }, "geral.html")),
            linesOf(htmlFile({"Mostrando todos os compromissos ", "Total de compromissos: 2"})));
  expectDialogs({true, false});
}

}  // namespace
