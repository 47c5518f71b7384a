// The printer service of the direct prints.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

#include "platform/printer.h"
#include "platform/report/textmetrics.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"
#include "tests/support/recordingprinter.h"

namespace {

// Lines end or stay open as asked, a line break in a text starts a new line, and the position
// follows what was printed.
TEST(PrinterService, PrintsLinesAndKeepsTheCurrentPosition) {
  RecordingPrinter recording;
  printer::Printer p;
  EXPECT_EQ(p.fontSize(), 10);
  p.print("LISTA");
  p.print();
  p.printInline("Data: ");
  EXPECT_DOUBLE_EQ(p.currentX(), p.textWidth("Data: "));
  p.print("07/05/2024");
  EXPECT_EQ(p.currentX(), 0);
  p.print("duas\r\nlinhas");
  p.setCurrentX(0);
  while (p.scaleWidth() >= p.currentX() + p.textWidth("-")) p.printInline("-");
  p.print();
  p.endDoc();

  const int dashes = static_cast<int>(recording.lines()[5].size());
  EXPECT_EQ(recording.lines(), (QStringList{"LISTA", "", "Data: 07/05/2024", "duas", "linhas",
                                            QString(dashes, '-')}));
  EXPECT_LE(dashes * p.textWidth("-"), 10800);
  EXPECT_GT((dashes + 1) * p.textWidth("-"), 10800) << "as many dashes as fit, no more";
  const double line = report::lineHeight(p.font());
  EXPECT_DOUBLE_EQ(recording.texts[0].y, 0);
  EXPECT_DOUBLE_EQ(recording.texts[1].y, line);
  EXPECT_DOUBLE_EQ(recording.texts[3].x, p.textWidth("Data: "));
  EXPECT_EQ(recording.begun, 1);
  EXPECT_EQ(recording.sent, 1);
  EXPECT_EQ(recording.discarded, 0);
}

// A line wider than the printable width from where it starts goes on, on the next lines: cut
// at a blank, a word wider than the page between its letters, every character on the paper.
// A line that fits stays as it is. A rule of dashes or underscores stays on its line, cut to
// as many of its characters as fit the rest of it.
TEST(PrinterService, ALineWiderThanThePageGoesOnOnTheNextLines) {
  const QString title =
      "Reunião trimestral de planejamento com os fornecedores de materiais de construção e os "
      "representantes comerciais das regiões Norte e Nordeste";
  const QString word = QString(120, 'W');
  // A word that fits a line of its own, not the rest of one that holds "Local: ".
  const QString narrow = QString(static_cast<int>(10700 / printer::Printer().textWidth("i")), 'i');
  const struct {
    const char* what;
    QString before;  // printed first, on the same line
    QString text;
    int lines;  // how many lines the text takes; 0: more than one
  } cases[] = {
      {"fits", "", "Data: 07/05/2024", 1},
      {"fits after what is on the line", "Data: ", "07/05/2024", 1},
      {"a long title", "", "Título do compromisso: " + title, 0},
      {"a long title after what is on the line", "Título do compromisso: ", title, 0},
      {"a word wider than the page", "", word, 0},
      {"a word that does not fit the rest of the line", "Local: ", narrow, 2},
      {"a rule that fits", "", QString(100, '-'), 1},
      {"a rule wider than the page", "", QString(300, '-'), 1},
      {"a rule wider than the rest of the line", "Local: ", QString(200, '_'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPrinter recording;
    printer::Printer p;
    p.printInline(c.before);
    p.print(c.text);
    p.print("fim");
    p.endDoc();
    const QStringList lines = recording.lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), "fim");
    const QStringList printed = lines.mid(0, lines.size() - 1);
    if (c.lines > 0) {
      EXPECT_EQ(printed.size(), c.lines);
    } else {
      EXPECT_GT(printed.size(), 1);
    }
    for (const RecordingPrinter::Text& text : recording.texts)
      EXPECT_LE(text.x + p.textWidth(text.text), 10800) << text.text.toStdString();
    const bool rule = c.text.count('-') + c.text.count('_') == c.text.size();
    if (rule) {
      const RecordingPrinter::Text& drawn = recording.texts[1];  // after `before`, maybe empty
      EXPECT_TRUE(c.text.startsWith(drawn.text));
      if (drawn.text.size() < c.text.size()) {
        EXPECT_GT(drawn.x + p.textWidth(c.text.left(drawn.text.size() + 1)), 10800)
            << "as many as fit, no fewer";
      }
      continue;
    }
    QString all = c.before + c.text;
    EXPECT_EQ(printed.join("").remove(' '), all.remove(' '));
    if (printed.size() == 1) {
      EXPECT_EQ(printed[0], c.before + c.text) << "a line that fits is left as it is";
    }
    for (const RecordingPrinter::Text& text : recording.texts)
      EXPECT_FALSE(text.text.startsWith(' ') && text.x == 0) << text.text.toStdString();
    if (!c.text.contains(title)) continue;
    for (const QString& whole : title.split(' '))
      EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString& line) {
        return line.split(' ').contains(whole);
      })) << whole.toStdString();
  }
}

