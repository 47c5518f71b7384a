// The list print: a list view laid out as a paged report.
#include <QTemporaryDir>

#include <algorithm>

#include "app/core/config.h"
#include "app/core/rlt_ListView.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/printer.h"
#include "platform/report/engine.h"
#include "platform/report/textmetrics.h"
#include "tests/support/printers.h"
#include "tests/support/recordingpreview.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/windowtest.h"

namespace {

using report::Document;
using report::TextBox;

constexpr int kLeftMargin = 1332;  // 2,35 cm
constexpr int kPortraitWidth = 9439;
constexpr int kLandscapeWidth = 14372;

class ListPrintTest : public WindowTest {
 protected:
  void SetUp() override {
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9)));
    config::save(config::SiteAddress, "https://exemplo.com.br");
    lista.setFontName("Arial");
    lista.setFontSize(10);
  }

  // Prints the list as the report windows do and returns the laid-out report.
  Document print(const QString& titulo = "Movimento", qint16 gap = 0) {
    rlt_ListView impressao;
    impressao.setGrid(&lista);
    impressao.setTitulo(titulo);
    impressao.setLblfiltro("Período de maio");
    impressao.setLblestatus("Total: R$ 1,00");
    impressao.setGapColunas(gap);
    impressao.Executar();
    return preview.documents.isEmpty() ? Document() : preview.documents.takeLast();
  }

  // Left (from the left margin) and width of each printed detail cell of the first row, by
  // the list column it shows (0 the rows' own text).
  static QList<QList<int>> cells(const Document& document) {
    QList<QList<int>> result;
    for (int k = 0; k < 10; ++k) {
      const QList<const TextBox*> boxes =
          document.pages[0].named(QStringLiteral("rpf_Det(%1)").arg(k));
      if (!boxes.isEmpty())
        result.append({k, boxes[0]->rect.left() - kLeftMargin, boxes[0]->rect.width()});
    }
    return result;
  }

  RecordingPreview preview;
  controls::ListView lista;
};

// Every page carries the heading and the footer with its page number out of the page count;
// the rows follow in list order, and the closing section follows the last one.
TEST_F(ListPrintTest, EveryPageCarriesTheHeadingAndTheFooter) {
  lista.setColumns({"ID|0", "DATA|1500", "DESCRIÇÃO|4000", "VALOR|1500|right"});
  for (int i = 1; i <= 100; ++i)
    lista.addRow({QString::number(i), "07/05/2024", QStringLiteral("Conta %1").arg(i), "1,00"});
  const Document document = print();
  const int pages = static_cast<int>(document.pages.size());
  ASSERT_EQ(pages, 3);
  EXPECT_EQ(document.title, "Movimento");
  EXPECT_EQ(document.page.orientation(), QPageLayout::Portrait);

  QStringList rows;
  for (int p = 0; p < pages; ++p) {
    const report::Page& page = document.pages[p];
    const auto one = [&](const char* name) {
      const QList<const TextBox*> boxes = page.named(name);
      EXPECT_EQ(boxes.size(), 1) << name << " on page " << p + 1;
      return boxes.isEmpty() ? TextBox() : *boxes[0];
    };
    EXPECT_EQ(one("rpf_Titulo").text, "Movimento");
    EXPECT_EQ(one("lblfiltro").text, "Período de maio");
    EXPECT_EQ(one("rpf_Cab(1)").text, "DATA");
    EXPECT_EQ(one("rpf_Cab(3)").text, "VALOR");
    EXPECT_TRUE(one("rpf_Cab(3)").font.bold());
    EXPECT_EQ(one("rpfCab1").text, "Emitido em terça-feira, 7 de maio de 2024 às 14:05:09");
    const TextBox number = one("rpfRod2");
    EXPECT_EQ(number.text, QStringLiteral("Página atual: %1 de 3").arg(p + 1));
    EXPECT_EQ(number.rect.right() + 1, kLeftMargin + kPortraitWidth);
    EXPECT_TRUE(number.alignment & Qt::AlignRight);
    ASSERT_EQ(page.lines.size(), 1);
    EXPECT_EQ(page.lines[0].line.x2() - page.lines[0].line.x1(), kPortraitWidth);
    for (const TextBox* cell : page.named("rpf_Det(2)")) rows << cell->text;
    EXPECT_EQ(page.named("lblestatus").size(), p == pages - 1 ? 1 : 0);
  }
  QStringList expected;
  for (int i = 1; i <= 100; ++i) expected << QStringLiteral("Conta %1").arg(i);
  EXPECT_EQ(rows, expected);

  const report::Page& last = document.pages.last();
  EXPECT_EQ(last.named("lblestatus")[0]->text, "Total: R$ 1,00");
  EXPECT_EQ(last.named("rightsLine")[0]->text, "Tesmarin Simples - todos os direitos reservados.");
  EXPECT_EQ(last.named("siteLine")[0]->text, "https://exemplo.com.br");
  EXPECT_GT(last.named("lblestatus")[0]->rect.top(), last.named("rpf_Det(2)").last()->rect.top());
}

