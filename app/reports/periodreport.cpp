/*
 * Builds the cash-book report for a range of dates and an account. The checks run from cheapest to
 * dearest: valid dates, then a query that succeeds, then at least one row. Only after all three is
 * the viewer opened and its current report replaced, which is why a refused run leaves the old one
 * standing. From there the movements move into a CashBookReport, which is added up under a
 * progress window, given to the viewer as its rows and read again for the totals.
 */
#include "app/reports/periodreport.h"

#include "app/core/errors.h"
#include "app/core/loadprogress.h"
#include "app/reports/cashbookreport.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/reportsource.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace reports {

bool showPeriodReport(const QString& start, const QString& end, const QString& account) {
  // A date typed only in part reads back as it shows and is no date: it counts as missing.
  const QDate first = format::readStoredDate(start);
  const QDate last = format::readStoredDate(end);
  // The parsed dates serve this check and the day count in the subtitle; the query and the
  // displayed texts use `start` and `end` as they were passed in.
  if (!first.isValid() || !last.isValid()) {
    msgbox::MsgBox(QStringLiteral("A data inicial e a data final devem ser definidas!"),
                   msgbox::vbExclamation, QStringLiteral("Erro"));
    forms::shared<frmrelatorio>().setSummary(QStringLiteral(
        "0 cadastros  -  DÉBITO: R$ 00,00  -  CRÉDITO: R$ 00,00  -  SALDO: R$ 00,00"));
    return false;
  }

  cashbookdata::EntryRows movements;
  try {
    movements = cashbookdata::readEntryRows(reportsource::movementsBetween(start, end, account));
  } catch (const std::exception& error) {
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error);
    return false;
  }
  // Kept in a variable because the progress window and the summary still need it after the rows
  // have been moved into the report.
  const int count = movements.size();
  if (count == 0) {
    msgbox::MsgBox(
        QStringLiteral("A pesquisa não retornou resultados, verifique se existem realmente "
                       "cadastros entre as datas definidas"),
        msgbox::vbInformation, QStringLiteral("Info"));
    return false;
  }

  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  forms::showModeless(&viewer);
  viewer.beginReport(frmrelatorio::Report::CashBook, QStringLiteral("Relatório"),
                     QStringLiteral("CONTAS A PAGAR"));
  viewer.setSubtitle(QStringLiteral("Relatório gerado entre as datas de ") + start +
                     QStringLiteral(" e ") + end + QStringLiteral(" - Período de ") +
                     QString::number(first.daysTo(last)) + QStringLiteral(" dias."));

  LoadProgress progress(
      count, std::nullopt,
      LoadProgress::Texts{
          QStringLiteral("Verificando o banco de dados"),
          QStringLiteral("Aguarde enquanto o software varre o banco de dados, para montar o "
                         "relatório com os critérios definidos, este processo pode demorar "
                         "dependendo do tamanho do banco de dados.")},
      true);
  auto report = std::make_shared<CashBookReport>(std::move(movements));
  // Has to finish before the rows are shown and before the totals are read, since both the
  // balances and the debit and credit sums come from this pass.
  report->addUp([&](int row) { progress.rowDone(row); });
  viewer.setRows(frmrelatorio::Report::CashBook, report);
  // The rows are already in the viewer by now, so the totals are a guarded step of their own:
  // failing to write them does not take the report back.
  skipOnError("write the period report's totals", [&] {
    viewer.setSummary(QStringLiteral("Total de cadastros no período: ") + QString::number(count) +
                      QStringLiteral(" (entre ") + start + QStringLiteral(" e ") + end +
                      QStringLiteral(")\r\n") + totalsText(report->debits(), report->credits()));
  });
  progress.close();
  return true;
}

}  // namespace reports
