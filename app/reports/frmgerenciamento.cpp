/*
 * Runs one consultation routine over two panels of the same shape, expenses and income. The
 * constructor gathers the controls of a panel into a Panel record, and the consult button of that
 * panel hands the record to consult(). There the checked options become an
 * analysisdata::Consultation, whose rows are collected, listed and summed. formLoad() fills the
 * boxes from which the consultations take their supplier, customer or account name. The sort
 * direction is shared: a click in one panel also orders the next consultation of the other. The
 * two openers at the end work on the same shared window.
 */
#include "app/reports/frmgerenciamento.h"

#include <QButtonGroup>
#include <QPainter>

#include <vector>

#include "app/cashbook/cashbookdata.h"
#include "app/core/appearance.h"
#include "app/core/choicebox.h"
#include "app/core/database.h"
#include "app/reports/analysisdata.h"
#include "app/reports/analysisui.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmgerenciamento.h"

namespace {

// The order of both panels' consultations: empty until an order option is clicked in either
// panel, then "ASC" or "DESC". It outlives the window, for the rest of the run.
QString direcaoconsulta;

// What an empty consultation says, by panel and filter.
struct EmptyTexts {
  // Shown as it stands. The texts below are sentence openings, which consult() completes with the
  // value searched for, hence their trailing space.
  const char* all;
  const char* party;
  const char* status;
  const char* account;
  // Completed with both dates, joined by " e ".
  const char* dates;
};
constexpr EmptyTexts kExpensesEmpty{
    "Não há nenhuma conta cadastrada em contas a pagar!",
    "Não há nenhum despesa cadastrada com o fornecedor ",
    "Não há nenhuma despesa cadastrada com o estatus ",
    "Não há nenhum despesa cadastrada na conta ",
    "Não há nenhum despesa cadastrada entre a data ",
};
constexpr EmptyTexts kIncomeEmpty{
    "Não há nenhuma receita cadastrada em contas a receber!",
    "Não há nenhuma receita cadastrada com o cliente ",
    "Não há nenhuma receita cadastrada com o estatus ",
    "Não há nenhuma receita cadastrada na conta ",
    "Não há nenhuma receita cadastrada entre a data ",
};

// The panels' background picture, drawn from their top-left corner.
class PanelBackground : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Draws the picture and then lets the event go on to the panel. The base filter returns false,
  // so the panel still does its own painting on top; returning true here would suppress it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Loaded once, at the first paint, when the GUI application that a QPixmap needs is already
      // running. Both panels draw from this one copy.
      static const QPixmap picture(QStringLiteral(":/backgrounds/frmgerenciamento.gif"));
      QPainter(static_cast<QWidget*>(watched)).drawPixmap(0, 0, picture);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

frmgerenciamento::frmgerenciamento() : ui(std::make_unique<Ui::frmgerenciamento>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  // A child of the window, so it is deleted with it and needs no removal from the panels.
  auto* background = new PanelBackground(this);
  for (QWidget* panel :
       {static_cast<QWidget*>(ui->picdespesas), static_cast<QWidget*>(ui->piclucros)})
    panel->installEventFilter(background);
  for (QLabel* title : {ui->Label1, ui->Label10}) appearance::analysisTitle(title);
  for (QComboBox* box :
       {ui->cbofornecedordesp, ui->cboorigemdesp, ui->cboclienteslucros, ui->cboorigemlucros})
    choicebox::refuseTyping(box);

  // The records hold plain pointers to controls that belong to the window's widget tree. They own
  // nothing and must not be used after the window is gone. A control swapped in the form has to be
  // swapped here too, as consult() reaches the panels through these fields alone.
  expenses_ = Panel{.income = false,
                    .optparty = ui->optfornecedordesp,
                    .optstatus = ui->optestatusdesp,
                    .optaccount = ui->optorigemdesp,
                    .optdates = ui->optdatadesp,
                    .cboparty = ui->cbofornecedordesp,
                    .cboaccount = ui->cboorigemdesp,
                    .optdone = ui->optconcluidodesp,
                    .first = ui->cbodata1p,
                    .last = ui->cbodata2p,
                    .list = ui->lstdespesas,
                    .total = ui->lbltotaldesp};
  income_ = Panel{.income = true,
                  .optparty = ui->optclienteslucros,
                  .optstatus = ui->optestatuslucros,
                  .optaccount = ui->optorigemlucros,
                  .optdates = ui->optdatalucros,
                  .cboparty = ui->cboclienteslucros,
                  .cboaccount = ui->cboorigemlucros,
                  .optdone = ui->optconcluidolucros,
                  .first = ui->cbodata1r,
                  .last = ui->cbodata2r,
                  .list = ui->lstlucros,
                  .total = ui->lbltotallucro};

  // Each panel's filter, status and order options form three groups. Qt would take every option
  // of a panel, those in its frames too, for one group.
  const std::initializer_list<QRadioButton*> groups[] = {
      {ui->optfornecedordesp, ui->optestatusdesp, ui->optorigemdesp, ui->opttodasdesp,
       ui->optdatadesp},
      {ui->optconcluidodesp, ui->optpendentedesp},
      {ui->optascr, ui->optdescr},
      {ui->optclienteslucros, ui->optestatuslucros, ui->optorigemlucros, ui->opttodoslucros,
       ui->optdatalucros},
      {ui->optconcluidolucros, ui->optpendenteslucros},
      {ui->optasclucros, ui->optdesclucros},
  };
  for (const auto& options : groups) {
    // A QButtonGroup is exclusive unless told otherwise: checking one option unchecks the rest of
    // its group and leaves the other groups alone.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : options) group->addButton(option);
  }
  // The clicked signal comes from the user's click and not from setChecked(), so an option that is
  // merely preset in the form does not set the direction.
  for (QRadioButton* ascending : {ui->optascr, ui->optasclucros})
    connect(ascending, &QRadioButton::clicked, this,
            [] { direcaoconsulta = QStringLiteral("ASC"); });
  for (QRadioButton* descending : {ui->optdescr, ui->optdesclucros})
    connect(descending, &QRadioButton::clicked, this,
            [] { direcaoconsulta = QStringLiteral("DESC"); });
  connect(ui->cmdconsultardesp, &QPushButton::clicked, this, [this] { consult(expenses_); });
  connect(ui->cmdconsultarlucros, &QPushButton::clicked, this, [this] { consult(income_); });
  forms::centerOnScreen(this);
}

frmgerenciamento::~frmgerenciamento() = default;

// The data file is reopened first because the three reads after it depend on it. The reads are
// separate steps, so names that cannot be read for one box do not hold back the others.
void frmgerenciamento::formLoad() {
  skipOnError("reopening the data file", [] { database::reopen(); });
  // Each box shows the last name of its table and lists them all in table order.
  auto fill = [](const QStringList& names, std::initializer_list<QComboBox*> boxes) {
    // An empty table has no last name, and last() must not be called on an empty list. The boxes
    // then stay as they are.
    if (names.isEmpty()) return;
    for (QComboBox* box : boxes) analysisui::fillThenShow(box, names, names.last());
  };
  skipOnError("filling the account boxes", [&] {
    fill(cashbookdata::accountNames(), {ui->cboorigemdesp, ui->cboorigemlucros});
  });
  skipOnError("filling the supplier box",
              [&] { fill(analysisdata::supplierNames(), {ui->cbofornecedordesp}); });
  skipOnError("filling the customer box",
              [&] { fill(analysisdata::customerNames(), {ui->cboclienteslucros}); });
}

void frmgerenciamento::showExpensesPanel() {
  ui->picdespesas->setVisible(true);
  setWindowTitle(QStringLiteral("Gerenciamento de despesas"));
}

void frmgerenciamento::showIncomePanel() {
  ui->piclucros->setVisible(true);
  setWindowTitle(QStringLiteral("Gerenciamento de lucros"));
}

// Tests the filter options in the order party, status, account, dates. When none of the four is
// checked, the consultation keeps its default filter and the message for an empty result stays the
// general one.
void frmgerenciamento::consult(const Panel& panel) {
  using analysisdata::Consultation;
  const EmptyTexts& texts = panel.income ? kIncomeEmpty : kExpensesEmpty;
  // Emptied before anything can fail, so rows of an earlier consultation are not left standing
  // under new options.
  panel.list->clear();

  Consultation consultation;
  consultation.ledger =
      panel.income ? Consultation::Ledger::Income : Consultation::Ledger::Expenses;
  // Only "DESC" turns the order round. Both "ASC" and the empty starting value give false.
  consultation.descending = direcaoconsulta == QLatin1String("DESC");
  QString emptyText = QString::fromUtf8(texts.all);
  if (panel.optparty->isChecked()) {
    consultation.filter = Consultation::Filter::Party;
    consultation.value = panel.cboparty->currentText();
    emptyText = QString::fromUtf8(texts.party) + consultation.value;
  } else if (panel.optstatus->isChecked()) {
    consultation.filter = Consultation::Filter::Status;
    // Only the "done" option is asked. Its partner in the group is the pending one, so "not done"
    // is read as "Pendente".
    consultation.value =
        panel.optdone->isChecked() ? QStringLiteral("Concluído") : QStringLiteral("Pendente");
    emptyText = QString::fromUtf8(texts.status) + consultation.value;
  } else if (panel.optaccount->isChecked()) {
    consultation.filter = Consultation::Filter::Account;
    consultation.value = panel.cboaccount->currentText();
    emptyText = QString::fromUtf8(texts.account) + consultation.value;
  } else if (panel.optdates->isChecked()) {
    // Both ends of the range are needed, and they are checked before either is converted to its
    // stored form.
    if (!panel.first->date().isValid() || !panel.last->date().isValid()) {
      msgbox::MsgBox(QStringLiteral("As datas devem ser preenchidas!"), msgbox::vbExclamation,
                     QStringLiteral("info"));
      return;
    }
    consultation.filter = Consultation::Filter::Dates;
    consultation.value = format::storedDate(panel.first->date());
    consultation.last = format::storedDate(panel.last->date());
    // The message quotes the dates as the fields show them, while the consultation carries their
    // stored form.
    emptyText = QString::fromUtf8(texts.dates) + panel.first->value() + QStringLiteral(" e ") +
                panel.last->value();
  }

  try {
    currency::Currency total;
    std::vector<controls::ListRow> rows;
    // Called for the rows found, one at a time. It adds to the total and builds the list row in
    // the same pass, so the two come from the same data.
    analysisdata::consult(consultation, [&](const analysisdata::ConsultedRow& found) {
      // An amount that does not parse adds nothing to the total, but its row is listed all the
      // same. Amounts are rounded before they are added: three times 1,004 gives 3,00, where
      // rounding the sum 3,012 at the end would give 3,01.
      if (const std::optional<currency::Currency> amount =
              currency::Currency::parseBrazilian(found.valor))
        total += amount->roundedToCents();
      rows.push_back(controls::ListRow{
          {format::showStoredDate(found.data), found.descricao,
           QStringLiteral("R$ ") + format::formatAmountText(found.valor, format::kListAmount)},
          QColor()});
    });
    // Finding nothing does not end the method: after the message the list is set to no rows and
    // the total to zero.
    if (rows.empty())
      msgbox::MsgBox(emptyText, msgbox::vbExclamation, QStringLiteral("Gerenciamento"));
    panel.list->setRows(std::move(rows));
    panel.total->setText(QStringLiteral("Valor total R$ ") +
                         format::formatAmount(total, format::kListAmount));
  } catch (const std::exception& error) {
    // If the reading fails halfway, the rows collected so far are dropped with their vector and
    // the list stays empty, as it was cleared at the start.
    analysisui::showFailure(error);
  }
}

// Takes the same shared window as the income opener. While it stays open, calling both makes both
// panels visible, and the caption is that of the later call.
void abrirgerenciamentodespesas() {
  frmgerenciamento& window = forms::shared<frmgerenciamento>();
  forms::showModeless(&window);
  window.showExpensesPanel();
}

void abrirgerenciamentolucros() {
  frmgerenciamento& window = forms::shared<frmgerenciamento>();
  forms::showModeless(&window);
  window.showIncomePanel();
}
