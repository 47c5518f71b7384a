#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/registers/appointments.h"
#include "platform/forms.h"

namespace Ui {
class frmcadcompromisso;
}

// The appointment form: adds one appointment to the agenda or changes one. Only the agenda
// opens it. Its mode lives in the caption of its confirm button ("Adicionar compromisso" adds,
// anything else edits). It keeps itself above the other windows, except while its date has the
// focus and while it shows a message. After a save the agenda lists every appointment again and
// the form closes.
class frmcadcompromisso : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmcadcompromisso();
  ~frmcadcompromisso() override;

  void formLoad() override;

  // Shows the form in add mode. Nothing else changes: an open form keeps what its fields hold,
  // and a title box that an edit disabled stays disabled.
  void showForAdd();
  // Shows the form in edit mode with the appointment's fields, as they were read; its title
  // cannot be changed. The save rewrites the appointment only while it is still stored so.
  void showForEdit(const appointments::Appointment& appointment);

  // Stores a new appointment from the fields, has the agenda list every appointment, closes.
  void adicionar();
  // Rewrites the appointment being edited (all but its title) from the fields, has the agenda
  // list every appointment, closes.
  void editar();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdok_Click();
  // The appointment as the fields give it, the title included; false (after telling the user,
  // with `leadIn`) when the date box holds something that is not a day.
  bool readFields(appointments::Appointment& appointment, const QString& leadIn);
  // Reads the fields and stores them with `store` on a freshly opened data file; then has the
  // agenda list every appointment and closes. A failure is shown after `leadIn`, and the form
  // stays open with what was typed.
  void save(const QString& leadIn,
            const std::function<void(const appointments::Appointment&)>& store);

  std::unique_ptr<Ui::frmcadcompromisso> ui;
  // The appointment opened for editing, as it was read (id 0: none).
  appointments::Appointment edited_;
};
