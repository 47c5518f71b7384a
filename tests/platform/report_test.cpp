// The report engine: pages laid out from a definition, the preview's print command, and the
// pages painted into a PDF file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/atomicfile.h"
#include "platform/controls/commondialog.h"
#include "platform/report/engine.h"
#include "platform/report/previewwindow.h"
#include "platform/report/textmetrics.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"
#include "tests/support/recordingpreview.h"
#include "tests/support/toolkitdialogs.h"

namespace {

using report::Definition;
using report::Document;
using report::Field;
using report::TextBox;

QFont arial(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  return font;
}

Field field(const QString& name, int left, int top, int width, int height,
            const QString& text = QString()) {
  Field f;
  f.name = name;
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.text = text;
  f.font = arial(10);
  return f;
}

// A report of `rows` rows, 600 twips each, on A4 with 2 cm margins: a 1000-twip header
// ("Título" and a page formula), a detail line of two bound fields, a 500-twip closing
// section and a 400-twip footer.
Definition definition(int rows) {
  Definition d;
  d.page = report::a4(QPageLayout::Portrait, 2, 2, 2, 2);
  d.title = QStringLiteral("Relatório");
  d.pageHeader.height = 1000;
  d.pageHeader.fields << field("titulo", 0, 0, 5000, 400, "Título")
                      << field("pagina", 5000, 0, 3000, 400, "=Folha [Pagina]/[Paginas]");
  d.detail.height = 600;
  Field a = field("a", 0, 0, 2000, 600);
  a.dataField = "0";
  Field b = field("b", 2100, 0, 2000, 600);
  b.dataField = "1";
  d.detail.fields << a << b;
  d.reportFooter.height = 500;
  d.reportFooter.fields << field("fim", 0, 0, 5000, 500, "Total de linhas");
  d.pageFooter.height = 400;
  d.pageFooter.fields << field("rodape", 0, 0, 5000, 400, "=Página atual: [Pagina] de [Paginas]");
  d.pageFooter.lines << report::Line{QLine(0, 0, 9000, 0)};
  d.rowCount = rows;
  d.value = [](const QString& dataField, int row) {
    return dataField == "0" ? QString::number(row) : QStringLiteral("linha %1").arg(row);
  };
  return d;
}

// The report of definition(), its detail fields bordered cells of one table row that wrap
// and grow together, 120 twips of padding and border in all.
Definition borderedRows(int rows) {
  Definition d = definition(rows);
  d.detail.canGrow = true;
  d.detail.growTogether = true;
  for (Field& f : d.detail.fields) {
    f.wrap = true;
    f.padding = 45;
    f.borderWidth = 15;
  }
  return d;
}

QStringList texts(const QList<const TextBox*>& boxes) {
  QStringList result;
  for (const TextBox* box : boxes) result << box->text;
  return result;
}

// The number of pages in a PDF file as Qt writes it.
int pdfPages(const QString& path) {
  return static_cast<int>(QString::fromLatin1(contents(path))
                              .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// An error as the report's error handler receives it: its code and its description.
QString failure(const report::Error& error) {
  return QString::number(error.code()) + ' ' + error.description();
}

// Whether a file is a whole PDF file as Qt writes it, from its start to its end marker.
bool wholePdf(const QByteArray& bytes) {
  return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

// A4 with 2 cm margins: 16838 twips of paper, 1134 of margin at top and bottom. Below the
// header and above the footer 13170 twips are left: 21 lines of 600.
TEST(ReportLayout, PagesCarryTheHeaderAndFooterAndTheRowsInOrder) {
  const Document document = report::layOut(definition(50));
  ASSERT_EQ(document.pages.size(), 3);
  EXPECT_EQ(document.title, "Relatório");

  QStringList rows;
  for (int p = 0; p < 3; ++p) {
    const report::Page& page = document.pages[p];
    const QString n = QString::number(p + 1);
    ASSERT_EQ(page.named("titulo").size(), 1);
    EXPECT_EQ(page.named("titulo")[0]->rect, QRect(1134, 1134, 5000, 400));
    EXPECT_EQ(texts(page.named("pagina")), QStringList{"Folha " + n + "/3"});
    ASSERT_EQ(page.named("rodape").size(), 1);
    EXPECT_EQ(page.named("rodape")[0]->text, "Página atual: " + n + " de 3");
    EXPECT_EQ(page.named("rodape")[0]->rect.top(), 16838 - 1134 - 400);
    ASSERT_EQ(page.lines.size(), 1);
    EXPECT_EQ(page.lines[0].line, QLine(1134, 16838 - 1134 - 400, 10134, 16838 - 1134 - 400));

    const QList<const TextBox*> a = page.named("a");
    const QList<const TextBox*> b = page.named("b");
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i]->rect, QRect(1134, 1134 + 1000 + 600 * i, 2000, 600));
      EXPECT_EQ(b[i]->rect.top(), a[i]->rect.top());
      EXPECT_EQ(b[i]->text, "linha " + a[i]->text);
      rows << a[i]->text;
    }
    EXPECT_EQ(a.size(), p < 2 ? 21 : 8);
  }
  QStringList expected;
  for (int i = 1; i <= 50; ++i) expected << QString::number(i);
  EXPECT_EQ(rows, expected);

  EXPECT_TRUE(document.pages[0].named("fim").isEmpty());
  ASSERT_EQ(document.pages[2].named("fim").size(), 1);
  EXPECT_EQ(document.pages[2].named("fim")[0]->rect.top(), 1134 + 1000 + 8 * 600);
}

TEST(ReportLayout, AClosingSectionThatDoesNotFitGoesOnANewPage) {
  Definition d = definition(21);
  d.reportFooter.height = 700;
  const Document document = report::layOut(d);
  ASSERT_EQ(document.pages.size(), 2);
  EXPECT_EQ(document.pages[1].named("a").size(), 0);
  ASSERT_EQ(document.pages[1].named("fim").size(), 1);
  EXPECT_EQ(document.pages[1].named("fim")[0]->rect.top(), 1134 + 1000);
  EXPECT_EQ(texts(document.pages[1].named("titulo")), QStringList{"Título"});
  EXPECT_EQ(texts(document.pages[1].named("rodape")), QStringList{"Página atual: 2 de 2"});
}

// A text too long for its field wraps: the field grows by whole lines, the section with it,
// and what lies below the field moves down as far; a section that cannot grow keeps its size.
TEST(ReportLayout, AWrappingFieldGrowsItsSectionAndPushesWhatIsBelow) {
  Definition d = definition(2);
  d.detail.canGrow = true;
  d.detail.fields[1].wrap = true;
  d.detail.fields << field("abaixo", 0, 600, 2000, 300, "nota");
  d.detail.height = 900;
  d.value = [](const QString& dataField, int row) {
    if (dataField == "0") return QString::number(row);
    return row == 1 ? QStringLiteral("curto")
                    : QStringLiteral("um texto bem mais longo que a largura do campo, em várias "
                                     "linhas, sem perder nenhuma palavra");
  };
  const Document document = report::layOut(d);
  const report::Page& page = document.pages[0];
  const QList<const TextBox*> b = page.named("b");
  const QList<const TextBox*> below = page.named("abaixo");
  ASSERT_EQ(b.size(), 2);
  EXPECT_EQ(b[0]->rect.height(), 600);
  const int line = static_cast<int>(std::ceil(report::lineHeight(arial(10))));
  EXPECT_GE(b[1]->rect.height(), 3 * line) << "grown to hold every line";
  EXPECT_TRUE(b[1]->wrap);
  EXPECT_EQ(below[0]->rect.top(), b[0]->rect.top() + 600);
  EXPECT_EQ(below[1]->rect.top(), b[1]->rect.bottom() + 1) << "pushed down as far as it grew";
  EXPECT_EQ(page.named("fim")[0]->rect.top(), below[1]->rect.bottom() + 1);

  EXPECT_EQ(page.named("a")[1]->rect.height(), 600) << "the field beside it keeps its size";
  d.detail.growTogether = true;
  EXPECT_EQ(report::layOut(d).pages[0].named("a")[1]->rect.height(), b[1]->rect.height())
      << "unless the fields of a line grow together";

  d.detail.canGrow = false;
  EXPECT_EQ(report::layOut(d).pages[0].named("b")[1]->rect.height(), 600);
}

// A wrapping field breaks its text between words, dropping the blanks at the break, and an
// e-mail or web address also after its separators; a phone number written with one inner
// blank and an amount with its D/C mark stay together, any other numbers apart are words of
// their own. Its text is always drawn at the field's size: a part too wide for the field on a
// line of its own is split between its letters.
TEST(ReportLayout, AWrappingFieldBreaksBetweenWordsAndWithinAddresses) {
  const QString longText =
      "um texto bem mais longo que a largura do campo, em várias linhas, sem perder nenhuma "
      "palavra";
  const QString email = "contato.comercial@fornecedorinternacional.com.br";
  const QString site = "https://www.fornecedorinternacional.com.br/contato";
  const auto wide = [](const char* text) {
    return static_cast<int>(std::ceil(report::textWidth(arial(10), text)));
  };
  const struct {
    const char* what;
    QString text;
    int width;
    QStringList lines;  // empty: more than one line, whatever they hold
  } cases[] = {
      {"fits as it stands", "Total:  R$ 1,00", 5000, {"Total:  R$ 1,00"}},
      {"its own line breaks", "a\r\nb\nc", 5000, {"a", "b", "c"}},
      {"between words", longText, 2000, {}},
      {"a number between words",
       "Pago 1.234.567,89 hoje",
       wide("1.234.567,89"),
       {"Pago", "1.234.567,89", "hoje"}},
      {"a phone number", "Tel. (85) 3333-4444", wide("(85) 3333-4444"), {"Tel.", "(85) 3333-4444"}},
      {"an amount with its mark",
       "Saldo 1.234.567.890,12 C",
       wide("1.234.567.890,12 C"),
       {"Saldo", "1.234.567.890,12 C"}},
      {"numbers apart",
       "Parcelas 1 2 3 4 5 6 7 8",
       wide("Parcelas 1 2"),
       {"Parcelas 1 2", "3 4 5 6 7 8"}},
      {"an e-mail",
       email,
       wide("fornecedorinternacional.com."),
       {"contato.comercial@", "fornecedorinternacional.com.", "br"}},
      {"a web address",
       site,
       wide("fornecedorinternacional.com.br/"),
       {"https://www.", "fornecedorinternacional.com.br/", "contato"}},
      {"a word too wide", "o nome Paralelepipedalmente grande", 900, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Definition d = definition(1);
    d.detail.canGrow = true;
    d.detail.fields[1].wrap = true;
    d.detail.fields[1].width = c.width;
    d.value = [&](const QString& dataField, int) { return dataField == "1" ? c.text : "1"; };
    const Document document = report::layOut(d);
    const TextBox& box = *document.pages[0].named("b")[0];
    EXPECT_EQ(box.text, c.text);
    if (c.lines.isEmpty()) {
      EXPECT_GT(box.lines.size(), 1);
    } else {
      EXPECT_EQ(box.lines, c.lines);
    }
    EXPECT_DOUBLE_EQ(box.drawnPointSize(), 10);
    for (const QString& line : box.lines) {
      EXPECT_LE(report::textWidth(box.font, line), c.width) << line.toStdString();
      EXPECT_FALSE(line.startsWith(' ') || line.endsWith(' ')) << line.toStdString();
    }
    EXPECT_EQ(box.lines.join("").remove(' '), QString(c.text).remove(QRegularExpression("\\s")));
    const int line = static_cast<int>(std::ceil(report::lineHeight(box.font)));
    EXPECT_GE(box.rect.height(), box.lines.size() * line);
  }
}

// What a field needs so that nothing in it is split: its widest word, number or part of an
// address, and its widest number alone. Numbers apart in a text are each a number of their own.
TEST(ReportLayout, TheWidestUnbrokenPartsOfTexts) {
  const QFont font = arial(10);
  report::UnbreakableWidths widths(font);
  widths.add("Pago 1.234.567,89 hoje");
  EXPECT_DOUBLE_EQ(widths.widest(), report::textWidth(font, "1.234.567,89"));
  widths.add("Tel. (85) 3333-4444");
  widths.add("contato.comercial@fornecedorinternacional.com.br\nParalelepipedal");
  widths.add("Parcelas 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");
  EXPECT_DOUBLE_EQ(widths.widest(), report::textWidth(font, "fornecedorinternacional."));
  EXPECT_DOUBLE_EQ(widths.widestNumber(), report::textWidth(font, "(85) 3333-4444"));
  widths.add("Saldo 1.234.567.890,12 C");
  EXPECT_DOUBLE_EQ(widths.widestNumber(), report::textWidth(font, "1.234.567.890,12 C"));
}

// A row of bordered cells, the second of three, whose cell "b" holds `count` lines. A row that
// fits the rest of the page stays there; one that fits only a fresh page moves there whole; a
// taller one starts where it is and goes on, on the next pages, under the page header: its
// cells are cut between lines and go on together, side by side, and no line is lost. The row
// after it follows the tall row's end.
TEST(ReportLayout, ARowTallerThanThePageGoesOnOnTheNextPages) {
  constexpr int kBodyTop = 1134 + 1000;
  constexpr int kBodyBottom = 16838 - 1134 - 400;
  constexpr int kEdges = 2 * (45 + 15);
  const double line = report::lineHeight(arial(10));
  const int restOfPage = kBodyBottom - kBodyTop - 600;  // below the first row
  const struct {
    const char* what;
    int count;
    int firstPage;  // where the row starts, counted from 0
    int pages;
  } cases[] = {
      {"fits the rest of the page", 10, 0, 1},
      {"fits a fresh page", static_cast<int>((restOfPage + 600 - kEdges) / line), 1, 3},
      {"taller than a page", 150, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList sentences;
    for (int i = 1; i <= c.count; ++i) sentences << QStringLiteral("frase %1").arg(i);
    const QString tall = sentences.join('\n');
    Definition d = borderedRows(3);
    d.value = [&](const QString& dataField, int row) {
      if (dataField == "0") return QString::number(row);
      return row == 2 ? tall : QStringLiteral("linha %1").arg(row);
    };
    const Document document = report::layOut(d);
    ASSERT_EQ(document.pages.size(), c.pages);

    QStringList printed;
    int piecesOnPage = 0;
    const TextBox* end = nullptr;   // the tall row's last piece
    const TextBox* next = nullptr;  // the row after it
    int endPage = -1;
    int nextPage = -1;
    for (int p = 0; p < c.pages; ++p) {
      const report::Page& page = document.pages[p];
      EXPECT_EQ(texts(page.named("titulo")), QStringList{"Título"}) << "page " << p + 1;
      const QList<const TextBox*> a = page.named("a");
      const QList<const TextBox*> b = page.named("b");
      ASSERT_EQ(a.size(), b.size());
      piecesOnPage = 0;
      for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i]->text == "linha 3") {
          next = b[i];
          nextPage = p;
        }
        if (b[i]->text != tall) continue;
        end = b[i];
        endPage = p;
        if (printed.isEmpty()) {
          EXPECT_EQ(p, c.firstPage);
        }
        ++piecesOnPage;
        if (p > c.firstPage) {
          EXPECT_EQ(b[i]->rect.top(), kBodyTop) << "page " << p + 1;
        }
        EXPECT_EQ(a[i]->text, "2");
        EXPECT_EQ(a[i]->rect.top(), b[i]->rect.top()) << "page " << p + 1;
        EXPECT_EQ(a[i]->rect.height(), b[i]->rect.height()) << "page " << p + 1;
        EXPECT_LE(b[i]->rect.bottom(), kBodyBottom) << "page " << p + 1;
        EXPECT_GE(b[i]->rect.height(), std::ceil(b[i]->lines.size() * line) + kEdges);
        printed << b[i]->lines;
      }
      EXPECT_LE(piecesOnPage, 1) << "page " << p + 1;
    }
    EXPECT_EQ(printed, sentences);
    ASSERT_TRUE(end && next);
    if (nextPage == endPage) {
      EXPECT_EQ(next->rect.top(), end->rect.bottom() + 1);
    } else {
      EXPECT_EQ(nextPage, endPage + 1);
      EXPECT_EQ(next->rect.top(), kBodyTop);
    }
  }
}