// Columns that fit are placed left to right in list order with the gap between them; a hidden
// column takes no room. Too wide for portrait: landscape; too wide for landscape: every column
// narrowed in proportion, none left off.
TEST_F(ListPrintTest, ColumnsAreNeverLeftOff) {
  struct Case {
    const char* what;
    QStringList columns;
    qint16 gap;
    QPageLayout::Orientation orientation;
    QList<QList<int>> cells;  // list column, left, width
  };
  const Case cases[] = {
      {"fits in portrait",
       {"ID|0", "DATA|2293", "DESCRIÇÃO|3000", "VALOR|1500|right"},
       0,
       QPageLayout::Portrait,
       {{1, 0, 2293}, {2, 2353, 3000}, {3, 5413, 1500}}},
      {"a gap of its own",
       {"DATA|2293", "ID|0", "VALOR|1500"},
       200,
       QPageLayout::Portrait,
       {{0, 0, 2293}, {2, 2493, 1500}}},
      {"too wide for portrait",
       {"ID|0", "DATA|2293", "DESCRIÇÃO|8802", "DÉBITO|2540"},
       0,
       QPageLayout::Landscape,
       {{1, 0, 2293}, {2, 2353, 8802}, {3, 11215, 2540}}},
      {"too wide for landscape",
       {"ID|0", "DATA|2293", "DESCRIÇÃO|8802", "DÉBITO|2540", "CRÉDITO|2540", "SALDO|2540"},
       0,
       QPageLayout::Landscape,
       {{1, 0, 1731}, {2, 1791, 6646}, {3, 8497, 1917}, {4, 10474, 1917}, {5, 12451, 1917}}},
  };
  for (const Case& c : cases) {
    lista.clear();
    lista.setColumns(c.columns);
    lista.addRow({"1", "2", "3", "4", "5", "6"});
    const Document document = print("T", c.gap);
    ASSERT_EQ(document.pages.size(), 1) << c.what;
    EXPECT_EQ(document.page.orientation(), c.orientation) << c.what;
    EXPECT_EQ(cells(document), c.cells) << c.what;
    const QList<int>& last = c.cells.last();
    EXPECT_LT(last[1] + last[2],
              c.orientation == QPageLayout::Portrait ? kPortraitWidth : kLandscapeWidth)
        << c.what;
    for (const QList<int>& cell : c.cells) {
      const QList<const TextBox*> header =
          document.pages[0].named(QStringLiteral("rpf_Cab(%1)").arg(cell[0]));
      ASSERT_EQ(header.size(), 1) << c.what;
      EXPECT_EQ(header[0]->rect.left() - kLeftMargin, cell[1]) << c.what;
      EXPECT_EQ(header[0]->rect.width(), cell[2]) << c.what;
    }
  }
}

