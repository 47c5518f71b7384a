#include "app/reports/frmvenpormes.h"

#include <QHash>

#include <vector>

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

QString totalsLine(int rows, currency::Currency debits, currency::Currency credits) {
  return QString::number(rows) + QStringLiteral(" cadastros  -  DÉBITO: ") +
         format::formatAmount(debits, format::kTotalAmount) + QStringLiteral(" - CRÉDITO: ") +
         format::formatAmount(credits, format::kTotalAmount) + QStringLiteral("  -  SALDO: ") +
         format::formatAmount(credits - debits, format::kTotalAmount);
}

struct MonthRows {
  std::vector<controls::ListRow> rows;
  currency::Currency debits;
  currency::Currency credits;
};

MonthRows monthRows(const ado::Recordset& movements) {
  MonthRows result;
  result.rows.reserve(static_cast<size_t>(movements.recordCount()));
  QHash<QString, QString> shownDates;  // a month has few dates and many rows
  for (int i = 0; i < movements.recordCount(); ++i) {
    const QString data = movements.textAt(i, 1);
    auto shown = shownDates.constFind(data);
    if (shown == shownDates.cend()) shown = shownDates.insert(data, format::showStoredDate(data));
    const QString debito = movements.textAt(i, 3);
    const QString credito = movements.textAt(i, 4);
    const std::optional<currency::Currency> debit = reports::storedAmount(debito);
    const std::optional<currency::Currency> credit = reports::storedAmount(credito);
    QString balance;
    if (debit && credit) {
      const currency::Currency difference = *credit - *debit;
      balance = format::formatAmount(difference, format::kListAmount) +
                (difference.isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"));
    }
    if (debit) result.debits += debit->roundedToCents();
    if (credit) result.credits += credit->roundedToCents();
    result.rows.push_back(
        controls::ListRow{{movements.textAt(i, 0), *shown, movements.textAt(i, 2),
                           reports::amountCell(debito, debit),
                           reports::amountCell(credito, credit), balance},
                          QColor()});
  }
  return result;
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

void frmvenpormes::meses_Switch() { loadMonth(ui->meses->activeTab() + 1); }

void frmvenpormes::loadMonth(int month) {
  ui->lstlista->clear();
  try {
    const ado::Recordset movements = movements_.of(ano, month);
    if (movements.recordCount() == 0) {
      ui->lblest->setText(kNoMovementsLine);
      return;
    }
    forms::processPendingEvents();
    MonthRows built = monthRows(movements);
    const QString line = totalsLine(movements.recordCount(), built.debits, built.credits);
    ui->lstlista->setRows(std::move(built.rows));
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
