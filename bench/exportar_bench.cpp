// Saving a report of 100,000 movements as a text file and as an HTML file, as the movement
// window saves its list: the heading, the exporter's table, the closing lines, the file
// flushed to the disk and put in place. Each figure is the median wall time of several runs.
//
//   build/bin/exportar_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <random>

#include "app/core/c_relatorios.h"
#include "app/core/reportsave.h"
#include "app/core/startup.h"
#include "bench/benchsupport.h"
#include "bench/largecashbook.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/format.h"
#include "tests/support/scripted.h"

namespace {

// The movement window as the save sees it: its list of 100,000 movements (hidden code, date,
// description, debit, credit and the row's balance), its hidden progress bar and its exporter.
struct MovementWindow {
  MovementWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(lstpagar);
    layout->addWidget(barraprogresso);
    barraprogresso->setVisible(false);
    lstpagar->setColumns({"ID|0", "DATA|2293", "DESCRIÇÃO|8802", "DÉBITO|2540", "CRÉDITO|2540",
                          "SALDO|2540"});
    std::mt19937 random(20240517);
    std::vector<controls::ListRow> rows;
    rows.reserve(benchdata::kEntries);
    for (int i = 0; i < benchdata::kEntries; ++i) {
      const QString debito = benchdata::amountText(random);
      const QString credito = benchdata::amountText(random);
      const currency::Currency saldo =
          currency::Currency::parseBrazilian(credito).value_or(currency::Currency()) -
          currency::Currency::parseBrazilian(debito).value_or(currency::Currency());
      rows.push_back(
          {{QString::number(i + 1),
            format::shownDate(benchdata::kFirstDay.addDays(static_cast<int>(random() % 3652))),
            QStringLiteral("Lançamento número %1 <pago> & conferido").arg(i), debito, credito,
            format::formatAmount(saldo, format::kListAmount) +
                (saldo.isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"))},
           QColor()});
    }
    lstpagar->setRows(std::move(rows));
    exportador.Progresbar(barraprogresso);
    window.resize(1000, 700);
    window.show();
  }

  void save(reportsave::SaveFormat format, const QString& path) {
    dialogs.choose(path);
    reportsave::saveList(
        format,
        reportsave::movementValues(QStringLiteral("Movimento do ano de contas a pagar"),
                                   QStringLiteral("100000 cadastros"), lstpagar),
        &window, dialogo, barraprogresso, &exportador);
  }

  QWidget window;
  controls::ListView* lstpagar = new controls::ListView(&window);
  controls::ProgressBar* barraprogresso = new controls::ProgressBar(&window);
  controls::CommonDialog dialogo{&window};
  c_relatorios exportador;
  ScriptedFileDialogs dialogs;
};

MovementWindow* movement = nullptr;
QTemporaryDir* folder = nullptr;

void save(benchmark::State& state, reportsave::SaveFormat format, const QString& name) {
  const QString path = folder->filePath(name);
  for (auto _ : state) movement->save(format, path);
  state.counters["rows"] = movement->lstpagar->count();
  state.counters["MB"] = QFileInfo(path).size() / 1e6;
}

void BM_SaveAsText(benchmark::State& state) {
  save(state, reportsave::SaveFormat::Text, QStringLiteral("movimento.txt"));
}

void BM_SaveAsHtml(benchmark::State& state) {
  save(state, reportsave::SaveFormat::Html, QStringLiteral("movimento.html"));
}

BENCHMARK(BM_SaveAsText)->Apply(medianOf);
BENCHMARK(BM_SaveAsHtml)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  ScriptedMessageBoxes boxes;  // "Visualizar" is answered No: nothing is opened
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  QTemporaryDir dir;
  folder = &dir;
  MovementWindow window;
  movement = &window;
  QCoreApplication::processEvents();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  printPeakMemory();
  return 0;
}
