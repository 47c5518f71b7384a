/*
 * Lists the cash-book movements of one year a month at a time, above a line with their count and
 * totals. The opener and the button both end in carregarinicio, which copies the year box into
 * `ano`, selects the first tab and loads January. A tab switch goes straight to loadMonth and
 * reads `ano`, not the box, so a year picked there changes nothing until it is applied. In
 * loadMonth one CashBookReport supplies both the list's rows and the totals.
 */
#include "app/reports/frmvenpormes.h"

#include "app/core/choicebox.h"
#include "app/reports/analysisdata.h"
#include "app/reports/analysisui.h"
#include "app/reports/cashbookreport.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/steps.h"
#include "ui_frmvenpormes.h"

namespace {

const QString kNoMovementsLine =
    QStringLiteral("0 cadastros  -  DÉBITO: R$ 00,00 - CRÉDITO: R$ 00,00 - SALDO: R$ 00,00");

// The balance is credits minus debits, so debits of 200 and credits of 150 give a balance of -50.
QString totalsLine(int rows, currency::Currency debits, currency::Currency credits) {
  return QString::number(rows) + QStringLiteral(" cadastros  -  DÉBITO: ") +
         format::formatAmount(debits, format::kTotalAmount) + QStringLiteral(" - CRÉDITO: ") +
         format::formatAmount(credits, format::kTotalAmount) + QStringLiteral("  -  SALDO: ") +
         format::formatAmount(credits - debits, format::kTotalAmount);
}

}  // namespace

frmvenpormes::frmvenpormes() : ui(std::make_unique<Ui::frmvenpormes>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  choicebox::refuseTyping(ui->cboano);
  ui->cboano->setEditText(QStringLiteral("2005"));
  connect(ui->cmdverificar, &QPushButton::clicked, this, &frmvenpormes::cmdverificar_Click);
  connect(ui->meses, &controls::TabStrip::tabSwitched, this, &frmvenpormes::meses_Switch);
  forms::centerOnScreen(this);
}

frmvenpormes::~frmvenpormes() = default;

void frmvenpormes::formLoad() {
  // Set before the guarded fill of the year box, so the window has a year to load from even when
  // that fill fails.
  ano = QString::number(Clock::today().year());
  skipOnError("filling the year box", [this] {
    analysisui::fillThenShow(ui->cboano, analysisui::years(2000, 2150), ui->cboano->currentText());
  });
}

void frmvenpormes::openOnThisYear() {
  const QString thisYear = QString::number(Clock::today().year());
  setWindowTitle(QStringLiteral("Visualizando tesmarin separadas por mês - ano de ") + thisYear);
  choicebox::showText(ui->cboano, thisYear);
  ui->lbltipo->setText(QStringLiteral("pagar"));
  carregarinicio();
}

void frmvenpormes::carregarinicio() {
  ano = ui->cboano->currentText();
  ui->meses->setActiveTab(0);
  loadMonth(1);
}

void frmvenpormes::cmdverificar_Click() {
  ano = ui->cboano->currentText();
  setWindowTitle(QStringLiteral("Visualizando contas a pagar separadas por mês - ano de ") + ano);
  carregarinicio();
}

// Tabs count from 0 and months from 1: the tab at index 3 loads month 4, April.
void frmvenpormes::meses_Switch() { loadMonth(ui->meses->activeTab() + 1); }

void frmvenpormes::loadMonth(int month) {
  ui->lstlista->clear();
  try {
    auto movements = std::make_shared<reports::CashBookReport>(movements_.of(ano, month));
    if (movements->rowCount() == 0) {
      ui->lblest->setText(kNoMovementsLine);
      return;
    }
    forms::processPendingEvents();
    // The totals and the range check below both depend on this pass, so it comes before either is
    // read.
    movements->addUp();
    // A sum or a balance out of the currency range is a failure here, not a cell left empty.
    if (movements->leftTheRange()) throw currency::CurrencyRangeError();
    // Built before the report is handed to the list: the std::move below leaves `movements` null,
    // and reading the totals through it afterwards would dereference a null pointer.
    const QString line =
        totalsLine(movements->rowCount(), movements->debits(), movements->credits());
    ui->lstlista->setRows(std::shared_ptr<const controls::RowSource>(std::move(movements)));
    ui->lblest->setText(line);
  } catch (const std::exception& error) {
    // A month that could not be read is not shown as one without movements.
    ui->lstlista->clear();
    ui->lblest->clear();
    analysisui::showFailure(error);
  }
}

void showMonthViewForThisYear() {
  frmvenpormes& window = forms::shared<frmvenpormes>();
  forms::showModeless(&window);
  window.openOnThisYear();
}