// A column is never narrower than its widest word or number at the list's size, and a narrowed
// list shares what is left in the list's proportions. When the words and numbers do not fit a
// landscape page at the list's size, the texts are drawn smaller, down to 6 points; below that
// the rows grow taller instead, and a word too wide for its column is split, never a number.
TEST_F(ListPrintTest, ColumnsMakeRoomForTheirWordsAndNumbers) {
  const QString cnpj = "12.345.678/0001-90";
  const QString phone = "(85) 3333-4444";
  const QString longWord = "Anticonstitucionalissimamente-Paralelepipedicamente";
  const struct {
    const char* what;
    double listSize;
    QStringList columns;
    QStringList row;
    QPageLayout::Orientation orientation;
    double lowest, highest;  // the size the cells are drawn at
  } cases[] = {
      {"a number wider than its column",
       10,
       {"DATA|600", "DESCRIÇÃO|3000"},
       {"07/05/2024", "Luz"},
       QPageLayout::Portrait,
       10,
       10},
      {"narrowed around a number",
       10,
       {"CNPJ|500", "NOME|20000"},
       {cnpj, "Ana"},
       QPageLayout::Landscape,
       10,
       10},
      {"drawn smaller", 14, QStringList(10, "CNPJ|1500"), QStringList(10, cnpj),
       QPageLayout::Landscape, 6, 13.9},
      {"taller rows at 6 points", 10, QStringList(10, "NOTA|1500"),
       QStringList(10, phone + " " + longWord), QPageLayout::Landscape, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lista.clear();
    lista.setFontSize(c.listSize);
    lista.setColumns(c.columns);
    lista.addRow(c.row);
    const Document document = print();
    ASSERT_EQ(document.pages.size(), 1);
    EXPECT_EQ(document.page.orientation(), c.orientation);
    const int pageWidth = c.orientation == QPageLayout::Portrait ? kPortraitWidth : kLandscapeWidth;
    int left = 0;
    for (int k = 0; k < c.columns.size(); ++k) {
      const TextBox& cell = *document.pages[0].named(QStringLiteral("rpf_Det(%1)").arg(k))[0];
      EXPECT_GE(cell.drawnPointSize(), c.lowest);
      EXPECT_LE(cell.drawnPointSize(), c.highest);
      EXPECT_GE(cell.rect.left() - kLeftMargin, left) << "in list order, apart";
      left = cell.rect.right() + 1 - kLeftMargin + 60;
      for (const QString& line : cell.lines) {
        EXPECT_LE(report::textWidth(cell.font, line), cell.rect.width() - 120);
      }
      EXPECT_EQ(cell.lines.join("").remove(' '), QString(c.row[k]).remove(' '));
      for (const QString& number : {cnpj, phone, QString("07/05/2024")}) {
        if (cell.text.contains(number)) {
          EXPECT_TRUE(cell.lines.contains(number)) << number.toStdString();
        }
      }
    }
    EXPECT_LT(left - 60, pageWidth);
    if (c.orientation == QPageLayout::Landscape) {
      EXPECT_GT(left - 60, pageWidth - 20) << "the page's width shared out";
    }
  }
}

// A narrowed column wraps a text too long for it even at the list's size: the detail line
// grows and no word is lost. A row with fewer cells than columns prints the missing ones
// empty; cells take the list's alignment.
TEST_F(ListPrintTest, CellsShowTheirWholeTextInTheirColumn) {
  lista.setColumns({"ID|0", "DATA|2293", "DESCRIÇÃO|8802", "DÉBITO|2540|right", "CRÉDITO|2540",
                    "SALDO|2540"});
  const QString longText =
      "Pagamento da conta de energia elétrica do escritório central referente ao mês de maio, "
      "com juros e multa por atraso de dez dias úteis";
  lista.addRow({"1", "07/05/2024", longText, "80,00", "0,00", "-80,00 D"});
  lista.addRow({"2", "08/05/2024", "Luz"});
  const Document document = print();
  const report::Page& page = document.pages[0];
  const QList<const TextBox*> descricao = page.named("rpf_Det(2)");
  const QList<const TextBox*> debito = page.named("rpf_Det(3)");
  ASSERT_EQ(descricao.size(), 2);
  EXPECT_EQ(descricao[0]->text, longText);
  EXPECT_TRUE(descricao[0]->wrap);
  EXPECT_EQ(descricao[0]->lines.join(' '), longText);
  EXPECT_GT(descricao[0]->rect.height(), descricao[1]->rect.height());
  EXPECT_EQ(debito[0]->rect.height(), descricao[0]->rect.height()) << "one line, one height";
  EXPECT_EQ(debito[0]->text, "80,00");
  EXPECT_TRUE(debito[0]->alignment & Qt::AlignRight);
  EXPECT_FALSE(debito[0]->font.bold());
  EXPECT_EQ(debito[1]->text, "");
  EXPECT_EQ(page.named("rpf_Det(5)")[1]->text, "");
  EXPECT_EQ(descricao[1]->rect.top(), descricao[0]->rect.bottom() + 1);
}

// Every control character prints, in the list print and in the direct prints alike, as a line
// break or as one blank, never as nothing: the words on both sides reach the paper apart, with
// no control left in what is drawn, in the title, the labels, a heading and a cell; and a cell
// or a line too long for its room wraps within it, measured as it is drawn. The line breaks are
// CR, LF, CR LF, U+000B, U+000C, U+0085, U+2028 and U+2029; every other control is a blank.
TEST_F(ListPrintTest, EveryControlCharacterPrintsAsABlankOrALineBreak) {
  QStringList separators{"\r\n"};
  for (char16_t c = 0; c <= 0x9F; c = c == 0x1F ? 0x7F : c + 1) separators << QString(QChar(c));
  separators << QString(QChar::LineSeparator) << QString(QChar::ParagraphSeparator);
  const QString lineBreaks = QStringLiteral("\n\v\f\r\u0085\u2028\u2029");
  const auto isControl = [](QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  };
  const auto expectNoControl = [&](const QString& drawn) {
    EXPECT_FALSE(std::any_of(drawn.begin(), drawn.end(), isControl)) << drawn.toStdString();
  };
  QStringList words;
  for (int i = 1; i <= 40; ++i) words << QStringLiteral("palavra%1").arg(i);

  for (const QString& separator : separators) {
    SCOPED_TRACE(QString::number(separator.back().unicode(), 16).toStdString());
    const bool lineBreak = lineBreaks.contains(separator.back());
    const QString text = "antes" + separator + "depois";
    const QStringList expected =
        lineBreak ? QStringList{"antes", "depois"} : QStringList{"antes depois"};
    const QString longText = words.join(separator);
    // The lines of the long text: one word each after a line break, else the words in order.
    const auto expectWords = [&](const QStringList& lines) {
      if (lineBreak) {
        EXPECT_EQ(lines, words);
      } else {
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join(' '), words.join(' '));
      }
    };

    lista.clear();
    lista.setColumns({"ID|0", text + "|3000", "NOTAS|1500"});
    lista.addRow({"1", text, longText});
    rlt_ListView impressao;
    impressao.setGrid(&lista);
    impressao.setTitulo(text);
    impressao.setLblfiltro(text);
    impressao.setLblestatus(text);
    impressao.Executar();
    ASSERT_EQ(preview.documents.size(), 1);
    const Document document = preview.documents.takeLast();
    int withText = 0;
    for (const report::Page& page : document.pages)
      for (const TextBox& box : page.texts) {
        SCOPED_TRACE(box.name.toStdString());
        for (const QString& line : box.lines) expectNoControl(line);
        if (box.text == text) {
          EXPECT_EQ(box.lines, expected);
          ++withText;
        }
        if (box.text != longText) continue;
        expectWords(box.lines);
        for (const QString& line : box.lines)
          EXPECT_LE(report::textWidth(box.font, line), box.rect.width() - 2 * (45 + 15))
              << line.toStdString();
      }
    EXPECT_EQ(withText, 5) << "the title, the two labels, the heading and the cell";

    RecordingPrinter recording;
    printer::Printer direct;
    direct.print(text);
    direct.print(longText);
    direct.endDoc();
    const QStringList lines = recording.lines();
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    expectWords(lines.mid(expected.size()));
    for (const RecordingPrinter::Text& drawn : recording.texts) {
      expectNoControl(drawn.text);
      EXPECT_LE(drawn.x + direct.textWidth(drawn.text), 10800) << drawn.text.toStdString();
    }
  }
}