// A tall row whose large text has not one line of room left on the page, though the small text
// beside it has, starts on the next page rather than losing its lines at this page's foot.
TEST(ReportLayout, ATallRowWithNoRoomForItsLargeTextStartsOnTheNextPage) {
  constexpr int kBody = 1310;  // one line of 30 points in its box, not two
  Definition d = borderedRows(2);
  d.pageHeader.height = 16838 - 2 * 1134 - 400 - kBody;
  d.detail.fields[1].font = arial(30);
  QStringList sentences;
  for (int i = 1; i <= 5; ++i) sentences << QStringLiteral("frase %1").arg(i);
  d.value = [&](const QString& dataField, int row) {
    if (dataField == "0") return QString::number(row);
    return row == 1 ? QStringLiteral("linha") : sentences.join('\n');
  };
  const Document document = report::layOut(d);
  QStringList printed;
  for (const report::Page& page : document.pages)
    for (const TextBox* b : page.named("b")) {
      if (b->text == "linha") continue;
      EXPECT_GE(b->rect.height(), std::ceil(b->lines.size() * report::lineHeight(b->font)) + 120);
      printed << b->lines;
    }
  EXPECT_EQ(printed, sentences);
}

TEST(ReportLayout, ADefinitionThatCannotBeLaidOutFailsWithItsCode) {
  struct Case {
    const char* what;
    std::function<void(Definition&)> change;
    qint32 code;
    const char* message;
  };
  const Case cases[] = {
      {"no detail field", [](Definition& d) { d.detail.fields.clear(); },
       report::NoDetailSection, "Não foi definida a seção de detalhe do relatório"},
      {"no rows", [](Definition& d) { d.rowCount = 0; }, report::NoRecords,
       "Não há registros a imprimir"},
      {"no room for one line", [](Definition& d) { d.pageHeader.height = 16000; },
       report::NoRoomOnPage,
       "A página configurada para o relatório não possuí espaço suficiente para a impressão"},
  };
  for (const Case& c : cases) {
    Definition d = definition(3);
    c.change(d);
    try {
      report::layOut(d);
      ADD_FAILURE() << c.what;
    } catch (const report::Error& error) {
      EXPECT_EQ(error.code(), c.code) << c.what;
      EXPECT_EQ(error.description(), QString::fromUtf8(c.message)) << c.what;
    }
  }
}

