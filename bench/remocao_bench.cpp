// Removing 10,000 selected entries from an entries list of 100,000 (the lists' benchmark data
// file), the reloads of both lists included.
//
//   build/bin/remocao_bench
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/database.h"
#include "app/core/controlregistration.h"
#include "app/core/startup.h"
#include "app/mainwindow/frmprincipal.h"
#include "bench/largecashbook.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "tests/support/datafixture.h"
#include "tests/support/scripted.h"

namespace {

constexpr int kMovements = benchdata::kEntries;
constexpr int kEvery = 10;  // every tenth row is selected: 10,000 rows

void BM_RemoveSelectedEntries(benchmark::State& state) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  ensureControlsRegistered();
  benchdata::fillDataFile();
  frmprincipal& main = forms::shared<frmprincipal>();
  forms::showModeless(&main);
  auto* list = main.findChild<controls::ListView*>(QStringLiteral("lstpagar"));

  for (auto _ : state) {
    state.PauseTiming();
    for (int i : list->selectedRows()) list->item(i).setSelected(false);
    QVariantList keys;
    for (int i = kEvery; i <= list->count(); i += kEvery) {
      list->item(i).setSelected(true);
      keys << list->item(i).text();
    }
    // The rows as stored, to put them back after the measured removal.
    QList<QVariantList> removed;
    for (const QVariant& key : keys) {
      const ado::Recordset row = database::connection().query(
          QStringLiteral("SELECT * FROM pagar WHERE \"código\" = ?"), {key});
      QVariantList values;
      for (const QString& field : row.fields()) values << row.value(field);
      removed << values;
    }
    const QStringList fields =
        database::connection().query(QStringLiteral("SELECT * FROM pagar LIMIT 1")).fields();
    boxes.answer(msgbox::vbYes);
    state.ResumeTiming();

    modgeral::removerpagar();

    state.PauseTiming();
    if (list->count() != kMovements - static_cast<int>(keys.size()))
      state.SkipWithError("the list does not show the rows left");
    {
      ado::Transaction transaction(database::connection());
      QStringList quoted, marks;
      for (const QString& field : fields) {
        quoted << ado::Connection::quoted(field);
        marks << QStringLiteral("?");
      }
      const QString insert = QStringLiteral("INSERT INTO pagar (%1) VALUES (%2)")
                                 .arg(quoted.join(u','), marks.join(u','));
      for (const QVariantList& values : removed) database::connection().execute(insert, values);
      transaction.commit();
    }
    modgeral::carregarpagar();
    modgeral::carregarcaixabanco();
    state.ResumeTiming();
  }
  state.counters["rows_removed"] = static_cast<double>(kMovements / kEvery);
  forms::unloadAllNewestFirst();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::clearProgramEnded();
}
BENCHMARK(BM_RemoveSelectedEntries)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
