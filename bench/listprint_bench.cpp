// The list print of the report viewer ("Imprimir Relatório") laid out into pages, from the click
// to the pages handed to the preview: the columns fitted to the page, every cell wrapped, the
// rows placed page after page. On the cash-book report between two dates over five years of the
// large cash book (49,982 movements) and on the customer report of 5,000 customers with long
// names, addresses, e-mails and web addresses (twelve columns, twice as wide as a landscape
// page, so they share its width). Each figure is the median wall time of several runs, with the
// number of pages and the peak resident memory while the print ran (the kernel's high-water
// mark of the process, started afresh before each run, once the allocator has handed back what
// it kept) and how far that peak rose above what the process held just before. As each run
// starts the high-water mark afresh, the peak printed at the end is that of the last run.
//
//   build/bin/listprint_bench
#include <QPushButton>

#include <jemalloc/jemalloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/core/database.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/periodreport.h"
#include "app/reports/registerreports.h"
#include "bench/largecashbookmain.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "platform/report/engine.h"

namespace {

const QDate kToday(2020, 6, 15);
constexpr int kCustomers = 5000;

// Writes `count` customers of every length: the shortest a name and a city, the longest with a
// name of five words, a street address, an e-mail and a web address.
void fillCustomers(int count) {
  static const char* const kNames[] = {"Maria", "José", "Antônio", "Francisca", "João",
                                       "Conceição", "Raimundo", "Sebastiana"};
  static const char* const kSurnames[] = {"da Silva", "Pereira", "de Albuquerque Cavalcanti",
                                          "Gonçalves", "Nascimento", "Vasconcelos"};
  std::mt19937 random(20240517);
  const auto pick = [&](const auto& list) {
    return QString::fromUtf8(list[random() % std::size(list)]);
  };
  ado::Connection& connection = database::connection();
  ado::Transaction transaction(connection);
  for (int i = 0; i < count; ++i) {
    const bool full = random() % 4 != 0;
    QString name = pick(kNames) + u' ' + pick(kSurnames);
    if (full) name += u' ' + pick(kSurnames) + u' ' + pick(kSurnames);
    const QString user = QStringLiteral("cliente%1").arg(i);
    const auto blankUnless = [&](const QString& text) {
      return full ? text + u' ' : QStringLiteral(" ");
    };
    connection.execute(
        QStringLiteral("INSERT INTO cliente (cliente, cpf, nascimento, telefone, cep, estado, "
                       "cidade, bairro, endereco, email, site) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {name + u' ',
         blankUnless(QStringLiteral("%1.%2.%3-%4")
                         .arg(100 + i % 900)
                         .arg(200 + i % 700)
                         .arg(300 + i % 600)
                         .arg(i % 100, 2, 10, QChar('0'))),
         QStringLiteral("19%1/%2/%3")
             .arg(50 + i % 50)
             .arg(1 + i % 12, 2, 10, QChar('0'))
             .arg(1 + i % 28, 2, 10, QChar('0')),
         blankUnless(QStringLiteral("(85) 3%1-%2").arg(i % 1000, 3, 10, QChar('0')).arg(
             1000 + i % 9000)),
         blankUnless(QStringLiteral("60%1-%2").arg(i % 1000, 3, 10, QChar('0')).arg(
             i % 1000, 3, 10, QChar('0'))),
         QStringLiteral("CE "), QStringLiteral("Fortaleza "),
         blankUnless(QStringLiteral("Aldeota")),
         blankUnless(QStringLiteral("Rua Barão de Studart, %1 - apartamento %2, bloco B")
                         .arg(100 + i)
                         .arg(random() % 1200)),
         blankUnless(user + QStringLiteral("@provedor-de-exemplo.com.br")),
         blankUnless(QStringLiteral("https://www.") + user + QStringLiteral(".exemplo.com.br"))});
  }
  transaction.commit();
}

// A figure of the process's memory from /proc/self/status, in megabytes (0 when unread).
double statusMegabytes(const char* key) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  double megabytes = 0;
  const size_t length = std::strlen(key);
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, key, length) == 0) {
      megabytes = std::strtol(line + length, nullptr, 10) / 1024.0;
      break;
    }
  std::fclose(status);
  return megabytes;
}

// Hands the memory the allocator keeps for later back to the system, then starts the process's
// high-water mark of resident memory afresh at what it holds now.
void resetPeakMemory() {
  const std::string everyArena = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
  mallctl(everyArena.c_str(), nullptr, nullptr, nullptr, 0);
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// The preview as the print sees it: it takes the pages and keeps only their number.
class PageCount : public report::Presenter {
 public:
  PageCount() { report::setPresenter(this); }
  ~PageCount() override { report::setPresenter(nullptr); }
  void present(const report::Document& document, const report::ErrorHandler&) override {
    pages = static_cast<int>(document.pages.size());
  }
  int pages = 0;
};

// Prints the viewer's list `listName` (the one the report shows) at each run.
void printShownReport(benchmark::State& state, const char* listName) {
  PageCount preview;
  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  auto* print = viewer.findChild<QPushButton*>(QStringLiteral("cmdimprimir"));
  for (auto _ : state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    resetPeakMemory();
    const double before = statusMegabytes("VmRSS:");
    state.ResumeTiming();
    print->click();
    state.PauseTiming();
    const double peak = statusMegabytes("VmHWM:");
    state.counters["MB_peak"] = peak;
    state.counters["MB_rise"] = peak - before;
    state.ResumeTiming();
  }
  state.counters["pages"] = preview.pages;
  state.counters["rows"] =
      viewer.findChild<controls::ListView*>(QString::fromLatin1(listName))->count();
}

void BM_ListPrintCashBook(benchmark::State& state) {
  if (!reports::showPeriodReport(QStringLiteral("2015/01/01"), QStringLiteral("2019/12/31"),
                                 QStringLiteral("Todos"))) {
    state.SkipWithError("the report between two dates was not shown");
    return;
  }
  printShownReport(state, "lstpagar");
}

void BM_ListPrintCustomers(benchmark::State& state) {
  reports::retcliente();
  printShownReport(state, "lstclientes");
}

BENCHMARK(BM_ListPrintCashBook)->Apply(medianOf);
BENCHMARK(BM_ListPrintCustomers)->Apply(medianOf);

}  // namespace

int main(int argc, char** argv) {
  return benchdata::runOnLargeCashBook(argc, argv, kToday, [] { fillCustomers(kCustomers); });
}
