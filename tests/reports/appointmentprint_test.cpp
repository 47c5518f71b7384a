// The appointment list print of the agenda and the appointments report view, as the printer
// service receives it.
#include <QRegularExpression>

#include "app/registers/frmcompromisso.h"
#include "app/reports/appointmentreports.h"
#include "app/reports/frmretcompromisso.h"
#include "platform/report/textmetrics.h"
#include "tests/registers/agendafixture.h"
#include "tests/support/recordingprinter.h"

namespace {

const QString kPrintFailed =
    "Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao "
    "computador!";

class AppointmentPrintTest : public AgendaTest {
 protected:
  frmcompromisso& agenda() {
    openAgenda();
    return *forms::loadedInstance<frmcompromisso>();
  }
  // The printer's font starts as Arial 10 pt, and the print leaves it so.
  static double dashWidth() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    return report::textWidth(font, "-");
  }
  // The rule as printed (the first line of dashes): as many dashes as fit the page's width,
  // and no more.
  QString rule() {
    QString dashes;
    for (const QString& line : recording.lines())
      if (line.startsWith('-')) {
        dashes = line;
        break;
      }
    EXPECT_EQ(dashes, QString(dashes.size(), '-'));
    EXPECT_LE(dashes.size() * dashWidth(), 10800);
    EXPECT_GT((dashes.size() + 1) * dashWidth(), 10800);
    return dashes;
  }

  RecordingPrinter recording{QSizeF(10800, 15600)};
};

TEST_F(AppointmentPrintTest, PrintsTheHeadingARuleAndFiveTrimmedLinesPerRow) {
  compromisso("2024/05/10", "  Dentista ", " 09:00", "Centro  ");
  compromisso("", "Sem data");
  frmcompromisso& w = agenda();
  clicarBotao(w, "imprimir");

  const QString dashes = rule();
  EXPECT_EQ(recording.lines(),
            QStringList({"LISTA DE COMPROMISSO", "", "Exibindo todos os compromissos", "", dashes,
                         "Data: 10/05/2024", "Hora: 09:00", "Título do compromisso: Dentista",
                         "Local do compromisso: Centro", "Estatus: 3 dias", "",
                         "Data: ", "Hora: ", "Título do compromisso: Sem data",
                         "Local do compromisso: ", "Estatus: ", "", dashes}));
  for (const RecordingPrinter::Text& text : recording.texts)
    EXPECT_LE(text.x + report::textWidth(QFont("Arial", 10), text.text), 10800.5);
  EXPECT_EQ(recording.sent, 1);
  EXPECT_EQ(lista(w)->selectedItem().index(), 2) << "the last row printed stays selected";
  EXPECT_EQ(boxes.count(), 0);
}

// A title of 149 characters and a long place go on, on the lines below their own, every word
// whole and within the printable width; the rules and the short lines stay as they were.
TEST_F(AppointmentPrintTest, LongLinesGoOnOnTheNextLinesWithinThePage) {
  const QString title =
      "Reunião trimestral de planejamento com os fornecedores de materiais de construção e os "
      "representantes comerciais das regiões Norte e Nordeste do país";
  const QString place = "Auditório do Centro de Convenções, Avenida Washington Soares, 999, "
                        "Edson Queiroz, Fortaleza, Ceará";
  compromisso("2024/05/10", title, "09:00", place);
  frmcompromisso& w = agenda();
  clicarBotao(w, "imprimir");

  const QString dashes = rule();
  const QStringList lines = recording.lines();
  const qsizetype titleAt = lines.indexOf("Data: 10/05/2024") + 2;
  const qsizetype placeAt = lines.indexOf(QRegularExpression("^Local do compromisso: .*"));
  ASSERT_GT(placeAt, titleAt + 1) << "the title takes more than one line";
  EXPECT_EQ(lines.mid(titleAt, placeAt - titleAt).join(' '), "Título do compromisso: " + title);
  const qsizetype statusAt = lines.indexOf("Estatus: 3 dias");
  ASSERT_GT(statusAt, placeAt + 1) << "the place takes more than one line";
  EXPECT_EQ(lines.mid(placeAt, statusAt - placeAt).join(' '), "Local do compromisso: " + place);
  EXPECT_EQ(lines.mid(0, titleAt), QStringList({"LISTA DE COMPROMISSO", "",
                                                "Exibindo todos os compromissos", "", dashes,
                                                "Data: 10/05/2024", "Hora: 09:00"}));
  EXPECT_EQ(lines.mid(statusAt), QStringList({"Estatus: 3 dias", "", dashes}));
  for (const RecordingPrinter::Text& text : recording.texts)
    EXPECT_LE(text.x + report::textWidth(QFont("Arial", 10), text.text), 10800.5);
  EXPECT_EQ(recording.sent, 1);
  EXPECT_EQ(boxes.count(), 0);
}

