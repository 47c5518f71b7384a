#pragma once

#include <QWidget>
#include <memory>
#include <optional>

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
  // balance `shownBalance` ("R$ ..."), and `stored`'s name, notes and opening balance in the
  // boxes (none: those boxes keep what they hold). A save rewrites the first account of that
  // name.
  void openToEdit(const QString& name, const QString& shownBalance,
                  const std::optional<cashbookdata::Account>& stored);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();

  std::unique_ptr<Ui::frmeditarbanco> ui;
  // The account being edited, and its current balance as shown when the editor opened.
  QString editedName_;
  QString shownBalance_;
};