// A report runs into its preview; the engine's failures go to the report's error handler, and
// a report started while another one is shown is refused.
TEST(ReportRun, FailuresGoToTheErrorHandlerAndOneReportRunsAtATime) {
  RecordingPreview preview;
  QList<qint32> codes;
  const report::ErrorHandler onError = [&](const report::Error& error) { codes << error.code(); };
  preview.onPresent = [&](const Document&, const report::ErrorHandler&) {
    report::run(definition(1), onError);
  };
  report::run(definition(5), onError);
  EXPECT_EQ(preview.documents.size(), 1);
  EXPECT_EQ(codes, QList<qint32>{report::ReportRunning});

  preview.onPresent = nullptr;
  report::run(definition(0), onError);
  EXPECT_EQ(codes, (QList<qint32>{report::ReportRunning, report::NoRecords}));
  EXPECT_EQ(preview.documents.size(), 1);
  EXPECT_THROW(report::run(definition(0)), report::Error) << "without a handler it is thrown";
  report::run(definition(2), onError);
  EXPECT_EQ(preview.documents.size(), 2) << "the next report runs once the first is closed";
}

TEST(ReportRender, WritesEveryPageIntoAPdfFileOrSaysWhyNot) {
  QTemporaryDir dir;
  const Document document = report::layOut(definition(50));
  report::renderToPdf(document, dir.filePath("relatorio.pdf"));
  EXPECT_TRUE(contents(dir.filePath("relatorio.pdf")).startsWith("%PDF"));
  EXPECT_EQ(pdfPages(dir.filePath("relatorio.pdf")), 3);

  try {
    report::renderToPdf(document, dir.filePath("não existe/relatorio.pdf"));
    ADD_FAILURE() << "no error";
  } catch (const report::Error& error) {
    EXPECT_EQ(error.code(), ENOENT);
    EXPECT_EQ(error.description(), "o arquivo ou a pasta não existe");
  }
}

