#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmadicionar;
}
namespace controls {
class Button;
class DateField;
}  // namespace controls
class MoneyLineEdit;
class QComboBox;

// The entry window: one movement of the cash book typed in or changed (its account, date,
// description, debit and credit). Its mode lives in the confirm button's caption: "Adicionar"
// adds a row to `pagar`, anything else rewrites the row `modgeral::codigoeditado`. It keeps
// itself above the other windows while it is open, except while its date is being picked and
// while it shows a message.
class frmadicionar : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmadicionar();
  ~frmadicionar() override;

  void formLoad() override;

  // Refills the account box with every account, the first one as its text.
  void carregarbanco();

  QComboBox* cboorigem;
  controls::DateField* txtdata;
  QComboBox* txtdescricao;
  MoneyLineEdit* txtdebito;
  MoneyLineEdit* txtcredito;
  controls::Button* cmdinserir;
  controls::Button* cmdcancelar;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();
  void cmdcancelar_Click();
  // The list of blank required data ("\nData", "\nDescrição"), empty when all are given.
  QString blankRequiredData() const;

  std::unique_ptr<Ui::frmadicionar> ui;
};
