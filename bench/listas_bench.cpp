// The loads of the main window's lists on a large cash book: 100,000 movements over 1,000
// accounts, dates over ten years, amounts of every size (some empty, some unreadable), account
// names in mixed case with accents. Each figure is the median wall time of several runs.
//
//   build/bin/listas_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <random>

#include "app/cashbook/frmprincipal.h"
#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/controlregistration.h"
#include "app/core/startup.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "tests/support/datafixture.h"
#include "tests/support/scripted.h"

namespace {

constexpr int kEntries = 100000;
constexpr int kAccounts = 1000;
const QDate kFirstDay(2015, 1, 1);
const QDate kToday(2020, 6, 15);  // inside the ten years, so "this month" has entries

QString accountName(int k) {
  static const char* const kStems[] = {"Caixa",         "Banco Itaú",    "Poupança",
                                       "Conta Salário", "Cartão Crédito", "Investimento Ações",
                                       "Cofre Família", "Câmbio"};
  return QString::fromUtf8(kStems[k % 8]) + QStringLiteral(" %1").arg(k, 4, 10, QChar('0'));
}

// An amount text: mostly "#,##0.00" of any size from cents to billions, some empty, some not an
// amount at all.
QString amountText(std::mt19937& random) {
  const int kind = static_cast<int>(random() % 100);
  if (kind < 4) return QString();
  if (kind < 5) return QStringLiteral("abc");
  if (kind < 35) return QStringLiteral("0,00");
  qint64 cents = static_cast<qint64>(random() % 100000);
  for (int digits = static_cast<int>(random() % 8); digits > 0; --digits) cents *= 10;
  if (kind < 37) cents = -cents;
  return format::formatAmount(Currency::fromUnits(cents * 100), format::kAmount);
}

void fillDataFile() {
  std::mt19937 random(20240517);
  conexao->execute(QStringLiteral("BEGIN"));
  for (int k = 0; k < kAccounts; ++k)
    conexao->execute(
        QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
        {accountName(k), amountText(random), QStringLiteral("Agência %1 ").arg(k)});
  for (int i = 0; i < kEntries; ++i) {
    QString origem = accountName(static_cast<int>(random() % kAccounts));
    // Entries written under another letter case of their account's name, or under a name that
    // is no account any more.
    const int variant = static_cast<int>(random() % 20);
    if (variant == 0) origem = origem.toUpper();
    if (variant == 1) origem = origem.toLower();
    if (variant == 2) origem = QStringLiteral("Conta removida");
    conexao->execute(
        QStringLiteral("INSERT INTO pagar (origem, data, descricao, debito, credito) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {origem, format::storedDate(kFirstDay.addDays(random() % 3652)),
         QStringLiteral("Lançamento número %1").arg(i), amountText(random), amountText(random)});
  }
  conexao->execute(QStringLiteral("COMMIT"));
}

frmprincipal& mainWindow() { return forms::shared<frmprincipal>(); }

void setFilters(const QString& period, const QString& account) {
  mainWindow().cbofiltrop->setEditText(period);
  mainWindow().cbobanco->setEditText(account);
}

void BM_EntriesAllData(benchmark::State& state) {
  setFilters(QStringLiteral("Todos os dados"), QStringLiteral("Todos"));
  for (auto _ : state) modgeral::carregarpagar();
  state.counters["rows"] = mainWindow().lstpagar->count();
}

void BM_EntriesThisMonthOneAccount(benchmark::State& state) {
  // An account with entries in this month, named in another letter case.
  const QString account =
      conexao
          ->query(QStringLiteral("SELECT origem FROM pagar WHERE data LIKE ? AND origem <> ? "
                                 "ORDER BY rowid LIMIT 1"),
                  {format::storedDate(kToday).left(8) + QStringLiteral("%"),
                   QStringLiteral("Conta removida")})
          .textAt(0, QStringLiteral("origem"));
  setFilters(QStringLiteral("Apenas deste mês"), account.toUpper());
  for (auto _ : state) modgeral::carregarpagar();
  state.counters["rows"] = mainWindow().lstpagar->count();
}

void BM_AccountsWithCurrentBalances(benchmark::State& state) {
  for (auto _ : state) modgeral::carregarcaixabanco();
  state.counters["rows"] = mainWindow().lstcaixabanco->count();
}

// The floor the list loads stand on: every row of `pagar` read, its two amounts parsed.
void BM_BareReadWithAmountsParsed(benchmark::State& state) {
  for (auto _ : state) {
    const ado::Recordset rows = conexao->query(
        QStringLiteral("SELECT \"código\", data, descricao, debito, credito FROM pagar"));
    Currency sum;
    for (int i = 0; i < rows.recordCount(); ++i) {
      sum += modgeral::storedAmount(rows.textAt(i, QStringLiteral("debito")));
      sum += modgeral::storedAmount(rows.textAt(i, QStringLiteral("credito")));
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = rows.recordCount();
  }
}

void medianOf(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EntriesAllData)->Apply(medianOf);
BENCHMARK(BM_EntriesThisMonthOneAccount)->Apply(medianOf);
BENCHMARK(BM_AccountsWithCurrentBalances)->Apply(medianOf);
BENCHMARK(BM_BareReadWithAmountsParsed)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  ScriptedMessageBoxes boxes;  // no message box ever waits for an answer
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  TestDataFile data;
  ensureControlsRegistered();
  Clock::setFixedNow(QDateTime(kToday, QTime(12, 0)));
  fillDataFile();
  // The window loads both lists as it opens, and stays shown, as a user has it.
  forms::showModeless(&mainWindow());
  QCoreApplication::processEvents();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
  forms::unloadAllNewestFirst();
  return 0;
}