// The preview's print command asks for the printer; cancelling prints nothing, choosing a
// PDF file prints every page into it and closes the preview.
TEST(ReportPreview, PrintAsksForThePrinterAndCancellingPrintsNothing) {
  QTemporaryDir dir;
  ScriptedPrintDialog dialog;
  const Document document = report::layOut(definition(50));
  QStringList codes;
  report::PreviewWindow window(document, [&](const report::Error& e) { codes << failure(e); });
  window.show();
  EXPECT_EQ(window.pageCount(), 3);
  EXPECT_TRUE(window.windowTitle().endsWith("Relatório"));
  auto* print = window.findChild<QToolButton*>("printButton");
  ASSERT_NE(print, nullptr);

  dialog.cancel();
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_TRUE(namesIn(dir.path()).isEmpty());
  EXPECT_TRUE(window.isVisible());

  dialog.printTo(dir.filePath("não existe/x.pdf"));
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(codes, QStringList{"-1 não foi possível gravar \"" + dir.filePath("não existe/x.pdf") +
                               "\" (o arquivo ou a pasta não existe)."});
  EXPECT_TRUE(window.isVisible());

  dialog.printTo(dir.filePath("impresso.pdf"));
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(pdfPages(dir.filePath("impresso.pdf")), 3);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A print to a file is a save like the others. A protected file is refused, by any path that
// leads to it, and the preview stays open. An older file is replaced only by the whole PDF and
// keeps its permissions; when the PDF cannot be written whole (the disk fills up) the older
// file stays as it was. A new file gets what the umask gives.
TEST(ReportPreview, APrintToAFileIsASaveLikeTheOthers) {
  QTemporaryDir dir;
  const Umask umask(027);
  const QString guarded = dir.filePath("dados.bin");
  writeFile(guarded, "dados do programa");
  ASSERT_TRUE(QFile::link(guarded, dir.filePath("atalho.pdf")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
  struct Protected {
    atomicfile::Protection before;
    ~Protected() { atomicfile::protect(before); }
  } guard{atomicfile::protect(atomicfile::Protection::ofFiles([&] { return QStringList{guarded}; },
                                                              "o arquivo é protegido."))};

  ScriptedPrintDialog dialog;
  const Document document = report::layOut(definition(50));
  QStringList failures;
  report::PreviewWindow window(document, [&](const report::Error& e) { failures << failure(e); });
  const auto print = [&](const QString& target) {
    failures.clear();
    window.show();
    dialog.printTo(target);
    QTest::mouseClick(window.findChild<QToolButton*>("printButton"), Qt::LeftButton);
  };

  for (const QString& target :
       {guarded, dir.filePath("atalho.pdf"), dir.filePath("pasta/../dados.bin")}) {
    print(target);
    EXPECT_EQ(failures, QStringList{"-1 o arquivo é protegido."}) << target.toStdString();
    EXPECT_TRUE(window.isVisible());
  }
  EXPECT_EQ(contents(guarded), "dados do programa");

  const QString older = dir.filePath("antigo.pdf");
  writeFile(older, "o relatório de ontem");
  ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0604), 0);
  {
    FileSizeLimit fullDisk(8000);
    print(older);
  }
  EXPECT_EQ(failures, QStringList{"-1 não foi possível gravar \"" + older +
                                  "\" (erro de leitura ou gravação no disco)."});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(contents(older), "o relatório de ontem");

  print(older);
  EXPECT_TRUE(failures.isEmpty());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(wholePdf(contents(older)));
  EXPECT_EQ(pdfPages(older), 3);
  EXPECT_EQ(modeOf(older), 0604u);

  print(dir.filePath("novo.pdf"));
  EXPECT_TRUE(wholePdf(contents(dir.filePath("novo.pdf"))));
  EXPECT_EQ(modeOf(dir.filePath("novo.pdf")), 0640u);
  EXPECT_EQ(namesIn(dir.path()),
            (QStringList{"antigo.pdf", "atalho.pdf", "dados.bin", "novo.pdf", "pasta"}));
}

// The system's print dialog, used as a user does: `nameFile` names the output file in it, then
// "Imprimir" is pressed. Each message box it opens is answered "Sim" and its text returned.
QStringList printWithSystemDialog(report::PreviewWindow& window,
                                  const std::function<void(QPrintDialog*)>& nameFile) {
  const RealService<report::PrintDialog> system(report::printDialog, report::setPrintDialog);
  QStringList boxes;
  onceShown<QPrintDialog>([&](QPrintDialog* dialog) {
    ToolkitBoxAnswers answers;
    nameFile(dialog);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    boxes = answers.texts;
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the print dialog stayed open";
      dialog->reject();
    }
  });
  QTest::mouseClick(window.findChild<QToolButton*>("printButton"), Qt::LeftButton);
  return boxes;
}

