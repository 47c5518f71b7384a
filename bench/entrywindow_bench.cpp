// Opening the entry window on a large cash book (the list loads' 100,000 movements, each with a
// description of its own): in add mode from the main window's command and in edit mode for a
// selected row, both until the window is drawn and nothing is left to do; its description list
// dropped down; and the steps under the opening: the description list read through the cash
// book's data module, and the engine's own SELECT DISTINCT of the descriptions with nothing
// kept (what the sqlcipher shell does, the floor the list stands on). Both reads start, as the
// window's does, on the data file just reopened, with no page of it decrypted yet. Each figure
// is the median wall time of several runs, each opening on a window loaded afresh.
//
//   build/bin/entrywindow_bench
#include <QComboBox>

#include "app/cashbook/cashbookdata.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/listcommands.h"
#include "app/core/database.h"
#include "app/mainwindow/frmprincipal.h"
#include "bench/largecashbookmain.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"

namespace {

const QDate kToday(2020, 6, 15);

frmprincipal& mainWindow() { return forms::shared<frmprincipal>(); }

QComboBox* descriptionBox(const frmadicionar& window) {
  return window.findChild<QComboBox*>(QStringLiteral("txtdescricao"));
}

// Opens the window with `open` and lets it draw; the window is unloaded before the next run,
// outside the measured time.
void measureOpening(benchmark::State& state, void (*open)()) {
  int descriptions = 0;
  for (auto _ : state) {
    open();
    QCoreApplication::processEvents();

    state.PauseTiming();
    frmadicionar* window = forms::loadedInstance<frmadicionar>();
    if (!window) {
      state.SkipWithError("the entry window did not open");
      break;
    }
    descriptions = descriptionBox(*window)->count();
    forms::unload(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["descriptions"] = descriptions;
}

void BM_AddWindowOpen(benchmark::State& state) {
  measureOpening(state, [] { mainWindow().adicionarpagar(); });
}

void BM_EditWindowOpen(benchmark::State& state) {
  mainWindow()
      .findChild<controls::ListView*>(QStringLiteral("lstpagar"))
      ->item(1)
      .setSelected(true);
  measureOpening(state, [] { modgeral::editarpagar(); });
}

void BM_DescriptionListDropDown(benchmark::State& state) {
  mainWindow().adicionarpagar();
  QCoreApplication::processEvents();
  QComboBox* box = descriptionBox(*forms::loadedInstance<frmadicionar>());
  for (auto _ : state) {
    box->showPopup();
    QCoreApplication::processEvents();

    state.PauseTiming();
    box->hidePopup();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["descriptions"] = box->count();
  forms::unload<frmadicionar>();
}

void BM_DescriptionsRead(benchmark::State& state) {
  for (auto _ : state) {
    database::reopen();
    state.counters["descriptions"] = cashbookdata::entryDescriptions().size();
  }
}

void BM_EngineDistinctRead(benchmark::State& state) {
  for (auto _ : state) {
    database::reopen();
    int rows = 0;
    database::connection().read(QStringLiteral("SELECT DISTINCT descricao FROM pagar"), {},
                                [&rows](const ado::Row&) { ++rows; });
    state.counters["descriptions"] = rows;
  }
}

BENCHMARK(BM_AddWindowOpen)->Apply(medianOf);
BENCHMARK(BM_EditWindowOpen)->Apply(medianOf);
BENCHMARK(BM_DescriptionListDropDown)->Apply(medianOf);
BENCHMARK(BM_DescriptionsRead)->Apply(medianOf);
BENCHMARK(BM_EngineDistinctRead)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  // The main window is shown with both lists loaded, as a user has it when opening the entry
  // window.
  return benchdata::runOnLargeCashBook(argc, argv, kToday, [] {
    forms::showModeless(&mainWindow());
    QCoreApplication::processEvents();
  });
}
