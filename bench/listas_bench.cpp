// The loads of the main window's lists on a large cash book: 100,000 movements over 1,000
// accounts, dates over ten years, amounts of every size (some empty, some unreadable), account
// names in mixed case with accents. Each figure is the median wall time of several runs.
//
//   build/bin/listas_bench
#include <QComboBox>

#include "app/cashbook/modgeral.h"
#include "app/core/database.h"
#include "app/mainwindow/frmprincipal.h"
#include "bench/largecashbookmain.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/forms.h"

namespace {

const QDate kToday(2020, 6, 15);  // inside the ten years, so "this month" has entries

frmprincipal& mainWindow() { return forms::shared<frmprincipal>(); }

// A control of the main window by its name.
template <class T>
T* control(const char* name) {
  return mainWindow().findChild<T*>(QString::fromLatin1(name));
}

void setFilters(const QString& period, const QString& account) {
  control<QComboBox>("cbofiltrop")->setEditText(period);
  control<QComboBox>("cbobanco")->setEditText(account);
}

void BM_EntriesAllData(benchmark::State& state) {
  setFilters(QStringLiteral("Todos os dados"), QStringLiteral("Todos"));
  for (auto _ : state) modgeral::carregarpagar();
  state.counters["rows"] = control<controls::ListView>("lstpagar")->count();
}

void BM_EntriesThisMonthOneAccount(benchmark::State& state) {
  // An account with entries in this month, named in another letter case.
  const QString account =
      database::connection()
          .query(QStringLiteral("SELECT origem FROM pagar WHERE data LIKE ? AND origem <> ? "
                                "ORDER BY rowid LIMIT 1"),
                 {format::storedDate(kToday).left(8) + QStringLiteral("%"),
                  QStringLiteral("Conta removida")})
          .textAt(0, QStringLiteral("origem"));
  setFilters(QStringLiteral("Apenas deste mês"), account.toUpper());
  for (auto _ : state) modgeral::carregarpagar();
  state.counters["rows"] = control<controls::ListView>("lstpagar")->count();
}

void BM_AccountsWithCurrentBalances(benchmark::State& state) {
  for (auto _ : state) modgeral::carregarcaixabanco();
  state.counters["rows"] = control<controls::ListView>("lstcaixabanco")->count();
}

// The floor the list loads stand on: every row of `pagar` read, its two amounts parsed.
void BM_BareReadWithAmountsParsed(benchmark::State& state) {
  for (auto _ : state) {
    const ado::Recordset rows = database::connection().query(
        QStringLiteral("SELECT \"código\", data, descricao, debito, credito FROM pagar"));
    currency::Currency sum;
    for (int i = 0; i < rows.recordCount(); ++i) {
      sum += modgeral::storedAmount(rows.textAt(i, QStringLiteral("debito")));
      sum += modgeral::storedAmount(rows.textAt(i, QStringLiteral("credito")));
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = rows.recordCount();
  }
}

// The same floor streamed through the cash book's reader, as the lists read it: each row handed
// over as the engine steps to it, the amounts read from the file's own text.
void BM_BareStreamedReadWithAmountsParsed(benchmark::State& state) {
  for (auto _ : state) state.counters["rows"] = benchdata::streamedRead(cashbookdata::EntryQuery());
}

BENCHMARK(BM_EntriesAllData)->Apply(medianOf);
BENCHMARK(BM_EntriesThisMonthOneAccount)->Apply(medianOf);
BENCHMARK(BM_AccountsWithCurrentBalances)->Apply(medianOf);
BENCHMARK(BM_BareReadWithAmountsParsed)->Apply(medianOf);
BENCHMARK(BM_BareStreamedReadWithAmountsParsed)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  // The window loads both lists as it opens, and stays shown, as a user has it.
  return benchdata::runOnLargeCashBook(argc, argv, kToday, [] {
    forms::showModeless(&mainWindow());
    QCoreApplication::processEvents();
  });
}
