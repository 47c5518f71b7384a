// The report windows' "Imprimir Relatório": each window prints the report it shows.
#include <QHash>
#include <QTest>

#include <algorithm>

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

  // Checks the first page of the last print of `list`, a list too wide for a landscape page:
  // every text on it is drawn at 6 points or more, every column of the list is there, and each
  // of its headings and cells is drawn at one size, in lines that fit its cell, that hold its
  // words and numbers whole and in order, and that break an e-mail or web address only after
  // its separators. Returns each text's lines, by text.
  QHash<QString, QStringList> expectReadableNarrowedList(const controls::ListView& list) const {
    constexpr int kCellEdges = 2 * (45 + 15);  // padding and border on both sides
    const report::Document& document = preview.documents.last();
    EXPECT_EQ(document.page.orientation(), QPageLayout::Landscape);
    QHash<QString, QStringList> linesOf;
    QStringList headings;
    double cellSize = 0;
    for (const report::TextBox& box : document.pages[0].texts) {
      SCOPED_TRACE(box.name.toStdString() + " " + box.text.toStdString());
      EXPECT_GE(box.drawnPointSize(), 6);
      const bool heading = box.name.startsWith("rpf_Cab(");
      if (!heading && !box.name.startsWith("rpf_Det(")) continue;
      if (heading) headings << box.text;
      if (cellSize == 0) cellSize = box.drawnPointSize();
      EXPECT_DOUBLE_EQ(box.drawnPointSize(), cellSize);
      EXPECT_EQ(box.font.bold(), heading);
      for (qsizetype i = 0; i < box.lines.size(); ++i) {
        const QString& line = box.lines[i];
        EXPECT_LE(report::textWidth(box.font, line), box.rect.width() - kCellEdges)
            << line.toStdString();
        const bool address = line.contains('@') || line.contains("www.");
        if (address && i + 1 < box.lines.size()) {
          EXPECT_TRUE(QString("/.@-").contains(line.back())) << line.toStdString();
        }
      }
      EXPECT_EQ(box.lines.join("").remove(' '), QString(box.text).remove(' '));
      for (const QString& word : box.text.split(' ', Qt::SkipEmptyParts)) {
        if (word.contains('@') || word.contains("www.")) continue;
        const bool whole = std::any_of(box.lines.begin(), box.lines.end(), [&](const QString& l) {
          return l.split(' ').contains(word);
        });
        EXPECT_TRUE(whole) << word.toStdString();
      }
      linesOf[box.text] = box.lines;
    }
    QStringList columns;
    for (int c = 1; c <= list.columnCount(); ++c)
      if (list.columnWidth(c) > 0) columns << list.columnText(c);
    EXPECT_EQ(headings, columns);
    return linesOf;
  }

  // A supplier of Fortaleza with the CNPJ, CEP and phone number of kSupplierNumbers.
  void supplierOfFortaleza(const QString& name, const QString& address, const QString& email,
                           const QString& site, const QString& notes) {
    supplier({name, kSupplierNumbers[0], kSupplierNumbers[1], kSupplierNumbers[2], "CE",
              "Fortaleza", "Aldeota", address, email, site, notes});
  }
  static constexpr const char* kSupplierNumbers[] = {"12.345.678/0001-90", "60000-000",
                                                     "(85) 3333-4444"};

  // Prints the supplier report from the viewer's "Imprimir Relatório"; returns the viewer's
  // supplier list.
  const controls::ListView& printSupplierReport() {
    reports::retfornecedor();
    frmrelatorio& viewer = *forms::loadedInstance<frmrelatorio>();
    QTest::mouseClick(child<controls::Button>(viewer, "cmdimprimir"), Qt::LeftButton);
    return *child<controls::ListView>(viewer, "lstfornecedores");
  }

  // The lines of a cell that its height has room for: those that reach the paper.
  static QStringList drawnLines(const report::TextBox& box) {
    const int inside = box.rect.height() - 2 * (box.padding + box.borderWidth);
    const auto room = static_cast<qsizetype>(inside / report::lineHeight(box.font));
    return box.lines.mid(0, std::min(room, box.lines.size()));
  }

  RecordingPreview preview;
};

