#include "app/cashbook/entrylist.h"

#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <algorithm>
#include <numeric>

#include "app/cashbook/modgeral.h"
#include "platform/ado/connection.h"
#include "platform/format.h"

namespace modgeral {

using cashbookdata::EntryColumn;

namespace {

// The dates the rows hold, each kept once with its shown text and its place in the engine's
// order. A date in the stored form "yyyy/mm/dd" is found by its number, any other text by its
// bytes, and a value that is no text by its type and bytes.
class Dates {
 public:
  quint32 indexOf(const ado::Row& row) {
    const int column = cashbookdata::kEntryDate;
    const ado::Row::Raw raw = row.raw(column);
    if (raw.type != SQLITE_TEXT) {
      const QByteArray key = otherKey(raw);
      const auto known = others_.constFind(key);
      if (known != others_.cend()) return *known;
      const quint32 index = add(raw, row.text(column));
      others_.insert(key, index);
      return index;
    }
    if (const int number = storedDateNumber(raw.bytes); number >= 0) {
      const auto known = numbers_.constFind(number);
      if (known != numbers_.cend()) return *known;
      const quint32 index = add(raw, QString::fromLatin1(raw.bytes));
      numbers_.insert(number, index);
      return index;
    }
    const auto known =
        texts_.constFind(QByteArray::fromRawData(raw.bytes.data(), raw.bytes.size()));
    if (known != texts_.cend()) return *known;
    const quint32 index = add(raw, QString::fromUtf8(raw.bytes));
    texts_.insert(raw.bytes.toByteArray(), index);
    return index;
  }

  // Each date's rank in the engine's order, by index; equal dates share their rank.
  std::vector<quint32> ranks() const {
    std::vector<quint32> byOrder(values_.size());
    std::iota(byOrder.begin(), byOrder.end(), 0u);
    std::sort(byOrder.begin(), byOrder.end(),
              [this](quint32 a, quint32 b) { return values_[a] < values_[b]; });
    std::vector<quint32> rank(values_.size());
    for (size_t k = 0; k < byOrder.size(); ++k)
      rank[byOrder[k]] = k > 0 && values_[byOrder[k]] == values_[byOrder[k - 1]]
                             ? rank[byOrder[k - 1]]
                             : static_cast<quint32>(k);
    return rank;
  }

  QStringList takeShown() { return std::move(shown_); }

 private:
  // yyyymmdd for a text of exactly the form "yyyy/mm/dd" (digits and slashes), else -1.
  static int storedDateNumber(QByteArrayView text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return -1;
    int number = 0;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
      const char c = text[i];
      if (c < '0' || c > '9') return -1;
      number = number * 10 + (c - '0');
    }
    return number;
  }

  quint32 add(const ado::Row::Raw& raw, const QString& stored) {
    values_.push_back(ado::OrderedValue::of(raw));
    shown_.append(format::showStoredDate(stored));
    return static_cast<quint32>(values_.size() - 1);
  }

  // A value that is no text, told apart from the others by its type.
  static QByteArray otherKey(const ado::Row::Raw& raw) {
    QByteArray key(1, static_cast<char>('0' + raw.type));
    if (raw.type == SQLITE_INTEGER) {
      key.append(reinterpret_cast<const char*>(&raw.integer), sizeof raw.integer);
    } else if (raw.type == SQLITE_FLOAT) {
      key.append(reinterpret_cast<const char*>(&raw.real), sizeof raw.real);
    } else {
      key.append(raw.bytes);
    }
    return key;
  }

  QHash<int, quint32> numbers_;
  QHash<QByteArray, quint32> texts_;
  QHash<QByteArray, quint32> others_;
  std::vector<ado::OrderedValue> values_;
  QStringList shown_;
};

// The second sort key of every row: whole numbers as they always are, or, from the first one
// that is not, every row's value as the engine orders it.
class Ids {
 public:
  explicit Ids(size_t expected) { whole_.reserve(expected); }

