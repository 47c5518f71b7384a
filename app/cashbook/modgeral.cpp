#include "app/cashbook/modgeral.h"

#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "app/cashbook/listswindow.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "app/core/frmcarregando.h"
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

std::optional<EntrySelection> sqlpagar;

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

bool runningBalanceIsNegative(const QString& cell) { return cell.endsWith(QStringLiteral(" D")); }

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
  const ado::Recordset entries = cashbookdata::readEntryAmounts(account);
  TotalsByAccount totals;
  const int count = entries.recordCount();
  for (int i = 0; i < count; ++i)
    totals.add(entries.textAt(i, 0), entries.textAt(i, 1), entries.textAt(i, 2));
  return totals;
}

void TotalsByAccount::add(const QString& origem, const QString& debito, const QString& credito) {
  addTo(byExactName_[origem], storedAmount(debito), storedAmount(credito));
  folded_ = false;
}

EntryTotals TotalsByAccount::of(const QString& name) const {
  // The names are folded once, after the entries are summed by their exact text: a cash book
  // has far fewer account names than entries.
  if (!folded_) {
    byFoldedName_.clear();
    for (auto it = byExactName_.cbegin(); it != byExactName_.cend(); ++it) {
      EntryTotals& merged = byFoldedName_[it.key().toCaseFolded()];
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

// The progress window of a load: shown with its texts and a bar from 0 to the number of rows,
// unloaded when the load ends, however it ends. The bar moves at most ten times a second and
// at the last row: a bar repainted for every row would cost more than the load itself.
class LoadProgress {
 public:
  LoadProgress(const QString& title, const QString& text, int rows) : rows_(rows) {
    frmcarregando& window = forms::shared<frmcarregando>();
    window.setTitle(title);
    window.setText(text);
    forms::showModeless(&window);
    forms::processPendingEvents();
    window.setMaximum(rows);
    window_ = &window;
    sinceUpdate_.start();
  }
  ~LoadProgress() { close(); }
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // Row `row` (from 1) is done.
  void rowDone(int row) {
    if (!window_) return;
    const bool last = row == rows_;
    if (!last && (row % 256 != 0 || sinceUpdate_.elapsed() < kUpdateEveryMs)) return;
    window_->setValue(row);
    sinceUpdate_.restart();
  }

  void close() {
    if (!open_) return;
    open_ = false;
    forms::unload<frmcarregando>();
  }

 private:
  static constexpr qint64 kUpdateEveryMs = 100;
  int rows_;
  QPointer<frmcarregando> window_;
  QElapsedTimer sinceUpdate_;
  bool open_ = true;
};

// A step of a sum that leaves the range of the currency type is skipped: the sum keeps its
// value and the load goes on. The running balance's steps are skipped the same way.
void addSkippingOverflow(currency::Currency& sum, currency::Currency value) {
  try {
    sum += value;
  } catch (const currency::CurrencyRangeError&) {
  }
}

struct EntryRows {
  std::vector<controls::ListRow> rows;
  currency::Currency debits;
  currency::Currency credits;
};

// An amount's list cell: a stored text already in the cell's form is shared rather than
// written anew.
QString amountCellOf(const std::optional<currency::Currency>& amount, const QString& stored) {
  if (!amount || format::isFormattedAmount(stored)) return stored;
  return format::formatAmount(*amount, format::kListAmount);
}

// The entries list's rows for the selected entries: the running balance adds the amounts in
// full, the totals add them as their cells show them (rounded to cents).
EntryRows entryRows(const ado::Recordset& entries, LoadProgress& progress) {
  const int codigo = entries.fieldIndex(QStringLiteral("código"));
  const int data = entries.fieldIndex(QStringLiteral("data"));
  const int descricao = entries.fieldIndex(QStringLiteral("descricao"));
  const int debito = entries.fieldIndex(QStringLiteral("debito"));
  const int credito = entries.fieldIndex(QStringLiteral("credito"));
  const int count = entries.recordCount();
  EntryRows result;
  result.rows.reserve(static_cast<size_t>(count));
  currency::Currency running;
  // Entries come in date order, so each date text is converted once for its run of rows.
  QString lastDate, lastShownDate;
  for (int i = 0; i < count; ++i) {
    progress.rowDone(i + 1);
    const QString storedDate = entries.textAt(i, data);
    if (i == 0 || storedDate != lastDate) {
      lastDate = storedDate;
      lastShownDate = format::showStoredDate(storedDate);
    }
    const QString debitText = entries.textAt(i, debito);
    const QString creditText = entries.textAt(i, credito);
    const std::optional<currency::Currency> debit = currency::Currency::parseBrazilian(debitText);
    const std::optional<currency::Currency> credit = currency::Currency::parseBrazilian(creditText);

    try {
      running =
          running + credit.value_or(currency::Currency()) - debit.value_or(currency::Currency());
    } catch (const currency::CurrencyRangeError&) {
    }
    if (debit) addSkippingOverflow(result.debits, debit->roundedToCents());
    if (credit) addSkippingOverflow(result.credits, credit->roundedToCents());

    result.rows.push_back(controls::ListRow{
        QStringList{entries.textAt(i, codigo), lastShownDate, entries.textAt(i, descricao),
                    amountCellOf(debit, debitText), amountCellOf(credit, creditText),
                    runningBalanceCell(running)},
        QColor()});
  }
  return result;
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
      sqlpagar = selectionFor(*period, window->accountFilterText(), Clock::today());
    selection = sqlpagar;
  });

  // A selection that cannot be run lists no row.
  ado::Recordset entries;
  if (selection)
    skipOnError("read the entries list's rows",
                [&] { entries = cashbookdata::readEntries(*selection); });

  window->clearEntries();
  const int count = entries.recordCount();
  if (count == 0) {
    window->showEntries({}, noRowsTotalsLine());
    return;
  }

  LoadProgress progress(
      QStringLiteral("Carregando tesmarin"),
      QStringLiteral("Por favor aguarde enquanto o software carrega os dados, este processo pode "
                     "demorar dependendo do tamanho do banco de dados."),
      count);
  EntryRows built = entryRows(entries, progress);
  entries = ado::Recordset();
  const QString totals = totalsLine(count, built.debits, built.credits);
  window->showEntries(std::move(built.rows), totals);
}

void reloadAfterSave(QWidget* savedFrom, bool entriesToo) {
  try {
    if (entriesToo) carregarpagar();
    carregarcaixabanco();
  } catch (const std::exception& error) {
    appearance::showError(
        savedFrom, QStringLiteral("Os dados foram salvos, mas a lista não pôde ser atualizada: ") +
                       errorDescription(error));
  }
}

void carregarcaixabanco() {
  ListsWindow* window = listsWindow();
  if (!window) return;
  const ado::Recordset accounts = cashbookdata::readAccounts();
  window->clearAccounts();
  const int count = accounts.recordCount();
  if (count == 0) return;

  LoadProgress progress(
      QStringLiteral("Carregando caixas e banco ...\nAtualizando saldo bancario ..."),
      QStringLiteral("Aguarde enquanto o software carrega os bancos e caixas cadastros e atualiza "
                     "o saldo disponível em cada banco, este processo pode demorar dependendo "
                     "do tamanho do banco de dados."),
      count);
  const TotalsByAccount totals = TotalsByAccount::read();
  std::vector<controls::ListRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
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
  window->showAccounts(std::move(rows));
}

}  // namespace modgeral
