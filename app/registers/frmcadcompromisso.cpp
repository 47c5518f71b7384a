/*
 * Collects one appointment from the form's fields and adds it to the table or rewrites the one
 * opened for editing. Either show method sets the confirm button's caption, and the click handler
 * reads that caption to choose the save. Both saves share one path: check the fields, reopen the
 * data file, store, refresh the agenda, close. An edit also carries the appointment as it was
 * read, in edited_, so that the update can detect a row that changed meanwhile.
 */
#include "app/registers/frmcadcompromisso.h"

#include <QPainter>

#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/listfailures.h"
#include "app/registers/frmcompromisso.h"
#include "app/registers/registers.h"
#include "platform/controls/datefield.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmcadcompromisso.h"

using ModfuncBasicas::janelanotopo;

namespace {

// Kept in capitals because cmdok_Click compares it with the button's text after toUpper(). A new
// add caption in showForAdd needs the same change here, or the click would run the edit save.
const QString kAddCaption = QStringLiteral("ADICIONAR COMPROMISSO");
const QString kAddFailed = QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ");
const QString kEditFailed = QStringLiteral("Ocorreu o seguinte erro ao tentar editar os dados: ");

// Has the agenda, when it is open, list every appointment. It carries on past its own failures.
void refreshAgenda() {
  // A closed agenda gives null and is not opened for this; openAgenda() reads the table when it is
  // next used.
  if (frmcompromisso* agenda = forms::loadedInstance<frmcompromisso>()) agenda->Carregartudo();
}

}  // namespace

frmcadcompromisso::frmcadcompromisso() : ui(std::make_unique<Ui::frmcadcompromisso>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  ui->cmdok->setFont(appearance::formFont(true));
  ui->cmdsair->setFont(appearance::formFont(true));
  ui->cbodata->setBackColor(appearance::fieldColour());

  // While the date is being picked the form is not kept on top, so that the calendar shows.
  connect(ui->cbodata, &controls::DateField::focusGained, this,
          [this] { janelanotopo(this, QStringLiteral("desativo")); });
  connect(ui->cbodata, &controls::DateField::focusLost, this,
          [this] { janelanotopo(this, QStringLiteral("ativo")); });
  connect(ui->cmdok, &QPushButton::clicked, this, &frmcadcompromisso::cmdok_Click);
  connect(ui->cmdsair, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which the header
// only declares.
frmcadcompromisso::~frmcadcompromisso() = default;

void frmcadcompromisso::paintEvent(QPaintEvent*) {
  // The background goes first, so that the captions lie on top of it. It is also finished before
  // this method opens its own painter, since Qt allows one active painter on a widget at a time.
  appearance::paintAppointmentFormBackground(this);
  QPainter painter(this);
  painter.setFont(appearance::appointmentCaptionFont());
  const struct {
    QWidget* field;
    QString caption;
  } captions[] = {
      {ui->cbodata, QStringLiteral("DATA DO COMPROMISSO")},
      {ui->txthora, QStringLiteral("HORA DO COMPROMISSO")},
      {ui->txttitulo, QStringLiteral("TÍTULO DO COMPROMISSO")},
      {ui->txtlocal, QStringLiteral("LOCAL DO COMPROMISSO")},
      {ui->txtdescricao, QStringLiteral("DESCRIÇÃO DO COMPROMISSO")},
  };
  for (const auto& entry : captions) {
    const QRect field = entry.field->geometry();
    // The caption band is 18 pixels high and starts 20 above its field, which leaves a gap of 2:
    // for a field at 100 it covers 80 up to 98. The position follows the field's geometry, so a
    // moved field takes its caption along.
    const QRect box(field.left(), field.top() - 20, field.width(), 18);
    // The edge first, one pixel down and right, then the letters over it.
    painter.setPen(appearance::appointmentCaptionEdgeColour());
    painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignBottom, entry.caption);
    painter.setPen(appearance::paintedCaptionColour());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, entry.caption);
  }
}

