/*
 * Shows the appointments that a caller's query returns, under a heading with their count.
 * showReport() does the whole run: it shows the window, reopens the data file, runs the query and
 * fills the list and the label. The toolbar's commands then save or print from that list and
 * label, without querying again.
 */
#include "app/reports/frmretcompromisso.h"

#include "app/core/appearance.h"
#include "app/core/c_relatorios.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/reportsave.h"
#include "app/registers/appointmentlist.h"
#include "app/registers/appointmentprint.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/toolbar.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmretcompromisso.h"

frmretcompromisso::frmretcompromisso()
    : ui(std::make_unique<Ui::frmretcompromisso>()), dialogo(this) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  ui->lbltopo->setFont(appearance::formFont(true));

  setAppointmentToolTips(*ui->tbrbarra);

  connect(ui->tbrbarra, &controls::Toolbar::buttonClicked, this,
          &frmretcompromisso::tbrbarra_ButtonClick);
  forms::centerOnScreen(this);
}

frmretcompromisso::~frmretcompromisso() = default;

void frmretcompromisso::formLoad() {
  exportador = std::make_unique<c_relatorios>(ui->barraprogresso);
}

void frmretcompromisso::formUnload() { exportador.reset(); }

// The keys must match those of the toolbar's buttons in the form. A key not named here does
// nothing.
void frmretcompromisso::tbrbarra_ButtonClick(const QString& key) {
  if (key == QLatin1String("txt"))
    TXT();
  else if (key == QLatin1String("html"))
    HTML();
  else if (key == QLatin1String("imprimir"))
    Imprimir();
  else if (key == QLatin1String("fechar"))
    forms::unload(this);
}

// The query comes in as a function so that it runs after the reopening and inside this method's
// error handling.
void frmretcompromisso::showReport(const QString& heading,
                                   const std::function<QList<appointments::Appointment>()>& query) {
  forms::showModeless(this);
  ui->lstcompromisso->clear();
  skipOnError("open the data file", database::reopen);
  // Declared outside the try block: a query that throws leaves it empty, and the report goes on
  // with no rows and a total of 0.
  QList<appointments::Appointment> rows;
  try {
    rows = query();
  } catch (const std::exception& error) {
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error);
  }
  PreencherCompromissos(rows, *ui->lstcompromisso, Clock::today());
  // The count goes on a second line. Saving and printing take this label's text, so their heading
  // carries the total too.
  ui->lbltopo->setText(heading + QStringLiteral("\r\nTotal de compromissos: ") +
                       QString::number(rows.size()));
}

void frmretcompromisso::TXT() { save(reportsave::SaveFormat::Text); }

void frmretcompromisso::HTML() { save(reportsave::SaveFormat::Html); }

void frmretcompromisso::save(reportsave::SaveFormat format) {
  reportsave::saveList(format, reportsave::agendaValues(ui->lbltopo->text(), ui->lstcompromisso),
                       this, dialogo, ui->barraprogresso, exportador.get());
}

void frmretcompromisso::Imprimir() {
  appointmentprint::printAppointments(*ui->lstcompromisso, ui->lbltopo->text());
}