// The PDF file chosen as the printer, `typed` typed as its output file.
QStringList printToTypedFile(report::PreviewWindow& window, const QString& typed) {
  return printWithSystemDialog(window, [&](QPrintDialog* dialog) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->count() - 1);  // the PDF file comes last
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    fileName->clear();
    QTest::keyClicks(fileName, typed);
  });
}

// The output file chosen with the "..." beside its name: `typed` typed into the file chooser
// that the button opens, and saved.
QStringList printToChosenFile(report::PreviewWindow& window, const QString& typed) {
  return printWithSystemDialog(window, [&](QPrintDialog* dialog) {
    auto* browse = dialog->findChild<QToolButton*>("fileBrowser");
    ASSERT_NE(browse, nullptr);
    onceShown<QFileDialog>([&](QFileDialog* chooser) {
      EXPECT_EQ(chooser->windowTitle(), "Imprimir para arquivo...");
      typeFileName(chooser, typed, QDialogButtonBox::Save);
      if (chooser->isVisible()) {
        ADD_FAILURE() << "the file chooser stayed open";
        chooser->reject();
      }
    });
    browse->click();
  });
}

// The working folder and the home folder moved to the given ones while the object lives.
class MovedFolders {
 public:
  MovedFolders(const QString& work, const QString& home) {
    EXPECT_TRUE(QDir::setCurrent(work));
    qputenv("HOME", QFile::encodeName(home));
  }
  ~MovedFolders() {
    QDir::setCurrent(folder_);
    qputenv("HOME", home_);
  }
  MovedFolders(const MovedFolders&) = delete;
  MovedFolders& operator=(const MovedFolders&) = delete;

