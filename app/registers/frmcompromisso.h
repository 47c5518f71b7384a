#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/core/reportsave.h"
#include "app/registers/appointments.h"
#include "platform/controls/commondialog.h"
#include "platform/forms.h"

class c_relatorios;

namespace Ui {
class frmcompromisso;
}

// The agenda: every appointment, or those between two dates, with the days still to go to
// each. From here the user adds, edits and removes appointments through the appointment form,
// saves the list as text or HTML, and prints it. The caption label above the list always says
// what the list shows. Showing the window does not fill the list: its opener calls
// Carregartudo.
class frmcompromisso : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmcompromisso();
  ~frmcompromisso() override;

  void formLoad() override;
  void formUnload() override;

  // Save the list as shown, with its caption, as a text or an HTML file.
  void TXT();
  void HTML();
  // Prints the list as shown, with its caption.
  void Imprimir();
  // Opens the selected appointment in the appointment form for editing; when it cannot be
  // read, says why (showListFailure) and opens nothing.
  void editar();
  // Lists every appointment.
  void Carregartudo();
  // Lists the appointments between the two dates of the filter strip.
  void Carregarfiltro();
  // Removes the selected appointment after asking, then lists every appointment; a removal
  // that fails says why.
  void remover();
  // Opens the appointment form to add an appointment.
  void adicionar();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Saves the list as shown, with its caption, through the report save frame.
  void save(reportsave::SaveFormat format);
  void tbrbarra_ButtonClick(const QString& key);
  // Empties the list, then lists what `query` returns; when it fails, says why and leaves the
  // list empty.
  template <class Query>
  void fill(Query query);
  // The selected appointment as the list read it; nothing when no row is selected.
  std::optional<appointments::Appointment> selected() const;
  // Says that the selected appointment is no longer stored as listed, and lists every one.
  void reloadStale();

  std::unique_ptr<Ui::frmcompromisso> ui;
  controls::CommonDialog dialogo;
  // The window's own list exporter, from its load to its unload.
  std::unique_ptr<c_relatorios> exportador;
  QPixmap background_;
  // The appointment of each list row as it was read, in list order.
  QList<appointments::Appointment> rows_;
};

// Shows the agenda listing every appointment, also when it was showing a range of dates.
void openAgenda();
