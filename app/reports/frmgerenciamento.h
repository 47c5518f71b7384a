#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmgerenciamento;
}
namespace analysisdata {
struct Consultation;
}
namespace controls {
class DateField;
class ListView;
}  // namespace controls
class QComboBox;
class QLabel;
class QRadioButton;

// The consultation of the expenses and of the income: two panels of one shape, each listing the
// rows of everything, of one supplier or customer, of one status, of one account or between two
// dates, in the order chosen, with the total of the listed amounts. No command of the program
// opens it. The window only reads.
class frmgerenciamento : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmgerenciamento();
  ~frmgerenciamento() override;

  // Fills the account, supplier and customer boxes, once per load.
  void formLoad() override;

  // Make the expenses (or income) panel visible with its caption; the other panel stays as it
  // is.
  void showExpensesPanel();
  void showIncomePanel();

 private:
  // The controls of one panel, and what its consultation reads and says.
  struct Panel {
    bool income;
    QRadioButton* optparty;
    QRadioButton* optstatus;
    QRadioButton* optaccount;
    QRadioButton* optdates;
    QComboBox* cboparty;
    QComboBox* cboaccount;
    QRadioButton* optdone;
    controls::DateField* first;
    controls::DateField* last;
    controls::ListView* list;
    QLabel* total;
  };
  void consult(const Panel& panel);

  std::unique_ptr<Ui::frmgerenciamento> ui;
  Panel expenses_;
  Panel income_;
};

// The main window's two openers of the window, one per panel.
void abrirgerenciamentodespesas();
void abrirgerenciamentolucros();
