// The list exporter and the file a save writes through.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/core/ModfuncBasicas.h"
#include "app/core/c_relatorios.h"
#include "app/core/outputfile.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "tests/support/folders.h"
#include "tests/support/printers.h"
#include "tests/support/recordingshell.h"

namespace {

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

// The lines as the file must hold them, each ended with CR LF.
QByteArray crlf(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  return bytes;
}

// A list with the given columns ("header|width") and rows.
void fill(controls::ListView& list, const QStringList& columns, const QList<QStringList>& rows) {
  list.setColumns(columns);
  for (const QStringList& row : rows) list.addRow(row);
}

class ExporterTest : public ::testing::Test {
 protected:
  enum class Format { Text, TextWithoutHeading, Html };

  // What one export writes into a file of its own, and what it returned.
  QByteArray exported(Format format, const controls::ListView& list, bool* result = nullptr) {
    const QString path = dir.filePath(QStringLiteral("saida%1").arg(++files));
    OutputFile out(path);
    const bool written =
        format == Format::Html
            ? exportador.Exportar_listaparaHTML(out, list, path, QString(), QString())
            : exportador.Exportar_listaparaTXT(out, path, list, format == Format::Text);
    if (result) *result = written;
    out.close();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  TempProgramFolders folders;  // a save looks up the data file in use in the settings
  QTemporaryDir dir;
  int files = 0;
  c_relatorios exportador;
  controls::ListView list;
};

// Widths come from the headers and the longest texts: a first-column text of 40 characters is
// cut to 35 and fixes that column at 35; a column whose texts are shorter than its header is
// as wide as the header; the hidden ID column is written too; every line ends with two blanks.
TEST_F(ExporterTest, TextTableAlignsEveryColumnWithTwoBlanksAfterEachCell) {
  const QString forty = QStringLiteral("1234567890123456789012345678901234567890");
  fill(list, {"ID|0", "Descrição|2000", "Valor|1000|right"},
       {{"1", "Luz", "80,00"}, {"2", "", "1.234,56"}, {forty, "Água"}});
  bool result = false;
  EXPECT_EQ(exported(Format::Text, list, &result),
            crlf({"ID" + sp(33) + "  Descrição  Valor   " + sp(2),
                  QString(35, '*') + "  *********  ********  ",
                  "1" + sp(34) + "  Luz" + sp(6) + "  80,00" + sp(3) + sp(2),
                  "2" + sp(34) + "  " + sp(9) + "  1.234,56  ",
                  forty.left(35) + "  Água" + sp(5) + "  " + sp(8) + "  "}));
  EXPECT_TRUE(result);

  EXPECT_EQ(exported(Format::TextWithoutHeading, list),
            crlf({"1" + sp(34) + "  Luz" + sp(6) + "  80,00" + sp(3) + sp(2),
                  "2" + sp(34) + "  " + sp(9) + "  1.234,56  ",
                  forty.left(35) + "  Água" + sp(5) + "  " + sp(8) + "  "}));
}

TEST_F(ExporterTest, TextTableEdgeCases) {
  struct Case {
    const char* what;
    QStringList columns;
    QList<QStringList> rows;
    QStringList lines;
    qint16 cap = 9999;
    QString underline = QStringLiteral("*");
  };
  const Case cases[] = {
      {"an empty header over empty cells has width 0",
       {"A|500", "|500"},
       {{"x", ""}},
       {"A    ", "*  *  ", "x    "}},
      {"one column", {"Nome|900"}, {{"Ana"}, {"Bia"}}, {"Nome  ", "****  ", "Ana   ", "Bia   "}},
      {"a text as long as the sub-item cap fixes and cuts its column; another underline",
       {"N|300", "Obs|900"},
       {{"a", "abcdef"}, {"b", "ab"}},
       {"N  Obs   ", "=  ====  ", "a  abcd  ", "b  ab    "},
       4,
       "=-"},
      {"an empty underline value underlines with blanks",
       {"N|300"},
       {{"a"}},
       {"N  ", "   ", "a  "},
       9999,
       ""},
      {"a character outside the Basic Multilingual Plane counts as one, in widths, cuts and "
       "the underline, and is never cut in half",
       {"Nome|900", "Obs|900"},
       {{"Café ☕🙂", "🙂🙂🙂🙂🙂"}, {"x", "ab"}},
       {"Nome     Obs   ", "🙂🙂🙂🙂🙂🙂🙂  🙂🙂🙂🙂  ", "Café ☕🙂  🙂🙂🙂🙂  ",
        "x        ab    "},
       4,
       "🙂-"},
      {"the first column's cap of 35 counts characters too",
       {"N|300"},
       {{QString("🙂").repeated(36)}},
       {"N" + sp(34) + "  ", QString(35, '*') + "  ", QString("🙂").repeated(35) + "  "}},
  };
  for (const Case& c : cases) {
    controls::ListView one;
    fill(one, c.columns, c.rows);
    c_relatorios own;
    own.Max_LetraForFields(c.cap);
    own.mLetraTXT(c.underline);
    const QString path = dir.filePath(QString::fromUtf8(c.what));
    OutputFile out(path);
    own.Exportar_listaparaTXT(out, path, one, true);
    out.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(file.readAll(), crlf(c.lines)) << c.what;
  }
}

TEST_F(ExporterTest, AListWithoutRowsWritesNothingInEitherFormat) {
  fill(list, {"ID|0", "Nome|900"}, {});
  bool result = true;
  EXPECT_EQ(exported(Format::Text, list, &result), QByteArray());
  EXPECT_FALSE(result);
  result = true;
  EXPECT_EQ(exported(Format::Html, list, &result), QByteArray());
  EXPECT_FALSE(result);
}

// Every column is written, texts are never cut, and every header and cell text is escaped so
// that nothing a user typed becomes markup.
TEST_F(ExporterTest, HtmlTableWritesEveryCellEscaped) {
  fill(list, {"ID|0", "Nome & cia|900", "Obs|900"},
       {{"7", "<b>X & Y</b>", ""},
        {"8", "Maria \"Preta\"", "1234567890123456789012345678901234567890"}});
  bool result = false;
  EXPECT_EQ(exported(Format::Html, list, &result),
            crlf({"<table border='2' align='center'>", "", "<tr>",
                  "<TH nowrap bgcolor='#FFFFCC'>ID</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>Nome &amp; cia</th>",
                  "<TH nowrap bgcolor='#FFFFCC'>Obs</th>", "</tr>",
                  "<tr>", "<td nowrap>7&nbsp;</td>",
                  "<td nowrap>&lt;b&gt;X &amp; Y&lt;/b&gt;&nbsp;</td>",
                  "<td nowrap>&nbsp;</td>", "</tr>",
                  "<tr>", "<td nowrap>8&nbsp;</td>",
                  "<td nowrap>Maria &quot;Preta&quot;&nbsp;</td>",
                  "<td nowrap>1234567890123456789012345678901234567890&nbsp;</td>", "</tr>",
                  "</table>"}));
  EXPECT_TRUE(result);
}

// A line break (also the line and paragraph separators, as pasted from a word processor) or a
// tab in a cell is written as one blank and any other control character (C0, DEL, C1) as
// U+FFFD: each row stays one line of the text file, also to a reader that knows Unicode, and the
// HTML stays valid.
TEST_F(ExporterTest, ControlCharactersInACellKeepItsRowOnOneLine) {
  const QString odd =
      QStringLiteral("a\tb") + QChar(0x01) + "c" + QChar(0x7F) + "d" + QChar(0x85);
  fill(list, {"Nome|900", "Obs\n2|900"},
       {{"Ana\r\nMaria", odd},
        {QStringLiteral("Bia\u2029"), QStringLiteral("x\ny\rz\u2028w")}});
  const QString shown = QStringLiteral("a b\uFFFDc\uFFFDd\uFFFD");
  EXPECT_EQ(QString::fromUtf8(exported(Format::Text, list)),
            QString::fromUtf8(crlf({"Nome" + sp(5) + "  Obs 2" + sp(3) + "  ",
                                    "*********  ********  ", "Ana Maria  " + shown + "  ",
                                    "Bia " + sp(5) + "  x y z w" + sp(1) + "  "})));
  EXPECT_EQ(QString::fromUtf8(exported(Format::Html, list)),
            QString::fromUtf8(crlf({"<table border='2' align='center'>", "", "<tr>",
                                    "<TH nowrap bgcolor='#FFFFCC'>Nome</th>",
                                    "<TH nowrap bgcolor='#FFFFCC'>Obs 2</th>", "</tr>", "<tr>",
                                    "<td nowrap>Ana Maria&nbsp;</td>",
                                    "<td nowrap>" + shown + "&nbsp;</td>", "</tr>", "<tr>",
                                    "<td nowrap>Bia &nbsp;</td>", "<td nowrap>x y z w&nbsp;</td>",
                                    "</tr>", "</table>"})));
}

// The attached bar shows the share of rows written, row by row, and is left at the end where
// each format leaves it; anything that is not a progress bar detaches the bar.
TEST_F(ExporterTest, TheAttachedProgressBarFollowsTheRows) {
  fill(list, {"N|300"}, {{"a"}, {"b"}, {"c"}, {"d"}});
  controls::ProgressBar bar;
  QList<int> values;
  QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) { values << value; });
  exportador.Progresbar(&bar);

