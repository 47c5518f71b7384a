#pragma once

#include <QWidget>
#include <memory>

#include "app/cashbook/cashbookdata.h"
#include "platform/forms.h"

namespace Ui {
class frmeditarbanco;
}

// The account editor: the notes and the opening balance of one account, whose name is shown but
// cannot be changed. The value box shows the account's current balance; leaving it as shown
// keeps the stored opening balance, changing it makes the typed value the account's current
// balance (the opening balance follows).
class frmeditarbanco : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmeditarbanco();
  ~frmeditarbanco() override;

  void formLoad() override;

  // Shows the window for the account `name` as the accounts list shows it, with its current
  // balance `shownBalance` ("R$ ..."), and `stored`'s name, notes and opening balance, as they
  // were read, in the boxes. A save rewrites that account only while it still holds what was
  // read; otherwise it says so, the accounts list shows what is stored now, and the window
  // keeps what was typed.
  void openToEdit(const QString& name, const QString& shownBalance,
                  const cashbookdata::LoadedAccount& stored);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();

  std::unique_ptr<Ui::frmeditarbanco> ui;
  // The account being edited: its name in the list, its row as read, and its current balance
  // as shown when the editor opened.
  QString editedName_;
  cashbookdata::ReadRow editedRow_;
  QString shownBalance_;
};