 private:
  QString folder_ = QDir::currentPath();
  QByteArray home_ = qgetenv("HOME");
};

// A file named without a folder in the print dialog is the file in the working folder: the one
// the dialog asks about before replacing it is the one written, and the file of that name in
// the home folder is left alone (the dialog named that one to the printer).
TEST(ReportPreview, AFileNamedWithoutAFolderIsAskedAboutAndWrittenInOnePlace) {
  QTemporaryDir work, home;
  const MovedFolders moved(work.path(), home.path());
  writeFile(work.filePath("saida.pdf"), "o arquivo perguntado");
  writeFile(home.filePath("saida.pdf"), "o arquivo da pasta pessoal");

  const Document document = report::layOut(definition(50));
  QStringList failures;
  report::PreviewWindow window(document, [&](const report::Error& e) { failures << failure(e); });
  window.show();
  const QStringList asked = printToTypedFile(window, "saida.pdf");
  EXPECT_EQ(asked, QStringList{"O saida.pdf já existe.\nDeseja sobrescrevê-lo?"})
      << asked.join('|').toStdString();
  EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
  EXPECT_EQ(pdfPages(work.filePath("saida.pdf")), 3);
  EXPECT_EQ(contents(home.filePath("saida.pdf")), "o arquivo da pasta pessoal");

  window.show();
  EXPECT_TRUE(printToTypedFile(window, "novo.pdf").isEmpty());
  EXPECT_EQ(pdfPages(work.filePath("novo.pdf")), 3);
  EXPECT_EQ(namesIn(home.path()), QStringList{"saida.pdf"});
}

