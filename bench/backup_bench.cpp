// "Realizar Backup" of the large cash book's data file (100,000 movements over 1,000 accounts)
// to a new file: the connection let go, the copy made and put in place, the success message,
// the connection opened again. "Restaurar Backup" of a backup of that book over the data file:
// the backup read through the engine under its read lock, copied beside the data file and
// checked, the replaced file kept as its ".anterior" copy, the restored file put in place, the
// connection opened again (no window holds a list, so none is reloaded). Beside them, the floor
// both stand on: a plain copy of the data file's bytes to a new file, flushed to the disk and
// put in place. Each figure is the median wall time of several runs; the backup's copy is
// removed between runs, out of the timing.
//
//   build/bin/backup_bench
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/core/ModfuncBasicas.h"
#include "app/mainwindow/backup.h"
#include "bench/largecashbookmain.h"
#include "platform/atomicfile.h"
#include "platform/controls/commondialog.h"

namespace {

const QDate kToday(2020, 6, 15);

QTemporaryDir* folder = nullptr;

QString dataFile() { return ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName); }

// Runs `copy` onto a new file named `target` in each run and reports the file's size.
void measureCopy(benchmark::State& state, const QString& target,
                 const std::function<void()>& copy) {
  for (auto _ : state) {
    copy();

    state.PauseTiming();
    if (!QFile::exists(target)) {
      state.SkipWithError("no copy was made");
      break;
    }
    QFile::remove(target);
    state.ResumeTiming();
  }
  state.counters["file_MB"] = static_cast<double>(QFileInfo(dataFile()).size()) / (1 << 20);
}

void BM_Backup(benchmark::State& state) {
  const QString target = folder->filePath(QStringLiteral("backup.tesmobd"));
  ScriptedFileDialogs dialogs;
  controls::CommonDialog dialogo;
  measureCopy(state, target, [&] {
    dialogs.choose(target);
    backup::makeBackup(dialogo);
  });
}
BENCHMARK(BM_Backup)->Apply(medianOf);

void BM_Restore(benchmark::State& state) {
  const QString chosen = folder->filePath(QStringLiteral("restaurar.tesmobd"));
  if (!QFile::exists(chosen))
    atomicfile::copyReplacing(dataFile(), chosen, atomicfile::Kind::PrivateDocument);
  ScriptedFileDialogs dialogs;
  controls::CommonDialog dialogo;
  for (auto _ : state) {
    dialogs.choose(chosen);
    backup::restoreBackup(dialogo);
  }
  state.counters["file_MB"] = static_cast<double>(QFileInfo(dataFile()).size()) / (1 << 20);
}
BENCHMARK(BM_Restore)->Apply(medianOf);

void BM_PlainCopy(benchmark::State& state) {
  const QString target = folder->filePath(QStringLiteral("copia.tesmobd"));
  measureCopy(state, target, [&] {
    atomicfile::copyReplacing(dataFile(), target, atomicfile::Kind::PrivateDocument);
  });
}
BENCHMARK(BM_PlainCopy)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir backups;
  folder = &backups;
  return benchdata::runOnLargeCashBook(argc, argv, kToday);
}
