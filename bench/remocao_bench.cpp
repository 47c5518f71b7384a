// Removing 10,000 selected entries from an entries list of 100,000 (the lists' benchmark data
// file), the reloads of both lists included, and removing one account of the 1,000 of the
// accounts list, the reload of that list included. Each figure is the median wall time of
// several runs; the removed rows are put back, and the lists reloaded, between runs, out of the
// timing.
//
//   build/bin/remocao_bench
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/database.h"
#include "app/mainwindow/frmprincipal.h"
#include "bench/largecashbookmain.h"
#include "platform/controls/listview.h"

namespace {

constexpr int kMovements = benchdata::kEntries;
constexpr int kEvery = 10;  // every tenth row is selected: 10,000 rows
const QDate kToday(2020, 6, 15);

controls::ListView* list(const char* name) {
  return forms::shared<frmprincipal>().findChild<controls::ListView*>(QLatin1String(name));
}
controls::ListView* entriesList() { return list("lstpagar"); }

void BM_RemoveSelectedEntries(benchmark::State& state) {
  controls::ListView* list = entriesList();
  ScriptedMessageBoxes boxes;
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
}
BENCHMARK(BM_RemoveSelectedEntries)->Apply(medianOf);

void BM_RemoveAccount(benchmark::State& state) {
  controls::ListView* accounts = list("lstcaixabanco");
  ScriptedMessageBoxes boxes;
  const int listed = accounts->count();
  for (auto _ : state) {
    state.PauseTiming();
    // An account in the middle of the list, as stored, to put it back after the removal.
    accounts->setSelectedItem(listed / 2);
    const ado::Recordset row = database::connection().query(
        QStringLiteral("SELECT rowid, banco, saldo, informacoes FROM banco WHERE banco = ?"),
        {accounts->selectedItem().text()});
    QVariantList values;
    for (int column = 0; column < 4; ++column) values << row.valueAt(0, column);
    boxes.answer(msgbox::vbYes);
    state.ResumeTiming();

    modgeral::removercaixabanco();

    state.PauseTiming();
    if (accounts->count() != listed - 1) state.SkipWithError("the account is still listed");
    database::connection().execute(
        QStringLiteral("INSERT INTO banco (rowid, banco, saldo, informacoes) VALUES (?, ?, ?, ?)"),
        values);
    modgeral::carregarcaixabanco();
    state.ResumeTiming();
  }
  state.counters["accounts"] = listed;
}
BENCHMARK(BM_RemoveAccount)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  // The main window loads both lists as it opens, and stays shown, as a user has it.
  return benchdata::runOnLargeCashBook(argc, argv, kToday, [] {
    forms::showModeless(&forms::shared<frmprincipal>());
    QCoreApplication::processEvents();
  });
}
