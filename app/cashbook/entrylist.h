#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "app/cashbook/cashbookdata.h"
#include "platform/controls/listview.h"
#include "platform/currency.h"

namespace modgeral {

class TotalsByAccount;

// The rows of the entries list: the selected entries oldest first (by `data`, then `id`, as the
// engine orders those columns), each with its running balance. A row is kept as a few values
// (its key, its amounts as numbers, its description as stored among all the others, its date
// as one of the dates the list holds) and its six cells are written when they are read:
// "código", the date as "dd/mm/yyyy", the description, the debit and credit with "##,##0.00"
// (a stored text that does not read as an amount unchanged), and the running balance with
// " D" or " C". Each row is drawn on the colour of its balance's sign.
class EntryList : public controls::RowSource {
 public:
  // Reads the entries of `selection` and puts them in order. With `totals`, every entry read
  // is also added to them by its account name, in table order.
  static std::shared_ptr<EntryList> read(const cashbookdata::EntrySelection& selection,
                                         TotalsByAccount* totals = nullptr);

  // Adds up, row by row in list order, the running balance (the amounts in full; a step that
  // would leave the range of the currency type is skipped) and the debit and credit totals of
  // the cells (the amounts rounded to cents). `rowDone(k)` runs after row k (from 1).
  void addUp(const std::function<void(int)>& rowDone = {});
  currency::Currency debitTotal() const { return debits_; }
  currency::Currency creditTotal() const { return credits_; }

  // The colours of the rows whose running balance is zero or above, and below zero (an invalid
  // colour leaves the list's own). Rows have no colour until they are given.
  void setColours(const QColor& zeroOrAbove, const QColor& belowZero);

  // The rows as they were read, in list order.
  const cashbookdata::EntryRows& rows() const { return rows_; }

  int rowCount() const override { return static_cast<int>(rows_.size()); }
  QString cell(int row, int column) const override;
  QColor background(int row) const override;

 private:
  currency::Currency balance(int row) const;

  cashbookdata::EntryRows rows_;
  std::vector<currency::Currency> balances_;  // each row's running balance, once added up
  currency::Currency debits_, credits_;
  QColor zeroOrAbove_, belowZero_;
};

}  // namespace modgeral
