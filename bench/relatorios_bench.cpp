// The cash-book reports on a large cash book (the list loads' 100,000 movements over ten
// years): the month and year movement reports, and the report between two dates over a month,
// a year and every date, each against a bare read of the same rows. Each figure is the median
// wall time of several runs, the window painted once after each.
//
//   build/bin/relatorios_bench
#include "app/reports/movementreports.h"
#include "app/reports/periodreport.h"
#include "app/reports/reportsource.h"
#include "bench/largecashbookmain.h"

namespace {

using reportsource::MovementPeriod;

const QDate kToday(2020, 6, 15);  // inside the ten years

struct Period {
  const char* start;
  const char* end;
};
constexpr Period kMonth{"2020/06/01", "2020/06/30"};
constexpr Period kYear{"2020/01/01", "2020/12/31"};
constexpr Period kEveryDate{"2015/01/01", "2024/12/31"};

// The rows read and every field of each touched, as the reports read them.
int bareRead(const ado::Recordset& rows) {
  qsizetype characters = 0;
  for (int i = 0; i < rows.recordCount(); ++i)
    for (int field = 0; field < rows.fields().size(); ++field)
      characters += rows.textAt(i, field).size();
  benchmark::DoNotOptimize(characters);
  return rows.recordCount();
}

void BM_MovementReport(benchmark::State& state, MovementPeriod period) {
  for (auto _ : state) {
    reports::showMovementReport(period);
    QCoreApplication::processEvents();
  }
}

void BM_MovementBareRead(benchmark::State& state, MovementPeriod period) {
  for (auto _ : state) state.counters["rows"] = bareRead(reportsource::movementsOf(period, kToday));
}

void BM_PeriodReport(benchmark::State& state, Period period) {
  for (auto _ : state) {
    reports::showPeriodReport(period.start, period.end, QStringLiteral("Todos"));
    QCoreApplication::processEvents();
  }
}

void BM_PeriodBareRead(benchmark::State& state, Period period) {
  for (auto _ : state)
    state.counters["rows"] =
        bareRead(reportsource::movementsBetween(period.start, period.end, QStringLiteral("Todos")));
}

BENCHMARK_CAPTURE(BM_MovementReport, month, MovementPeriod::Month)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementBareRead, month, MovementPeriod::Month)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementReport, year, MovementPeriod::Year)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementBareRead, year, MovementPeriod::Year)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, month, kMonth)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodBareRead, month, kMonth)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, year, kYear)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodBareRead, year, kYear)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, every_date, kEveryDate)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodBareRead, every_date, kEveryDate)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeCashBook(argc, argv, kToday); }