// A title pasted from a spreadsheet row keeps the tabs between its cells: each prints as one
// blank, so the title goes on, on the lines below, within the printable width, every word whole.
TEST_F(AppointmentPrintTest, ATitleWithTabsPrintsEveryWordWithinThePage) {
  const QStringList cells = {"10/05/2024",
                             "Fornecedor Alfa Materiais de Construção Ltda",
                             "Pedido 4471",
                             "cimento areia brita e vergalhões para a obra",
                             "entregar no depósito da rua Barão de Aracati",
                             "conferir nota fiscal e boleto",
                             "R$ 12.345,67",
                             "falar com o gerente de compras amanhã cedo"};
  const QString title = cells.join('\t');
  ASSERT_EQ(QString(title).replace('\t', ' ').split(' ').size(), 40);
  compromisso("2024/05/10", title, "09:00", "Centro");
  frmcompromisso& w = agenda();
  clicarBotao(w, "imprimir");

  const QStringList lines = recording.lines();
  const qsizetype titleAt = lines.indexOf("Hora: 09:00") + 1;
  const qsizetype placeAt = lines.indexOf("Local do compromisso: Centro");
  ASSERT_GT(placeAt, titleAt + 1) << "the title takes more than one line";
  EXPECT_EQ(lines.mid(titleAt, placeAt - titleAt).join(' '),
            "Título do compromisso: " + QString(title).replace('\t', ' '));
  for (const RecordingPrinter::Text& text : recording.texts) {
    EXPECT_FALSE(text.text.contains('\t')) << text.text.toStdString();
    EXPECT_LE(text.x + report::textWidth(QFont("Arial", 10), text.text), 10800.5);
  }
  EXPECT_EQ(recording.sent, 1);
}

// The report view prints its own list and its caption of two lines; a list long enough goes on
// to a second page, in one document.
TEST_F(AppointmentPrintTest, TheReportViewPrintsItsListOverTwoPages) {
  for (int day = 1; day <= 15; ++day)
    compromisso(QString("2024/05/%1").arg(day, 2, 10, QChar('0')), QString("Item %1").arg(day));
  appointmentreports::showAll();
  frmretcompromisso& w = *forms::loadedInstance<frmretcompromisso>();
  clicarBotao(w, "imprimir");

  const QStringList lines = recording.lines();
  ASSERT_EQ(lines.size(), 5 + 15 * 6 + 2);
  EXPECT_EQ(lines.mid(2, 3),
            QStringList({"Mostrando todos os compromissos ", "Total de compromissos: 15", ""}));
  EXPECT_EQ(lines.mid(6, 6),
            QStringList({"Data: 01/05/2024", "Hora: ", "Título do compromisso: Item 1",
                         "Local do compromisso: ", "Estatus: -6 dias", ""}));
  EXPECT_EQ(lines.last(), lines[5]);
  EXPECT_EQ(recording.pages(), 2);
  EXPECT_EQ(recording.sent, 1);
  EXPECT_EQ(lista(w)->selectedItem().index(), 15);
}

TEST_F(AppointmentPrintTest, AnEmptyListStillPrintsItsHeadingAndBothRules) {
  appointmentreports::showToday();
  clicarBotao(*forms::loadedInstance<frmretcompromisso>(), "imprimir");
  const QString dashes = rule();
  EXPECT_EQ(recording.lines(),
            QStringList({"LISTA DE COMPROMISSO", "",
                         "Mostrando todos os compromissos de hoje - terça-feira, 7 de maio de "
                         "2024",
                         "Total de compromissos: 0", "", dashes, dashes}));
  EXPECT_EQ(recording.sent, 1);
}

// No printer, or one that refuses the document: the print's own message, and nothing printed.
TEST_F(AppointmentPrintTest, APrinterFailureIsToldAndNothingIsPrinted) {
  compromisso("2024/05/10", "Dentista");
  frmcompromisso& w = agenda();
  for (bool noPrinter : {true, false}) {
    SCOPED_TRACE(noPrinter ? "no printer" : "document refused");
    recording.noPrinter = noPrinter;
    recording.refuseEnd = !noPrinter;
    boxes.clear();
    control<QAction>(w, "mnuimprimir")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, kPrintFailed);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_EQ(recording.sent, 0);
  }
}

}  // namespace