TEST_F(ListPrintTest, TheTitleStandsInItsBandAndTheLabelsStartWithTheirOwnText) {
  rlt_ListView impressao;
  EXPECT_EQ(impressao.lblfiltro(), " Estatus: Exibindo todos os dados");
  EXPECT_EQ(impressao.lblestatus(), " Estatus: Exibindo todos os dados");
  EXPECT_EQ(impressao.GapColunas(), 0);

  lista.setColumns({"Nome|3000"});
  lista.addRow({"Ana"});
  impressao.setGrid(&lista);
  impressao.setTitulo("Relatório de clientes");
  impressao.Executar();
  ASSERT_EQ(preview.documents.size(), 1);
  const report::Page& page = preview.documents[0].pages[0];
  const TextBox& titulo = *page.named("rpf_Titulo")[0];
  EXPECT_EQ(titulo.text, "Relatório de clientes");
  EXPECT_EQ(titulo.rect.width(), kPortraitWidth);
  EXPECT_TRUE(titulo.alignment & Qt::AlignHCenter);
  EXPECT_TRUE(titulo.font.italic());
  EXPECT_EQ(titulo.font.weight(), QFont::Black);
  EXPECT_EQ(titulo.borderColor, QColor(0, 0, 0xC0));
  EXPECT_EQ(page.named("lblfiltro")[0]->text, " Estatus: Exibindo todos os dados");
}

