/*
 * Works out a percentage of a total and shows both that portion and the total with it added or
 * taken off. The constructor prepares the boxes and connects the signals; after that, a choice in
 * the combo changes only the labels, and the numbers change only when the calculate button is
 * clicked. Each click reads the boxes and the combo again, so no result is carried from one
 * calculation to the next. The event filter on the three inputs colours them as the focus moves
 * and keeps typed text out of the combo.
 */
#include "app/cashbook/frmjurosdesconto.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <exception>

#include "app/cashbook/calculators.h"
#include "app/core/appearance.h"
#include "platform/currency.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "ui_frmjurosdesconto.h"

namespace {

// Both the labels and the calculation compare the combo's text with this exact string; any other
// text counts as a discount.
const QString kInterest = QStringLiteral("Juros");

}  // namespace

frmjurosdesconto::frmjurosdesconto() : ui(std::make_unique<Ui::frmjurosdesconto>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false, Qt::CustomizeWindowHint);
  setWindowIcon(appearance::programIcon());

  // This does not run cboorigem_Click: `activated` comes only from a user's choice, so the labels
  // keep the form's own text until one is made.
  ui->cboorigem->setCurrentText(kInterest);
  // All five boxes start in the field colour. The two results keep it, while the inputs change
  // colour from the first time one of them gets the focus.
  for (QWidget* box :
       {static_cast<QWidget*>(ui->cboorigem), static_cast<QWidget*>(ui->txttotal),
        static_cast<QWidget*>(ui->txtporcentagem), static_cast<QWidget*>(ui->txtresultado),
        static_cast<QWidget*>(ui->txtnovovalor)}) {
    box->setFont(appearance::calculatorFont(false));
    forms::setFieldBackground(box, appearance::fieldColour());
  }
  for (QWidget* input : {static_cast<QWidget*>(ui->cboorigem),
                         static_cast<QWidget*>(ui->txttotal),
                         static_cast<QWidget*>(ui->txtporcentagem)})
    input->installEventFilter(this);
  // Installed after the filter above, so that Enter moves on before the combo's typing is
  // thrown away.
  forms::enterMovesFocus(ui->cboorigem, true);
  forms::enterMovesFocus(ui->txttotal, false);
  forms::enterMovesFocus(ui->txtporcentagem, false);

  // `activated` is a choice from the list (by mouse or arrow keys), never a text change.
  connect(ui->cboorigem, &QComboBox::activated, this, &frmjurosdesconto::cboorigem_Click);
  connect(ui->cmdcalcular, &QPushButton::clicked, this, &frmjurosdesconto::cmdcalcular_Click);
  forms::centerOnScreen(this);
}

// Defined here, where Ui::frmjurosdesconto is a complete type, because unique_ptr needs that to
// delete it.
frmjurosdesconto::~frmjurosdesconto() = default;

void frmjurosdesconto::paintEvent(QPaintEvent*) {
  appearance::paintCalculatorBackground(this);
}

// The filter is installed on widgets only, which the cast of `watched` relies on. Returning true
// swallows a key; every other event goes on to its control.
bool frmjurosdesconto::eventFilter(QObject* watched, QEvent* event) {
  auto* input = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
      paintInputs(input);
      break;
    case QEvent::FocusOut:
      if (calculators::leavesTheField(static_cast<QFocusEvent*>(event)))
        forms::setFieldBackground(input, appearance::windowColour());
      break;
    case QEvent::KeyPress:
      // The operation is chosen from the list only: nothing typed reaches the combo.
      if (watched == ui->cboorigem && calculators::typesText(static_cast<QKeyEvent*>(event)))
        return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Repaints all three inputs, so one that kept its highlight through a focus loss that did not
// count as leaving loses it when another input gets the focus.
void frmjurosdesconto::paintInputs(QWidget* focused) {
  for (QWidget* input : {static_cast<QWidget*>(ui->cboorigem),
                         static_cast<QWidget*>(ui->txttotal),
                         static_cast<QWidget*>(ui->txtporcentagem)})
    forms::setFieldBackground(
        input, input == focused ? appearance::fieldFocusColour() : appearance::windowColour());
}

// Results of an earlier calculation stay as they are until the button is clicked again.
void frmjurosdesconto::cboorigem_Click() {
  if (ui->cboorigem->currentText() == kInterest) {
    ui->lbltipo->setText(QStringLiteral("Juros:"));
    ui->lblporcentagem->setText(QStringLiteral("Total de juros:"));
  } else {
    ui->lbltipo->setText(QStringLiteral("Desconto:"));
    ui->lblporcentagem->setText(QStringLiteral("Total de desconto:"));
  }
}

// With a total of 200 and a rate of 5, the product is 1000 and the portion 10; interest then gives
// 210 and a discount 190.
void frmjurosdesconto::cmdcalcular_Click() {
  try {
    const currency::Currency total =
        currency::Currency::fromDouble(numbers::numberPrefix(ui->txttotal->text()));
    const currency::Currency rate =
        currency::Currency::fromDouble(numbers::numberPrefix(ui->txtporcentagem->text()));
    const currency::Currency portion =
        currency::Currency::fromDouble((total * rate).toDouble() / 100);
    ui->txtresultado->setText(calculators::currencyCell(portion));
    // The operation is the combo's text, whatever the labels show.
    if (ui->cboorigem->currentText() == kInterest)
      ui->txtnovovalor->setText(calculators::currencyCell(portion + total));
    else
      ui->txtnovovalor->setText(calculators::currencyCell(
          currency::Currency::fromDouble(numbers::numberPrefix(ui->txttotal->text())) - portion));
  } catch (const std::exception&) {
    msgbox::MsgBox(QStringLiteral("Valores muito autos para serem calculados!"),
                   msgbox::vbExclamation, QStringLiteral("Erro"));
  }
}
