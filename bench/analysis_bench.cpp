// The analysis windows on a large cash book: 100,000 movements over 1,000 accounts, dates over
// ten years (10,006 of them in the benchmark's year), amounts of every size (some empty, some
// unreadable), account names in mixed case with accents. Each figure is the median wall time of
// several runs, beside the streamed read of the rows that the window covers (the statement
// stepped, each row's amounts parsed, nothing kept).
//
//   build/bin/analysis_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/core/database.h"
#include "app/reports/analysisdata.h"
#include "app/reports/frmrelacaodesluc.h"
#include "app/reports/frmvenpormes.h"
#include "bench/largecashbookmain.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"

namespace {

const QDate kToday(2020, 6, 15);  // a year inside the ten, so the month view has them all

template <class Control>
Control* find(QWidget* window, const char* name) {
  return window->findChild<Control*>(QString::fromLatin1(name));
}

// Every account's debits, credits and balance over all dates, as "Ver" of "Relação Geral"
// computes and lists them.
void BM_DebitVersusCreditAllDates(benchmark::State& state) {
  frmrelacaodesluc& window = forms::shared<frmrelacaodesluc>();
  forms::showModeless(&window);
  find<QTabWidget>(&window, "XTab1")->setCurrentIndex(0);
  find<QRadioButton>(&window, "optgeral")->setChecked(true);
  for (auto _ : state) find<QPushButton>(&window, "cmdvergeral")->click();
  state.counters["rows"] = find<controls::ListView>(&window, "lstgeral")->count();
}

// The floor that comparison stands on: every movement's account and amounts, streamed.
void BM_StreamedReadOfAllMovements(benchmark::State& state) {
  cashbookdata::EntryQuery query = analysisdata::Period::all().query();
  query.amountsOnly = true;
  for (auto _ : state) state.counters["rows"] = benchdata::streamedRead(query);
}

// The twelve months of this year in the shown month view: its menu item (January), then every
// other month's tab clicked in turn. A write to the data file before each run makes the view
// read the year anew, as it does after any change to the cash book.
void BM_MonthViewFullYear(benchmark::State& state) {
  showMonthViewForThisYear();
  frmvenpormes& window = forms::shared<frmvenpormes>();
  QTabBar* tabs = find<QTabWidget>(&window, "meses")->tabBar();
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    database::connection().execute(QStringLiteral("UPDATE pagar SET id = id WHERE rowid = 1"));
    state.ResumeTiming();
    showMonthViewForThisYear();
    rows = find<controls::ListView>(&window, "lstlista")->count();
    for (int month = 1; month < 12; ++month) {
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(month).center());
      rows += find<controls::ListView>(&window, "lstlista")->count();
    }
  }
  state.counters["rows"] = rows;
}

// The floor the month view stands on: the year's movements with every field it shows, streamed.
void BM_StreamedReadOfAYear(benchmark::State& state) {
  const cashbookdata::EntryQuery query =
      analysisdata::Period::year(QString::number(kToday.year())).query();
  for (auto _ : state) state.counters["rows"] = benchdata::streamedRead(query);
}

BENCHMARK(BM_DebitVersusCreditAllDates)->Apply(medianOf);
BENCHMARK(BM_StreamedReadOfAllMovements)->Apply(medianOf);
BENCHMARK(BM_MonthViewFullYear)->Apply(medianOf);
BENCHMARK(BM_StreamedReadOfAYear)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) { return benchdata::runOnLargeCashBook(argc, argv, kToday); }
