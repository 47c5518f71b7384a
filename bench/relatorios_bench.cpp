// The cash-book reports on a large cash book (the list loads' 100,000 movements over ten
// years; 874 of them in the benchmark's month, 10,006 in its year): the month and year movement
// reports, and the report between two dates over a month, a year and every date, each against
// the streamed read of the same rows (the statement stepped, each row's amounts parsed, nothing
// kept), the floor the report stands on. Each figure is the median wall time of several runs,
// the window painted once after each.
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

void BM_MovementReport(benchmark::State& state, MovementPeriod period) {
  for (auto _ : state) {
    reports::showMovementReport(period);
    QCoreApplication::processEvents();
  }
}

void BM_MovementStreamedRead(benchmark::State& state, MovementPeriod period) {
  for (auto _ : state)
    state.counters["rows"] = benchdata::streamedRead(reportsource::movementsOf(period, kToday));
}

void BM_PeriodReport(benchmark::State& state, Period period) {
  for (auto _ : state) {
    reports::showPeriodReport(period.start, period.end, QStringLiteral("Todos"));
    QCoreApplication::processEvents();
  }
}

void BM_PeriodStreamedRead(benchmark::State& state, Period period) {
  for (auto _ : state)
    state.counters["rows"] = benchdata::streamedRead(
        reportsource::movementsBetween(period.start, period.end, QStringLiteral("Todos")));
}

BENCHMARK_CAPTURE(BM_MovementReport, month, MovementPeriod::Month)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementStreamedRead, month, MovementPeriod::Month)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementReport, year, MovementPeriod::Year)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_MovementStreamedRead, year, MovementPeriod::Year)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, month, kMonth)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodStreamedRead, month, kMonth)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, year, kYear)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodStreamedRead, year, kYear)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodReport, every_date, kEveryDate)->Apply(medianOf);
BENCHMARK_CAPTURE(BM_PeriodStreamedRead, every_date, kEveryDate)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeCashBook(argc, argv, kToday); }
