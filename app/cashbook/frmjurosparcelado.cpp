/*
 * Builds an instalment plan from a start date, an amount, a number of instalments, a step in days
 * and an interest percentage. One click reads all the inputs, refuses what it cannot list, refills
 * the list row by row and then writes the two totals. The option buttons decide whether the
 * interest is charged once or once per instalment. Focus changes reach paintInputs by two routes:
 * the event filter for the line edits and signals for the date field.
 */
#include "app/cashbook/frmjurosparcelado.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <exception>
#include <optional>
#include <stdexcept>

#include "app/cashbook/calculators.h"
#include "app/core/appearance.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "ui_frmjurosparcelado.h"

namespace {

// A start date that cannot be read, a due date outside the calendar, or more instalments than
// the calculator lists.
class PlanError : public std::runtime_error {
 public:
  // The text never reaches the user: cmdcalcular_Click answers every std::exception with the same
  // box.
  PlanError() : std::runtime_error("instalment plan out of range") {}
};

}  // namespace

frmjurosparcelado::frmjurosparcelado() : ui(std::make_unique<Ui::frmjurosparcelado>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true, Qt::CustomizeWindowHint);
  setWindowIcon(appearance::programIcon());

  for (QWidget* box : {static_cast<QWidget*>(ui->txtvalor),
                       static_cast<QWidget*>(ui->txtparcelas),
                       static_cast<QWidget*>(ui->txtdias),
                       static_cast<QWidget*>(ui->txtjurosmes),
                       static_cast<QWidget*>(ui->txttotaljuros),
                       static_cast<QWidget*>(ui->txtvalorjuros), static_cast<QWidget*>(ui->optmes),
                       static_cast<QWidget*>(ui->optfixo)})
    box->setFont(appearance::calculatorFont(true));
  ui->txtdata->setFont(appearance::calculatorFont(true));

  // Only the boxes the user fills in get the filter and the Enter handling; the two totals are
  // left out.
  for (QLineEdit* box : {ui->txtvalor, ui->txtparcelas, ui->txtdias, ui->txtjurosmes}) {
    box->installEventFilter(this);
    forms::enterMovesFocus(box, false);
  }
  forms::enterMovesFocus(ui->txtdata, false);
  // The date field reports its focus through its own signals, so it is connected here instead of
  // going through eventFilter.
  connect(ui->txtdata, &controls::DateField::focusGained, this,
          [this] { paintInputs(ui->txtdata); });
  connect(ui->txtdata, &controls::DateField::focusLost, this, [this] { paintInputs(nullptr); });
  // Painted once here, since paintInputs leaves the totals alone.
  for (QLineEdit* total : {ui->txttotaljuros, ui->txtvalorjuros})
    forms::setFieldBackground(total, appearance::fieldColour());
  paintInputs(nullptr);

  connect(ui->cmdcalcular, &QPushButton::clicked, this, &frmjurosparcelado::cmdcalcular_Click);
  // The first control in tab order has the focus when the window opens.
  ui->txtdata->setFocus();
  forms::centerOnScreen(this);
}

frmjurosparcelado::~frmjurosparcelado() = default;

void frmjurosparcelado::paintEvent(QPaintEvent*) {
  appearance::paintCalculatorBackground(this);
}

// Only watches: every event is passed on, so the boxes behave as usual. `watched` is one of the
// four line edits, which makes the cast valid.
bool frmjurosparcelado::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    paintInputs(static_cast<QWidget*>(watched));
  else if (event->type() == QEvent::FocusOut &&
           calculators::leavesTheField(static_cast<QFocusEvent*>(event)))
    paintInputs(nullptr);
  return QWidget::eventFilter(watched, event);
}

// Repainting every input on each change means the previously focused one needs no record. With
// nullptr no box matches, and all take the plain field colour.
void frmjurosparcelado::paintInputs(QWidget* focused) {
  auto colour = [focused](QWidget* input) {
    return input == focused ? appearance::fieldFocusColour() : appearance::fieldColour();
  };
  for (QLineEdit* box : {ui->txtvalor, ui->txtparcelas, ui->txtdias, ui->txtjurosmes})
    forms::setFieldBackground(box, colour(box));
  ui->txtdata->setBackColor(colour(ui->txtdata));
}

void frmjurosparcelado::cmdcalcular_Click() {
  try {
    const double n = numbers::numberPrefix(ui->txtparcelas->text());
    const double V = numbers::numberPrefix(ui->txtvalor->text());
    const double d = numbers::numberPrefix(ui->txtdias->text());
    const double t = numbers::numberPrefix(ui->txtjurosmes->text());
    const QDate start = ui->txtdata->date();
    // Checked before the list is cleared, so a refused date leaves the earlier plan on show.
    if (!start.isValid()) throw PlanError();
    // Refused before anything changes: a larger count would fill the list without end.
    if (n > kMaxInstalments) throw PlanError();

    const double I = V * t / 100;
    const double J = V + I;
    const double M = V * (t * n) / 100;
    const double O = V + M;
    // The two options are tested separately; with neither checked, the amounts stay empty and the
    // totals keep their text.
    const bool fixedRate = ui->optfixo->isChecked();
    const bool monthlyRate = ui->optmes->isChecked();

    ui->lstmeses->clear();
    {
      // The inner block ends the batch before the totals are written, and also when a due date
      // throws.
      controls::ListUpdate batch(*ui->lstmeses);
      double dueOffset = 0;  // days after the start date, added up one step at a time
      // With zero instalments the body never runs, so nothing is divided by zero: the list stays
      // empty and the totals are still written.
      for (double k = 1; k <= n; k += 1) {
        // The step is added before the date is made, so the first instalment falls one step after
        // the start: with 30 days, the offsets are 30, 60, 90.
        dueOffset += d;
        const std::optional<QString> dueDate = calculators::dueDateText(start, dueOffset);
        if (!dueDate) throw PlanError();
        QString amount;
        if (fixedRate) amount = calculators::currencyCell(currency::Currency::fromDouble(J / n));
        if (monthlyRate) amount = calculators::currencyCell(currency::Currency::fromDouble(O / n));
        ui->lstmeses->addRow(
            {QString::number(static_cast<qint64>(k)) + QStringLiteral("ª"), *dueDate, amount});
      }
    }

    // txttotaljuros receives the amount plus interest (1020 in the example above) and
    // txtvalorjuros the interest alone (20).
    if (fixedRate) {
      ui->txttotaljuros->setText(format::currencyText(currency::Currency::fromDouble(J)));
      ui->txtvalorjuros->setText(format::currencyText(currency::Currency::fromDouble(I)));
    }
    if (monthlyRate) {
      ui->txttotaljuros->setText(format::currencyText(currency::Currency::fromDouble(O)));
      ui->txtvalorjuros->setText(format::currencyText(currency::Currency::fromDouble(M)));
    }
  } catch (const std::exception&) {
    msgbox::MsgBox(QStringLiteral("A data digitada é invalida!"), msgbox::vbExclamation,
                   QStringLiteral("Erro"));
    // The focus goes back to the start date whichever input caused the failure.
    ui->txtdata->setFocus();
  }
}