// The supplier report, twelve columns too wide for a landscape page, prints every column with
// text a user can read: nothing under 6 points, no number split, addresses broken only after
// their separators.
TEST_F(ReportWindowsPrintTest, ANarrowedSupplierListPrintsEveryColumnReadably) {
  const QString email = "contato.comercial@fornecedorinternacional.com.br";
  const QString site = "https://www.fornecedorinternacional.com.br/contato";
  for (const char* name : {"Fornecedora de Materiais de Construção do Nordeste Ltda",
                           "Distribuidora Internacional de Ferragens e Parafusos S.A.",
                           "Comercial Atacadista de Tintas e Vernizes Fortaleza"})
    supplierOfFortaleza(name, "Avenida Santos Dumont, 1500, sala 12", email, site,
                        "Entregas às terças e quintas, antes das 10h");
  const controls::ListView& list = printSupplierReport();
  ASSERT_EQ(preview.documents.size(), 1);

  const QHash<QString, QStringList> lines = expectReadableNarrowedList(list);
  for (const char* number : kSupplierNumbers) EXPECT_EQ(lines.value(number), QStringList{number});
  EXPECT_GT(lines.value(email).size(), 1);
  EXPECT_GT(lines.value(site).size(), 1);
  EXPECT_EQ(boxes.count(), 0);
}

// Numbers apart in a free text are words of their own: notes that count the instalments one by
// one take no more room than their widest word, and leave the other columns room enough for
// every word whole.
TEST_F(ReportWindowsPrintTest, NumbersApartInAFreeTextTakeNoRoomFromTheOtherColumns) {
  QStringList instalments{"Parcelas"};
  for (int i = 1; i <= 24; ++i) instalments << QString::number(i);
  const struct {
    const char* name;
    const char* address;
    const char* email;
    const char* site;
  } suppliers[] = {
      {"Fornecimento Nacional de Empreendimentos Imobiliários Ltda",
       "Avenida Desembargador Moreira, 2120, sala 1504",
       "atendimento.comercial@empreendimentosimobiliarios.com.br",
       "https://www.empreendimentosimobiliarios.com.br/contato"},
      {"Empreendimentos Comerciais Fornecimento Geral S.A.",
       "Rua Visconde de Mauá, 1300, bloco B", "comercial@fornecimentogeralbrasil.com.br",
       "https://www.fornecimentogeralbrasil.com.br"},
      {"Construtora Empreendimentos do Nordeste Ltda",
       "Avenida Santos Dumont, 3131, conjunto 708",
       "contato@construtoraempreendimentosnordeste.com.br",
       "https://www.construtoraempreendimentosnordeste.com.br"},
      {"Distribuidora de Fornecimento Industrial Ltda",
       "Rua Barão de Studart, 2360, loja 4", "vendas@distribuidorafornecimento.com.br",
       "https://www.distribuidorafornecimento.com.br"},
  };
  for (const auto& s : suppliers)
    supplierOfFortaleza(s.name, s.address, s.email, s.site,
                        s.name == suppliers[0].name ? instalments.join(' ') : "Entregas às terças");
  const controls::ListView& list = printSupplierReport();
  ASSERT_EQ(preview.documents.size(), 1);

  const QHash<QString, QStringList> lines = expectReadableNarrowedList(list);
  EXPECT_GT(lines.value(instalments.join(' ')).size(), 1);
  for (const char* number : kSupplierNumbers) EXPECT_EQ(lines.value(number), QStringList{number});
  EXPECT_EQ(boxes.count(), 0);
}