  exported(Format::Text, list);
  EXPECT_EQ(values, (QList<int>{25, 50, 75, 100, 0}));
  values.clear();
  exported(Format::Html, list);
  EXPECT_EQ(values, (QList<int>{25, 50, 75, 100, 1}));

  QLabel notABar;
  exportador.Progresbar(&notABar);
  values.clear();
  exported(Format::Text, list);
  EXPECT_TRUE(values.isEmpty());
}

class OutputFileTest : public ::testing::Test {
 protected:
  TempProgramFolders folders;  // a save looks up the data file in use in the settings
  QTemporaryDir dir;
};

TEST_F(OutputFileTest, EndsEveryLineWithCrLfInUtf8AndMarksHtmlFiles) {
  const QString text = dir.filePath("texto.txt");
  const QString html = dir.filePath("pagina.html");
  {
    OutputFile out(text);
    out.printLine(QStringLiteral("Relatório de ção"));
    out.printLine();
    out.printLine(QStringLiteral("duas\r\nlinhas\nmais\rum"));
    out.close();
    OutputFile page(html, OutputFile::Start::ByteOrderMark);
    page.printLine(QStringLiteral("<p>é</p>"));
    page.close();
  }
  QFile a(text), b(html);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("Relat\xC3\xB3rio de \xC3\xA7\xC3\xA3o\r\n\r\n"
                                    "duas\r\nlinhas\r\nmais\r\num\r\n"));
  EXPECT_EQ(b.readAll(), QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>\r\n"));
}

TEST_F(OutputFileTest, AFileNeverClosedLeavesAnOlderOneAsItWas) {
  const QString path = dir.filePath("antigo.txt");
  {
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("ontem");
  }
  {
    OutputFile out(path);
    out.printLine(QStringLiteral("hoje"));
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "ontem");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"antigo.txt"});
}

TEST(AbrirArquivo, OpensTheSavedFileWithTheDesktopsProgram) {
  RecordingShell desktop;
  QTemporaryDir dir;
  const QString path = dir.filePath("relatório.html");
  QFile(path).open(QIODevice::WriteOnly);
  ModfuncBasicas::abrirarquivo(path, nullptr);
  EXPECT_EQ(desktop.opened, QStringList{QUrl::fromLocalFile(path).toString()});
  desktop.accept = false;
  ModfuncBasicas::abrirarquivo(path, nullptr);  // a refusal shows nothing and throws nothing
  EXPECT_EQ(desktop.opened.size(), 2);
}

}  // namespace
