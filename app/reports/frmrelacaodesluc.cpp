/*
 * Compares the debits with the credits of the accounts over a chosen period. The four button
 * handlers differ only in the Period they build and in the list and label they name. They all end
 * in compare(), which reads the account names, has the sums worked out and writes the rows and the
 * totals. formLoad() fills the two year boxes that the month and year handlers read.
 */
#include "app/reports/frmrelacaodesluc.h"

#include <QButtonGroup>
#include <QDateTime>

#include <vector>

#include "app/cashbook/cashbookdata.h"
#include "app/core/choicebox.h"
#include "app/reports/analysisdata.h"
#include "app/reports/analysisui.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/hosting/controlsite.h"
#include "platform/msgbox.h"
#include "ui_frmrelacaodesluc.h"

namespace {

QString rowAmount(currency::Currency amount) {
  return QStringLiteral("R$ ") + format::formatAmount(amount, format::kListAmount);
}

// The balance is credits less debits. Debits of 100 and credits of 250 give a SALDO of 150 on the
// second line; the other way round it is -150.
QString totalsText(currency::Currency debits, currency::Currency credits) {
  return QStringLiteral("DÉBITO: ") + format::formatAmount(debits, format::kTotalAmount) +
         QStringLiteral(" - CRÉDITO: ") + format::formatAmount(credits, format::kTotalAmount) +
         QStringLiteral("\r\nSALDO: ") +
         format::formatAmount(credits - debits, format::kTotalAmount);
}

}  // namespace

frmrelacaodesluc::frmrelacaodesluc() : ui(std::make_unique<Ui::frmrelacaodesluc>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);

  // The month calendar of the day tab. Its definition stores no date, so before any click it
  // holds today. Without its library the tab works on with today.
  caldia = hosting::createFromDefinition(ui->caldiaArea, QStringLiteral("frmrelacaodesluc"),
                                         QStringLiteral("caldia"));
  if (caldia) ui->caldiaLayout->addWidget(caldia);

  optmes = new QButtonGroup(this);
  // The group id is the month's number less one, from 0 for optmes_0 to 11 for optmes_11. The
  // buttons are found by object name, so the form must keep these names.
  for (int i = 0; i < 12; ++i)
    optmes->addButton(findChild<QRadioButton*>(QStringLiteral("optmes_%1").arg(i)), i);

  for (QComboBox* box : {ui->cboano3, ui->cboano4}) choicebox::refuseTyping(box);

  connect(ui->cmdvergeral, &QPushButton::clicked, this, &frmrelacaodesluc::cmdvergeral_Click);
  connect(ui->cmdverdiario, &QPushButton::clicked, this, &frmrelacaodesluc::cmdverdiario_Click);
  connect(ui->cmdvermensal, &QPushButton::clicked, this, &frmrelacaodesluc::cmdvermensal_Click);
  connect(ui->cmdveranual, &QPushButton::clicked, this, &frmrelacaodesluc::cmdveranual_Click);
  forms::centerOnScreen(this);
}

frmrelacaodesluc::~frmrelacaodesluc() = default;

void frmrelacaodesluc::formLoad() {
  const QStringList years = analysisui::years(2000, 2500);
  const QString thisYear = QString::number(Clock::today().year());
  // The month and year tabs have a year box each, filled alike. Choosing a year in one leaves the
  // other alone.
  analysisui::fillThenShow(ui->cboano3, years, thisYear);
  analysisui::fillThenShow(ui->cboano4, years, thisYear);
}

void frmrelacaodesluc::cmdvergeral_Click() {
  // With all dates chosen, the two date fields are not read and may be empty.
  if (ui->optgeral->isChecked())
    return compare(analysisdata::Period::all(), ui->lstgeral, ui->lblgeral);
  const QDate first = ui->cbodata1->date();
  const QDate last = ui->cbodata2->date();
  // Returning here leaves the list and the totals of the previous comparison in place.
  if (!first.isValid() || !last.isValid()) {
    msgbox::MsgBox(QStringLiteral("As data inicial e a data final devem ser preenchidas!"),
                   msgbox::vbExclamation, QStringLiteral("Erro"));
    return;
  }
  compare(analysisdata::Period::between(first, last), ui->lstgeral, ui->lblgeral);
}

void frmrelacaodesluc::cmdverdiario_Click() {
  // Today stands unless the calendar exists and also answers with S_OK. The time part of its
  // answer is dropped, as a period of one day needs the date alone.
  QDate day = Clock::today();
  if (caldia) {
    QVariant selected;
    if (caldia->get(QStringLiteral("SelectedDate"), &selected) == hosting::S_OK)
      day = selected.toDateTime().date();
  }
  compare(analysisdata::Period::day(day), ui->lstdia, ui->lbldia);
}

void frmrelacaodesluc::cmdvermensal_Click() {
  // Turns the group id back into a month from 1 to 12: with optmes_2 checked, the id 2 becomes
  // month 3.
  compare(analysisdata::Period::month(ui->cboano3->currentText(), optmes->checkedId() + 1),
          ui->lstmes, ui->lblmes);
}

void frmrelacaodesluc::cmdveranual_Click() {
  compare(analysisdata::Period::year(ui->cboano4->currentText()), ui->lstano, ui->lblano);
}

void frmrelacaodesluc::compare(const analysisdata::Period& period, controls::ListView* list,
                               QLabel* label) {
  try {
    const QStringList accounts = cashbookdata::accountNames();
    // Without accounts there is nothing to compare, so the method ends before a progress display
    // is made.
    if (accounts.isEmpty()) {
      msgbox::MsgBox(QStringLiteral("Não há nenhum banco cadastrado!"), msgbox::vbExclamation,
                     QStringLiteral("Erro"));
      return;
    }
    // Lives until the end of the try block. On an exception it is destroyed before the handler
    // runs, so it is gone when the failure is shown.
    analysisui::Progress progress(static_cast<int>(accounts.size()));
    const analysisdata::Comparison result = analysisdata::compareAccounts(
        accounts, period, [&progress](int account) { progress.setValue(account); });
    std::vector<controls::ListRow> rows;
    rows.reserve(result.accounts.size());
    // An account with debits of 80 and credits of 50 shows a balance of -30 in its last column.
    for (const analysisdata::AccountSums& account : result.accounts)
      rows.push_back(
          controls::ListRow{{account.name, rowAmount(account.debits), rowAmount(account.credits),
                             rowAmount(account.credits - account.debits)},
                            QColor()});
    // The window is first touched here, when the sums and all the rows are ready. Writing to the
    // list earlier would break the promise that a failure leaves the old result standing.
    list->setRows(std::move(rows));
    label->setText(totalsText(result.debitTotal, result.creditTotal));
  } catch (const std::exception& error) {
    analysisui::showFailure(error);
  }
}
