#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "app/reports/analysisdata.h"
#include "platform/forms.h"

namespace Ui {
class frmvenpormes;
}

// The cash book of one year month by month: one tab per month, the month's movements of every
// account in table order with each row's own balance, and a count and totals line. The tabs
// show the window's applied year, which only the opener and "Verificar contas no ano
// selecionado" change. The window only reads.
class frmvenpormes : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmvenpormes();
  ~frmvenpormes() override;

  void formLoad() override;

  // Applies the year box's text as the window's year and lists January of it on the first tab.
  void carregarinicio();

  // What the menu item and the entries list's popup item do to the shown window: its caption,
  // its year box and its kind of book for the current year, then carregarinicio.
  void openOnThisYear();

 private:
  void cmdverificar_Click();
  void meses_Switch();
  // Lists the movements of `month` (1 to 12) of the applied year.
  void loadMonth(int month);

  std::unique_ptr<Ui::frmvenpormes> ui;
  QString ano;  // the applied year
  analysisdata::MonthMovements movements_;
};

// "Visualizar contas por mês" and "Separadas por mês": the month view shown for the current
// year, loading it on first use.
void showMonthViewForThisYear();
