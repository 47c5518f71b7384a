#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/core/reportsave.h"
#include "app/registers/appointments.h"
#include "platform/controls/commondialog.h"
#include "platform/forms.h"

class c_relatorios;

namespace Ui {
class frmretcompromisso;
}

// The appointments report view: the appointments a report selected, with the days still to go
// to each, under a caption that names the report and counts its rows. It saves the list as text
// or HTML and prints it.
class frmretcompromisso : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmretcompromisso();
  ~frmretcompromisso() override;

  void formLoad() override;
  void formUnload() override;

  // Save the list as shown, with its caption, as a text or an HTML file.
  void TXT();
  void HTML();
  // Prints the list as shown, with its caption.
  void Imprimir();

  // Shows the view listing what `query` returns, under `heading` and the count of rows. A query
  // that fails is told to the user and counts 0 rows.
  void showReport(const QString& heading,
                  const std::function<QList<appointments::Appointment>()>& query);

 private:
  // Saves the list as shown, with its caption, through the report save frame.
  void save(reportsave::SaveFormat format);
  void tbrbarra_ButtonClick(const QString& key);

  std::unique_ptr<Ui::frmretcompromisso> ui;
  controls::CommonDialog dialogo;
  // The window's own list exporter, from its load to its unload.
  std::unique_ptr<c_relatorios> exportador;
};