TEST_F(ListPrintTest, WithoutAListNothingHappens) {
  rlt_ListView semLista;
  semLista.Executar();
  {
    auto* passageira = new controls::ListView;
    passageira->setColumns({"Nome|3000"});
    passageira->addRow({"Ana"});
    rlt_ListView impressao;
    impressao.setGrid(passageira);
    delete passageira;
    impressao.Executar();
  }
  EXPECT_TRUE(preview.documents.isEmpty());
  EXPECT_EQ(boxes.count(), 0);
}

// The engine's failures are shown by the print itself, titled "Impressão": its own messages
// with the information icon, any other failure as unforeseen, with its number and text.
TEST_F(ListPrintTest, TheEnginesFailuresAreShownTitledImpressao) {
  lista.setColumns({"ID|0", "Nome|3000"});
  print();  // no rows
  lista.setColumns({"ID|0"});
  lista.addRow({"1"});
  print();  // no printed column
  lista.setColumns({"ID|0", "Nome|3000"});
  preview.onPresent = [](const Document&, const report::ErrorHandler& onError) {
    onError(report::Error(2, "o arquivo ou a pasta não existe"));
    onError(report::Error(-7, "falhou"));
  };
  print();

  ASSERT_EQ(boxes.count(), 4);
  const auto& shown = boxes.shown();
  EXPECT_EQ(shown[0].prompt, "Não há registros a imprimir");
  EXPECT_EQ(shown[0].style, msgbox::vbInformation);
  EXPECT_EQ(shown[1].prompt, "Não foi definida a seção de detalhe do relatório");
  EXPECT_EQ(shown[2].prompt, "Erro não previsto:2\r\no arquivo ou a pasta não existe");
  EXPECT_EQ(shown[2].style, msgbox::vbCritical);
  EXPECT_EQ(shown[3].prompt, "Erro não previsto:-7\r\nfalhou");
  for (const msgbox::MessageBoxRequest& box : shown) EXPECT_EQ(box.title, "Impressão");
}

}  // namespace
