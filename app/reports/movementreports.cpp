/*
 * Fills the movement window with the day's, month's or year's movements. The window is shown and
 * captioned first, then the query runs, and its rows go into a CashBookReport that works out the
 * balances while a progress window follows the rows. The same report object then serves the list
 * as its row source and the statistics line as the source of its totals. A failed or empty query
 * leaves an empty list over zeroed statistics.
 */
#include "app/reports/movementreports.h"

#include "app/core/errors.h"
#include "app/core/loadprogress.h"
#include "app/reports/cashbookreport.h"
#include "app/reports/frmmovimento.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/locale.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace reports {

namespace {

using reportsource::MovementPeriod;

// The statistics lead ends inside an open parenthesis, which showMovementReport closes before it
// adds the count. For the year 2020 and 12 movements the line starts "Total de cadastros neste ano
// (2020) 12 cadastros".
struct PeriodTexts {
  QString caption;
  QString progressTitle;
  QString statisticsLead;
};

PeriodTexts textsOf(MovementPeriod period, const QDate& today) {
  switch (period) {
    case MovementPeriod::Day:
      return {QStringLiteral("Movimento do dia de contas a pagar"),
              QStringLiteral("Carregando Tesmarin"),
              QStringLiteral("Total de cadastros hoje (") + format::storedDate(today)};
    case MovementPeriod::Month:
      return {QStringLiteral("Movimento do mês de contas a pagar"),
              QStringLiteral("Carregando contas a pagar"),
              QStringLiteral("Total de cadastros neste mês (") + Locale::monthName(today.month())};
    // Year leaves the switch for the return below, which gives the function a result on every
    // path.
    case MovementPeriod::Year: break;
  }
  return {QStringLiteral("Movimento do ano de contas a pagar"),
          QStringLiteral("Carregando contas a pagar"),
          QStringLiteral("Total de cadastros neste ano (") + format::storedDate(today).left(4)};
}

QString emptyStatistics() {
  return QStringLiteral(
      "0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0");
}

}  // namespace

void showMovementReport(MovementPeriod period) {
  // Read once and passed to both the texts and the query, so a run that crosses midnight cannot
  // name one day and list another.
  const QDate today = Clock::today();
  const PeriodTexts texts = textsOf(period, today);
  frmmovimento& window = forms::shared<frmmovimento>();
  forms::showModeless(&window);
  window.beginReport(texts.caption);

  cashbookdata::EntryRows movements;
  try {
    movements = cashbookdata::readEntryRows(reportsource::movementsOf(period, today));
  } catch (const std::exception& error) {
    window.setRows(nullptr);
    window.setStatistics(emptyStatistics());
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error);
    return;
  }
  window.setRows(nullptr);
  // Taken before the rows are moved into the report, after which `movements` no longer holds them
  // for counting.
  const int count = movements.size();
  if (count == 0) {
    window.setStatistics(emptyStatistics());
    return;
  }

  auto report = std::make_shared<CashBookReport>(std::move(movements));
  {
    LoadProgress progress(
        count, 1,
        LoadProgress::Texts{texts.progressTitle,
                              QStringLiteral("Por favor aguarde enquanto o software carrega os "
                                             "dados, este processo pode demorar dependendo do "
                                             "tamanho do banco de dados.")},
        true);
    // The balances are worked out before the list gets the report. The enclosing block ends the
    // progress object's life before the statistics are written.
    report->addUp([&](int row) { progress.rowDone(row); });
    window.setRows(report);
  }
  skipOnError("write the movement report's statistics", [&] {
    window.setStatistics(texts.statisticsLead + QStringLiteral(") ") + QString::number(count) +
                         QStringLiteral(" cadastros \r\n") +
                         totalsText(report->debits(), report->credits()));
  });
}

}  // namespace reports