void frmcadcompromisso::formLoad() {
  skipOnError("put the appointment form on top",
              [this] { janelanotopo(this, QStringLiteral("ativo")); });
}

void frmcadcompromisso::showForAdd() {
  forms::showModeless(this);
  setWindowTitle(QStringLiteral("Cadastrar novo compromisso"));
  ui->cmdok->setText(QStringLiteral("Adicionar compromisso"));
}

void frmcadcompromisso::showForEdit(const appointments::Appointment& appointment) {
  forms::showModeless(this);
  setWindowTitle(QStringLiteral("Editar compromisso"));
  ui->cmdok->setText(QStringLiteral("Editar compromisso"));
  // Keeps the row's id and the values it was read with. editar() passes them to
  // appointments::update(), which compares them with the stored row before it writes.
  edited_ = appointment;
  ui->txtdescricao->setPlainText(appointment.descricao);
  ui->txthora->setText(appointment.hora);
  ui->txtlocal->setText(appointment.local);
  ui->cbodata->setValue(format::showStoredDate(appointment.data));
  ui->txttitulo->setText(appointment.titulo);
  // update() does not write the title, so the box is locked to keep the user from typing a change
  // that would be lost.
  ui->txttitulo->setEnabled(false);
}

void frmcadcompromisso::cmdok_Click() {
  if (ui->cmdok->text().toUpper() == kAddCaption)
    adicionar();
  else
    editar();
}

bool frmcadcompromisso::readFields(appointments::Appointment& appointment, const QString& leadIn) {
  // A blank date box is an appointment without a date; a day typed only in part, or one that
  // does not exist, is refused rather than stored as no date.
  const QString day = ui->cbodata->value();
  // Two cases share an invalid date: an empty box, which is allowed, and text that is not a day.
  // The text tells them apart.
  if (!day.isEmpty() && !ui->cbodata->date().isValid()) {
    appearance::showError(this, leadIn + QStringLiteral("Data inválida: ") + day,
                          msgbox::vbCritical);
    return false;
  }
  appointment.data = format::storedDate(ui->cbodata->date());
  appointment.hora = registers::trimBlanks(ui->txthora->text());
  appointment.titulo = registers::trimBlanks(ui->txttitulo->text());
  appointment.local = registers::trimBlanks(ui->txtlocal->text());
  // The description is taken exactly as typed, unlike the hour, title and place, which lose their
  // outer blanks.
  appointment.descricao = ui->txtdescricao->toPlainText();
  return true;
}

void frmcadcompromisso::adicionar() {
  save(kAddFailed,
       [](const appointments::Appointment& appointment) { appointments::add(appointment); });
}

void frmcadcompromisso::editar() {
  // edited_ says which row to change and what it must still hold; the argument carries the new
  // values.
  save(kEditFailed, [this](const appointments::Appointment& appointment) {
    appointments::update(edited_, appointment);
  });
}

void frmcadcompromisso::save(const QString& leadIn,
                             const std::function<void(const appointments::Appointment&)>& store) {
  appointments::Appointment appointment;
  // The fields are checked before the data file is touched, so a refused date leaves both the
  // table and the form as they were.
  if (!readFields(appointment, leadIn)) return;
  try {
    // Reopening inside the try block lets a file that cannot be opened be reported like a failed
    // save, with the form still open.
    database::reopen();
    store(appointment);
  } catch (const std::exception& error) {
    // A stale row gets its own message and a fresh agenda. Other failures show their reason after
    // the lead-in and leave the agenda alone.
    if (!isStaleRow(error)) {
      appearance::showError(this, leadIn, error, msgbox::vbCritical);
      return;
    }
    // The appointment edited is gone or was changed meanwhile: the agenda lists what is stored
    // now, and the form keeps what was typed.
    appearance::whileSteppedDown(this, [this] { showStaleRow(windowTitle()); });
    refreshAgenda();
    return;
  }
  // Reached only when the store succeeded. Unloading comes last because nothing may use the form's
  // fields after it closes.
  refreshAgenda();
  forms::unload(this);
}
