#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/cashbook/cashbookdata.h"
#include "platform/forms.h"

class QStringListModel;

namespace Ui {
class frmadicionar;
}

// The entry window: one movement of the cash book typed in or changed (its account, date,
// description, debit and credit). Its mode lives in the confirm button's caption: "Adicionar"
// adds a row to `pagar`, anything else rewrites the entry the window was opened to edit. It
// keeps itself above the other windows while it is open, except while its date is being picked
// and while it shows a message.
class frmadicionar : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmadicionar();
  ~frmadicionar() override;

  void formLoad() override;

  // Refills the account box with every account, the first one as its text.
  void carregarbanco();

  // Shows the window in add mode. A window already open keeps what it holds (also values
  // loaded for an edit); only its captions and its account list change.
  void openToAdd();

  // Shows the window in edit mode for the entry `entry` as it was read, with its values in the
  // boxes. The save rewrites the entry only while it still holds what was read; otherwise it
  // says so, both lists show what is stored now, and the window keeps what was typed.
  void openToEdit(const cashbookdata::LoadedEntry& entry);

  // An account has just been stored: while the window is shown, its account list is refilled
  // and the new name chosen, whatever the mode, and the window comes back in front.
  void offerNewAccount(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();
  void cmdcancelar_Click();
  // The list of blank required data ("\nData", "\nDescrição"), empty when all are given.
  QString blankRequiredData() const;

  std::unique_ptr<Ui::frmadicionar> ui;
  // What the description box lists: every description already used (its model).
  QStringListModel* descriptions_ = nullptr;
  // The entry opened for editing, as it was read; nothing else changes it.
  cashbookdata::ReadRow editedRow_;
};