// A supplier whose notes hold 3,400 characters prints them whole: the row goes on, on the next
// pages, under the repeated column headings, every sentence in order, its other cells going on
// beside it, and the totals follow it on the last page.
TEST_F(ReportWindowsPrintTest, ARowLongerThanAPageGoesOnUnderTheHeadings) {
  QStringList sentences;
  for (int i = 1; i <= 40; ++i)
    sentences << QStringLiteral("Frase %1: a entrega combinada com o representante "
                                "segue o contrato assinado em maio.")
                     .arg(i, 2, 10, QChar('0'));
  const QString notes = sentences.join(' ');
  ASSERT_EQ(notes.size(), 3399);
  supplier({"Acme", " ", " ", " ", " ", " ", " ", " ", " ", " ", notes});
  supplier({"Zeta", " ", " ", " ", " ", " ", " ", " ", " ", " ", "Curta"});
  const controls::ListView& list = printSupplierReport();
  ASSERT_EQ(preview.documents.size(), 1);
  const report::Document& document = preview.documents.last();
  ASSERT_GE(document.pages.size(), 2);

  QStringList columns;
  for (int c = 1; c <= list.columnCount(); ++c)
    if (list.columnWidth(c) > 0) columns << list.columnText(c);
  QStringList printed;
  for (const report::Page& page : document.pages) {
    SCOPED_TRACE(page.named("rpfRod2")[0]->text.toStdString());
    QStringList headings;
    for (const report::TextBox& box : page.texts)
      if (box.name.startsWith("rpf_Cab(")) headings << box.text;
    EXPECT_EQ(headings, columns);
    const int footer = page.lines[0].line.y1();
    const QList<const report::TextBox*> names = page.named("rpf_Det(1)");
    for (const report::TextBox& box : page.texts) {
      if (box.text != notes) continue;
      EXPECT_LT(box.rect.bottom(), footer);
      EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const report::TextBox* name) {
        return name->text == "Acme" && name->rect == QRect(name->rect.left(), box.rect.top(),
                                                           name->rect.width(),
                                                           box.rect.height());
      })) << "the supplier's name goes on beside its notes";
      printed << drawnLines(box);
    }
  }
  EXPECT_EQ(printed.join(' '), notes);
  const report::Page& last = document.pages.last();
  ASSERT_EQ(last.named("lblestatus").size(), 1);
  EXPECT_GT(last.named("lblestatus")[0]->rect.top(), last.named("rpf_Det(1)").last()->rect.top());
  EXPECT_EQ(last.named("rpf_Det(1)").last()->text, "Zeta");
  EXPECT_EQ(boxes.count(), 0);
}

// A supplier whose name, address and notes hold controls pasted with them (the string
// terminator U+009C, a form feed, a paragraph separator) prints every word of them: the string
// terminator as a blank, the other two as line breaks.
TEST_F(ReportWindowsPrintTest, ControlCharactersInASupplierHideNoneOfItsText) {
  const struct {
    QString stored;
    QString printed;  // the cell's drawn lines joined by blanks
  } cells[] = {
      {QStringLiteral("Fornecedor\u009cPALAVRA depois"), "Fornecedor PALAVRA depois"},
      {QStringLiteral("Rua das Flores,\f120"), "Rua das Flores, 120"},
      {QStringLiteral("Entregas às terças\u2029e quintas"), "Entregas às terças e quintas"},
  };
  supplierOfFortaleza(cells[0].stored, cells[1].stored, "vendas@fornecedor.com.br",
                      "https://www.fornecedor.com.br", cells[2].stored);
  printSupplierReport();
  ASSERT_EQ(preview.documents.size(), 1);
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.printed.toStdString());
    const report::TextBox* printed = nullptr;
    for (const report::TextBox& box : preview.documents.last().pages[0].texts)
      if (box.text == cell.stored) printed = &box;
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(drawnLines(*printed).join(' '), cell.printed);
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ReportWindowsPrintTest, ANarrowedMovementReportSplitsNoWordOrAmount) {
  movement("2026/12/14",
           "Pagamento da conta de energia elétrica do escritório central referente ao mês de "
           "novembro e parte de dezembro",
           "1.234.567,89", "0,00");
  movement("2026/12/14", "Venda", "0,00", "1.234.567.890,12");
  reports::showMovementReport(reportsource::MovementPeriod::Day);
  frmmovimento& window = *forms::loadedInstance<frmmovimento>();
  QTest::mouseClick(child<controls::Button>(window, "cmdimprimir"), Qt::LeftButton);
  ASSERT_EQ(preview.documents.size(), 1);

  const controls::ListView& list = *child<controls::ListView>(window, "lstpagar");
  const QHash<QString, QStringList> lines = expectReadableNarrowedList(list);
  for (const char* text : {"DESCRIÇÃO", "14/12/2026", "1.234.567,89", "-1.234.567,89 D",
                           "1.234.567.890,12 C"})
    EXPECT_EQ(lines.value(text), QStringList{text});
  EXPECT_GT(lines
                .value("Pagamento da conta de energia elétrica do escritório central referente "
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
