#include "app/cashbook/modgeral.h"

#include <algorithm>
#include <vector>

#include "app/cashbook/entrylist.h"
#include "app/cashbook/listswindow.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/listfailures.h"
#include "app/core/loadprogress.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "platform/numbers.h"
#include "platform/steps.h"

namespace modgeral {

using cashbookdata::EntrySelection;
using cashbookdata::Period;

namespace {
std::optional<EntrySelection> lastSelection;
}  // namespace

const std::optional<EntrySelection>& sqlpagar() { return lastSelection; }

void forgetEntrySelection() { lastSelection.reset(); }

ListsWindow* listsWindow() {
  for (QWidget* window : forms::loadedWindows())
    if (auto* lists = dynamic_cast<ListsWindow*>(window)) return lists;
  return nullptr;
}

// ---- Stored amounts ----

currency::Currency storedAmount(const QString& text) {
  return currency::Currency::parseBrazilian(text).value_or(currency::Currency());
}

QString amountCell(const QString& text) {
  return format::formatAmountText(text, format::kListAmount);
}

QString balanceCell(currency::Currency balance) {
  return QStringLiteral("R$ ") + format::formatAmount(balance, format::kListAmount);
}

QString openingBalanceCell(const QString& storedSaldo) {
  return QStringLiteral("R$ ") + amountCell(storedSaldo);
}

QString runningBalanceCell(currency::Currency balance) {
  return format::formatAmount(balance, format::kListAmount) +
         (balance.isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"));
}

QString totalsLine(int rows, currency::Currency debits, currency::Currency credits) {
  return QString::number(rows) + QStringLiteral(" cadastros  -  DÉBITO: ") +
         format::formatAmount(debits, format::kTotalAmount) + QStringLiteral(" - CRÉDITO: ") +
         format::formatAmount(credits, format::kTotalAmount) + QStringLiteral("  -  SALDO: ") +
         format::formatAmount(credits - debits, format::kTotalAmount);
}

QString noRowsTotalsLine() {
  return QStringLiteral(
      "0 cadastros  -  DÉBITO: R$ 00,00  -  CRÉDITO: R$ 00,00  -  SALDO: R$ 00,00");
}

currency::Currency currentBalance(const QString& storedSaldo, currency::Currency debits,
                                  currency::Currency credits) {
  return (storedAmount(storedSaldo) + credits - debits).roundedToCents();
}

// ---- Row colours ----

QColor settingColour(const config::Key& key) {
  const std::optional<qint32> number = numbers::textToLong(config::read(key));
  return number ? colors::colorFromNumber(*number) : QColor();
}

// ---- The entries list's selection ----

const QStringList& periodTexts() {
  static const QStringList texts{
      QStringLiteral("Todos os dados"),   QStringLiteral("Apenas do dia"),
      QStringLiteral("Ultimos 7 dias"),   QStringLiteral("Ultimos 15 dias"),
      QStringLiteral("Apenas deste mês"), QStringLiteral("Apenas deste ano")};
  return texts;
}

std::optional<Period> periodFromText(const QString& text) {
  const QString lower = text.toLower();
  const QStringList& texts = periodTexts();
  for (int i = 0; i < texts.size(); ++i)
    if (lower == texts[i].toLower()) return static_cast<Period>(i);
  return std::nullopt;
}

EntrySelection selectionFor(Period period, const QString& accountText, const QDate& today) {
  EntrySelection selection;
  selection.period = period;
  selection.day = today;
  selection.allAccounts = accountText.toLower() == QStringLiteral("todos");
  if (!selection.allAccounts) selection.account = accountText;
  return selection;
}

// ---- Current balances ----

namespace {

void addTo(EntryTotals& totals, currency::Currency debit, currency::Currency credit) {
  if (totals.overflowed) return;
  try {
    totals.debits += debit;
    totals.credits += credit;
  } catch (const currency::CurrencyRangeError&) {
    totals.overflowed = true;
  }
}

}  // namespace

TotalsByAccount TotalsByAccount::read(const std::optional<QString>& account) {
  TotalsByAccount totals;
  cashbookdata::EntryQuery query;
  query.account = account;
  query.amountsOnly = true;
  cashbookdata::readEntries(
      query, [&totals](const cashbookdata::StoredEntry& entry) { totals.add(entry); });
  return totals;
}

void TotalsByAccount::add(const cashbookdata::StoredEntry& entry) {
  // The name's bytes are looked up where the engine holds them; only a new name is copied.
  const QByteArray name = entry.accountName();
  auto it = byExactName_.find(name);
  if (it == byExactName_.end()) it = byExactName_.insert(QByteArray(name.data(), name.size()), {});
  addTo(*it, entry.debit().amount.value_or(currency::Currency()),
        entry.credit().amount.value_or(currency::Currency()));
  folded_ = false;
}

EntryTotals TotalsByAccount::of(const QString& name) const {
  // The names are folded once, after the entries are summed by their exact text: a cash book
  // has far fewer account names than entries.
  if (!folded_) {
    byFoldedName_.clear();
    for (auto it = byExactName_.cbegin(); it != byExactName_.cend(); ++it) {
      EntryTotals& merged = byFoldedName_[QString::fromUtf8(it.key()).toCaseFolded()];
      if (it.value().overflowed)
        merged.overflowed = true;
      else
        addTo(merged, it.value().debits, it.value().credits);
    }
    folded_ = true;
  }
  return byFoldedName_.value(name.toCaseFolded());
}

currency::Currency openingBalanceFor(const QString& name, currency::Currency current) {
  const EntryTotals entries = TotalsByAccount::read(name).of(name);
  if (entries.overflowed) throw currency::CurrencyRangeError();
  return current - entries.credits + entries.debits;
}

// ---- The loads of the main window's lists ----

namespace {

// The account totals of the last load of the entries list that read every entry, and the data
// file as it stood then: the accounts list takes them as long as nothing was written since.
struct RememberedTotals {
  ado::ChangeStamp stamp;
  TotalsByAccount totals;
};
std::optional<RememberedTotals> rememberedTotals;

// The totals of every account name: those the entries list added up while nothing was written
// since, or read afresh.
TotalsByAccount currentTotals() {
  std::optional<RememberedTotals> remembered;
  remembered.swap(rememberedTotals);
  if (remembered && remembered->stamp == database::connection().changeStamp())
    return std::move(remembered->totals);
  return TotalsByAccount::read();
}

}  // namespace

void carregarpagar() {
  ListsWindow* window = listsWindow();
  if (!window) return;

  // The period box names one of the six periods: the selection is computed for today and
  // recorded. Any other text repeats the recorded selection as it stands.
  std::optional<EntrySelection> selection;
  skipOnError("compute the entries list's selection", [&] {
    if (const std::optional<Period> period = periodFromText(window->periodFilterText()))
      lastSelection = selectionFor(*period, window->accountFilterText(), Clock::today());
    selection = sqlpagar();
  });

  // A selection that cannot be run lists no row and says why. One that reads every entry adds
  // up the accounts' totals on the way, for the accounts list that usually loads next.
  std::shared_ptr<EntryList> entries;
  rememberedTotals.reset();
  if (selection) {
    try {
      if (selection->period != Period::AllData || !selection->allAccounts) {
        entries = EntryList::read(*selection);
      } else {
        // Stamped before the rows are read: a write while they are read makes the totals stale.
        const ado::ChangeStamp before = database::connection().changeStamp();
        TotalsByAccount totals;
        entries = EntryList::read(*selection, &totals);
        rememberedTotals = RememberedTotals{before, std::move(totals)};
      }
    } catch (const std::exception& error) {
      entries.reset();
      showListFailure(error);
    }
  }

  window->clearEntries();
  const int count = entries ? entries->rowCount() : 0;
  if (count == 0) {
    window->showEntries(nullptr, noRowsTotalsLine());
    return;
  }

  LoadProgress progress(
      count, std::nullopt,
      LoadProgress::Texts{
          QStringLiteral("Carregando tesmarin"),
          QStringLiteral("Por favor aguarde enquanto o software carrega os dados, este processo "
                         "pode demorar dependendo do tamanho do banco de dados.")},
      true);
  entries->addUp([&progress](int row) { progress.rowDone(row); });
  const QString totals = totalsLine(count, entries->debitTotal(), entries->creditTotal());
  window->showEntries(std::move(entries), totals);
}

void reloadLists(bool entriesToo) {
  ListFailureReport report;
  if (entriesToo) carregarpagar();
  carregarcaixabanco();
}

void reloadAfterSave(QWidget* savedFrom, bool entriesToo) {
  ListFailureReport report([savedFrom](const QString& description) {
    appearance::showError(
        savedFrom,
        QStringLiteral("Os dados foram salvos, mas a lista não pôde ser atualizada: ") + description);
  });
  reloadLists(entriesToo);
}

void carregarcaixabanco() {
  ListsWindow* window = listsWindow();
  if (!window) return;
  window->clearAccounts();
  try {
    const ado::Recordset accounts = cashbookdata::readAccounts();
    const int count = accounts.recordCount();
    if (count == 0) return;

    LoadProgress progress(
        count, std::nullopt,
        LoadProgress::Texts{
            QStringLiteral("Carregando caixas e banco ...\nAtualizando saldo bancario ..."),
            QStringLiteral("Aguarde enquanto o software carrega os bancos e caixas cadastros e "
                           "atualiza o saldo disponível em cada banco, este processo pode demorar "
                           "dependendo do tamanho do banco de dados.")},
        true);
    const TotalsByAccount totals = currentTotals();
    std::vector<controls::ListRow> rows;
    rows.reserve(static_cast<size_t>(count));
    auto listed = std::make_shared<cashbookdata::ListedAccounts>();
    listed->reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
      listed->push_back(cashbookdata::listedAccount(accounts, k));
      const QString name = accounts.textAt(k, 0);
      const QString saldo = accounts.textAt(k, 1);
      const EntryTotals entries = totals.of(name);
      if (entries.overflowed) throw currency::CurrencyRangeError();
      const currency::Currency balance = currentBalance(saldo, entries.debits, entries.credits);
      progress.rowDone(k + 1);
      rows.push_back(controls::ListRow{
          QStringList{name, balanceCell(balance), accounts.textAt(k, 2), openingBalanceCell(saldo)},
          QColor()});
    }
    progress.close();
    window->showAccounts(std::move(rows), std::move(listed));
  } catch (const std::exception& error) {
    showListFailure(error);
  }
}

}  // namespace modgeral