  void add(const ado::Row& row) {
    const ado::Row::Raw raw = row.raw(cashbookdata::kEntryId);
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

// Moves every element of `items` to its place: the one at `order[k]` goes to k.
template <class T>
void permute(std::vector<T>& items, const std::vector<quint32>& order) {
  std::vector<bool> placed(items.size(), false);
  for (size_t start = 0; start < items.size(); ++start) {
    if (placed[start] || order[start] == start) continue;
    T held = std::move(items[start]);
    size_t to = start;
    for (;;) {
      placed[to] = true;
      const size_t from = order[to];
      if (from == start) {
        items[to] = std::move(held);
        break;
      }
      items[to] = std::move(items[from]);
      to = from;
    }
  }
}

}  // namespace

std::shared_ptr<EntryList> EntryList::read(const cashbookdata::EntrySelection& selection,
                                           TotalsByAccount* totals) {
  auto list = std::make_shared<EntryList>();
  std::vector<Row>& rows = list->rows_;
  // Every entry, the longest list, is counted first (the engine counts a whole table quickly,
  // and brings its pages in on the way), so that the rows are made in place.
  size_t expected = 0;
  if (selection.period == cashbookdata::Period::AllData && selection.allAccounts)
    expected = static_cast<size_t>(std::max(0, cashbookdata::countEntries(selection)));
  rows.reserve(expected);
  Dates dates;
  Ids ids(expected);
  auto textsOf = [&list](Row& row) -> Texts& {
    if (row.texts == 0) {
      list->texts_.emplace_back();
      row.texts = static_cast<quint32>(list->texts_.size());
    }
    return list->texts_[row.texts - 1];
  };

  cashbookdata::readEntries(selection, [&](const ado::Row& stored) {
    Row row;
    const ado::Row::Raw code = stored.raw(EntryColumn::kEntryCode);
    if (code.type == SQLITE_INTEGER) {
      row.code = code.integer;
    } else {
      row.flags |= CodeAsText;
      textsOf(row).code = stored.text(EntryColumn::kEntryCode);
    }
    row.date = dates.indexOf(stored);
    ids.add(stored);

    const ado::Row::Raw description = stored.raw(EntryColumn::kEntryDescription);
    row.description = list->descriptions_.size();
    if (description.type == SQLITE_TEXT || description.type == SQLITE_BLOB)
      list->descriptions_.append(description.bytes);
    else if (description.type != SQLITE_NULL)
      list->descriptions_.append(stored.text(EntryColumn::kEntryDescription).toUtf8());
    row.descriptionSize = static_cast<quint32>(list->descriptions_.size() - row.description);

    ColumnAmount debit = columnAmount(stored, EntryColumn::kEntryDebit);
    ColumnAmount credit = columnAmount(stored, EntryColumn::kEntryCredit);
    if (debit.amount) {
      row.flags |= DebitRead;
      row.debit = *debit.amount;
    } else if (!debit.unreadText.isEmpty()) {
      textsOf(row).debit = std::move(debit.unreadText);
    }
    if (credit.amount) {
      row.flags |= CreditRead;
      row.credit = *credit.amount;
    } else if (!credit.unreadText.isEmpty()) {
      textsOf(row).credit = std::move(credit.unreadText);
    }
    if (totals) totals->add(stored, EntryColumn::kEntryAccount, debit.amount, credit.amount);
    rows.push_back(row);
  });
  list->descriptions_.squeeze();

  // By date, then id, as the engine orders them; rows alike in both keep table order.
  const std::vector<quint32> rankOfDate = dates.ranks();
  std::vector<quint32> rankOfRow(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) rankOfRow[k] = rankOfDate[rows[k].date];
  permute(rows, sortedOrder(rankOfRow, rankOfDate.size(), ids));
  list->dates_ = dates.takeShown();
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
  for (size_t k = 0; k < rows_.size(); ++k) {
    Row& row = rows_[k];
    try {
      running = running + row.credit - row.debit;
    } catch (const currency::CurrencyRangeError&) {
    }
    row.balance = running;
    if (running.isNegative())
      row.flags |= BelowZero;
    else
      row.flags &= ~BelowZero;
    if (row.flags & DebitRead) addSkippingOverflow(debits_, row.debit.roundedToCents());
    if (row.flags & CreditRead) addSkippingOverflow(credits_, row.credit.roundedToCents());
    if (rowDone) rowDone(static_cast<int>(k) + 1);
  }
}

void EntryList::setColours(const QColor& zeroOrAbove, const QColor& belowZero) {
  zeroOrAbove_ = zeroOrAbove;
  belowZero_ = belowZero;
}

QString EntryList::cell(int index, int column) const {
  const Row& row = rows_[static_cast<size_t>(index)];
  const Texts* texts = row.texts ? &texts_[row.texts - 1] : nullptr;
  switch (column) {
    case 0:
      return row.flags & CodeAsText ? texts->code : QString::number(row.code);
    case 1:
      return dates_[row.date];
    case 2:
      return QString::fromUtf8(descriptions_.constData() + row.description,
                               static_cast<qsizetype>(row.descriptionSize));
    case 3:
      if (row.flags & DebitRead) return format::formatAmount(row.debit, format::kListAmount);
      return texts ? texts->debit : QString();
    case 4:
      if (row.flags & CreditRead) return format::formatAmount(row.credit, format::kListAmount);
      return texts ? texts->credit : QString();
    case 5:
      return runningBalanceCell(row.balance);
    default:
      return QString();
  }
}

QColor EntryList::background(int index) const {
  return rows_[static_cast<size_t>(index)].flags & BelowZero ? belowZero_ : zeroOrAbove_;
}

}  // namespace modgeral
