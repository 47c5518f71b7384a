#include "app/cashbook/entrylist.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <numeric>

#include "app/cashbook/modgeral.h"
#include "platform/ado/connection.h"

namespace modgeral {

namespace {

// The second sort key of every row: whole numbers as they always are, or, from the first one
// that is not, every row's value as the engine orders it.
class Ids {
 public:
  explicit Ids(size_t expected) { whole_.reserve(expected); }

  void add(const cashbookdata::StoredEntry& entry) {
    const ado::Row::Raw raw = entry.raw(cashbookdata::kEntryId);
    if (others_.empty() && raw.type == SQLITE_INTEGER) {
      whole_.push_back(raw.integer);
      return;
    }
    if (others_.empty()) {
      others_.reserve(whole_.capacity() + 1);
      for (qint64 id : whole_) others_.push_back(ado::OrderedValue::ofInteger(id));
      whole_ = std::vector<qint64>();
    }
    others_.push_back(ado::OrderedValue::of(raw));
  }

  bool less(quint32 a, quint32 b) const {
    return others_.empty() ? whole_[a] < whole_[b] : others_[a] < others_[b];
  }

 private:
  std::vector<qint64> whole_;
  std::vector<ado::OrderedValue> others_;
};

// The rows in order of their rank, then of their id, then of their place. The ranks are few
// (one per date), so rows are first dealt to their rank in place order; within a date the ids
// usually come in order already, and are sorted only when they do not.
std::vector<quint32> sortedOrder(const std::vector<quint32>& rankOfRow, size_t ranks,
                                 const Ids& ids) {
  std::vector<quint32> start(ranks + 1, 0);
  for (quint32 rank : rankOfRow) ++start[rank + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<quint32> order(rankOfRow.size());
  std::vector<quint32> next(start.begin(), start.end() - 1);
  for (quint32 row = 0; row < rankOfRow.size(); ++row) order[next[rankOfRow[row]]++] = row;
  const auto byId = [&ids](quint32 a, quint32 b) {
    if (ids.less(a, b)) return true;
    if (ids.less(b, a)) return false;
    return a < b;
  };
  for (size_t rank = 0; rank < ranks; ++rank) {
    const auto first = order.begin() + start[rank], last = order.begin() + start[rank + 1];
    if (!std::is_sorted(first, last, byId)) std::sort(first, last, byId);
  }
  return order;
}

}  // namespace

std::shared_ptr<EntryList> EntryList::read(const cashbookdata::EntrySelection& selection,
                                           TotalsByAccount* totals) {
  auto list = std::make_shared<EntryList>();
  cashbookdata::EntryRows& rows = list->rows_;
  const cashbookdata::EntryQuery query = cashbookdata::entryQuery(selection);
  // Every entry, the longest list, is counted first (the engine counts a whole table quickly,
  // and brings its pages in on the way), so that the ids are kept in place.
  int expected = 0;
  if (selection.period == cashbookdata::Period::AllData && selection.allAccounts)
    expected = cashbookdata::countEntries(query);
  rows.reserve(expected);
  Ids ids(static_cast<size_t>(std::max(0, expected)));
  cashbookdata::readEntries(query, [&](const cashbookdata::StoredEntry& entry) {
    rows.add(entry);
    ids.add(entry);
    if (totals) totals->add(entry);
  });
  rows.squeeze();

  // By date, then id, as the engine orders them; rows alike in both keep table order.
  const std::vector<quint32> rankOfDate = rows.dateRanks();
  std::vector<quint32> rankOfRow(static_cast<size_t>(rows.size()));
  for (int k = 0; k < rows.size(); ++k)
    rankOfRow[static_cast<size_t>(k)] = rankOfDate[rows.dateIndex(k)];
  rows.reorder(sortedOrder(rankOfRow, rankOfDate.size(), ids));
  return list;
}

void EntryList::addUp(const std::function<void(int)>& rowDone) {
  currency::Currency running;
  debits_ = credits_ = currency::Currency();
  auto addSkippingOverflow = [](currency::Currency& sum, currency::Currency value) {
    try {
      sum += value;
    } catch (const currency::CurrencyRangeError&) {
    }
  };
  balances_.assign(static_cast<size_t>(rows_.size()), currency::Currency());
  for (int k = 0; k < rows_.size(); ++k) {
    const std::optional<currency::Currency> debit = rows_.debit(k).amount;
    const std::optional<currency::Currency> credit = rows_.credit(k).amount;
    try {
      running =
          running + credit.value_or(currency::Currency()) - debit.value_or(currency::Currency());
    } catch (const currency::CurrencyRangeError&) {
    }
    balances_[static_cast<size_t>(k)] = running;
    if (debit) addSkippingOverflow(debits_, debit->roundedToCents());
    if (credit) addSkippingOverflow(credits_, credit->roundedToCents());
    if (rowDone) rowDone(k + 1);
  }
}

void EntryList::setColours(const QColor& zeroOrAbove, const QColor& belowZero) {
  zeroOrAbove_ = zeroOrAbove;
  belowZero_ = belowZero;
}

currency::Currency EntryList::balance(int row) const {
  return static_cast<size_t>(row) < balances_.size() ? balances_[static_cast<size_t>(row)]
                                                     : currency::Currency();
}

QString EntryList::cell(int row, int column) const {
  return column == 5 ? runningBalanceCell(balance(row)) : rows_.cell(row, column);
}

QColor EntryList::background(int row) const {
  return balance(row).isNegative() ? belowZero_ : zeroOrAbove_;
}

}  // namespace modgeral