// The "..." beside the output file opens the program's file chooser, which takes a name typed
// with double quotes whole: the file printed is the one typed, in the folder the chooser shows
// (the home folder) or in the folder typed before it, and no other file is made anywhere (the
// toolkit's own chooser read such a name as a list of quoted names, and printed `q "r" s.pdf`
// to "r" and `nome'aspas".pdf` to a hidden ".pdf", in the home folder).
TEST(ReportPreview, AFileChosenBesideTheOutputNameIsTheOneTypedWhole) {
  QTemporaryDir work, home;
  const MovedFolders moved(work.path(), home.path());
  ASSERT_TRUE(QDir(work.path()).mkdir("pasta"));
  const RealService<controls::FileDialogPresenter> chooser(controls::fileDialogPresenter,
                                                           controls::setFileDialogPresenter);
  const QString folder = work.filePath("pasta");
  writeFile(folder + "/antigo \"1\".pdf", "o relatório de ontem");
  const struct {
    QString typed;
    QString printed;
    QStringList boxes;
  } cases[] = {
      {"q \"r\" s.pdf", home.filePath("q \"r\" s.pdf"), {}},
      {"nome'aspas\".pdf", home.filePath("nome'aspas\".pdf"), {}},
      {folder + "/x \"y\".pdf", folder + "/x \"y\".pdf", {}},
      // Asked about once, by the print dialog; the chooser does not ask first.
      {folder + "/antigo \"1\".pdf",
       folder + "/antigo \"1\".pdf",
       {"O " + folder + "/antigo \"1\".pdf já existe.\nDeseja sobrescrevê-lo?"}},
  };

  const Document document = report::layOut(definition(50));
  QStringList failures;
  report::PreviewWindow window(document, [&](const report::Error& e) { failures << failure(e); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    window.show();
    const QStringList asked = printToChosenFile(window, c.typed);
    EXPECT_EQ(asked, c.boxes) << asked.join('|').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(wholePdf(contents(c.printed)));
    EXPECT_EQ(pdfPages(c.printed), 3);
  }
  EXPECT_EQ(namesIn(home.path()), (QStringList{"nome'aspas\".pdf", "q \"r\" s.pdf"}))
      << namesIn(home.path()).join('|').toStdString();
  EXPECT_EQ(namesIn(work.path()), QStringList{"pasta"});
  EXPECT_EQ(namesIn(folder), (QStringList{"antigo \"1\".pdf", "x \"y\".pdf"}))
      << namesIn(folder).join('|').toStdString();
}

}  // namespace