// A row pasted from a spreadsheet keeps the tabs between its cells. A tab prints as one blank,
// measured as it is drawn, so the line breaks where it fits and every word reaches the paper;
// so does the string terminator (U+009C), at which the toolkit stops measuring a text but not
// drawing it.
TEST(PrinterService, ATabOrAStringTerminatorPrintsAsOneBlank) {
  QStringList words;
  for (int i = 1; i <= 40; ++i) words << QString("célula%1").arg(i);
  for (const QChar separator : {QChar('\t'), QChar(0x9C)}) {
    SCOPED_TRACE(int{separator.unicode()});
    RecordingPrinter recording;
    printer::Printer p;
    EXPECT_DOUBLE_EQ(p.textWidth(QString("a%1b").arg(separator)), p.textWidth("a b"));
    p.printInline("Título do compromisso: ");
    p.print(words.join(separator));
    p.endDoc();
    const QStringList lines = recording.lines();
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(' '), "Título do compromisso: " + words.join(' '));
    for (const RecordingPrinter::Text& text : recording.texts) {
      EXPECT_FALSE(text.text.contains(separator)) << text.text.toStdString();
      EXPECT_LE(text.x + p.textWidth(text.text), 10800) << text.text.toStdString();
    }
  }
}

TEST(PrinterService, StartsANewPageBeforeALineWouldPassTheBottom) {
  RecordingPrinter recording(QSizeF(5000, 1000));
  printer::Printer p;
  const double line = report::lineHeight(p.font());
  const int perPage = static_cast<int>(1000 / line);
  for (int i = 1; i <= 2 * perPage + 1; ++i) p.print(QString::number(i));
  p.endDoc();
  ASSERT_EQ(recording.texts.size(), 2 * perPage + 1);
  EXPECT_EQ(recording.pages(), 3);
  for (const RecordingPrinter::Text& text : recording.texts) {
    EXPECT_LE(text.y + line, 1000) << text.text.toStdString();
    EXPECT_EQ(text.page, (text.text.toInt() - 1) / perPage + 1) << text.text.toStdString();
  }
  EXPECT_EQ(recording.texts[perPage].y, 0) << "the next page starts at its top";
}

TEST(PrinterService, FontSizeChangesTheLineHeightAndTheWidths) {
  RecordingPrinter recording;
  printer::Printer p;
  const double small = p.textWidth("Estatísticas");
  p.setFontSize(14);
  p.print("Estatísticas");
  p.setFontSize(12);
  p.print("fim");
  p.endDoc();
  EXPECT_NEAR(p.textWidth("Estatísticas") / small, 1.2, 0.05);
  EXPECT_EQ(recording.texts[0].fontSize, 14);
  EXPECT_EQ(recording.texts[1].fontSize, 12);
  EXPECT_NEAR(recording.texts[1].y, report::lineHeight(QFont("Arial", 14)), 1);
}

// Without a printer the first text fails and nothing is sent; a document left unfinished by a
// failure is discarded, never half printed; a printer that refuses the document is an error.
TEST(PrinterService, FailuresNeverSendAHalfDocument) {
  RecordingPrinter recording;
  recording.noPrinter = true;
  {
    printer::Printer p;
    EXPECT_THROW(p.print("LISTA"), printer::Error);
  }
  EXPECT_EQ(recording.sent + recording.discarded, 0);

  recording.noPrinter = false;
  {
    printer::Printer p;
    p.print("LISTA");
  }
  EXPECT_EQ(recording.sent, 0);
  EXPECT_EQ(recording.discarded, 1);

  recording.refuseEnd = true;
  printer::Printer p;
  p.print("LISTA");
  EXPECT_THROW(p.endDoc(), printer::Error);
  printer::Printer empty;
  EXPECT_NO_THROW(empty.endDoc()) << "nothing printed, nothing sent";
}

TEST(PrinterService, PrintsIntoAPdfFileInPlaceOfAPrinter) {
  QTemporaryDir dir;
  const QString path = dir.filePath("lista.pdf");
  const printer::OutputFactory previous = printer::outputFactory();
  printer::setOutputFactory([&] { return printer::pdfOutput(path); });
  {
    printer::Printer p;
    EXPECT_GT(p.scaleWidth(), 10000);  // A4 less 1 cm on each side: 10772 twips
    p.print("LISTA DE COMPROMISSO");
    p.endDoc();
  }
  printer::setOutputFactory(previous);
  EXPECT_TRUE(contents(path).startsWith("%PDF"));
}

}  // namespace
