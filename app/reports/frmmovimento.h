#pragma once

#include <QWidget>

#include <memory>

#include "platform/forms.h"

namespace controls {
class RowSource;
class CommonDialog;
}  // namespace controls
class c_relatorios;

namespace Ui {
class frmmovimento;
}

// The window in which the movement reports of the day, the month and the year show their
// result: the movements, a statistics line under them, and the commands to print the report,
// save it as a text or HTML file, and close the window. It computes nothing itself. Closing it
// unloads it; the next report opens it anew, centred, from its design state.
class frmmovimento : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmmovimento();
  ~frmmovimento() override;

  // Prepares the window's own exporter, with its progress bar attached; releases it.
  void formLoad() override;
  void formUnload() override;

  // Starts showing a report: the window's caption becomes `caption` and its list is shown.
  void beginReport(const QString& caption);
  // Replaces the listed movements (none when null).
  void setRows(std::shared_ptr<const controls::RowSource> rows);
  // The statistics line (it may hold a line break, CR LF, and then shows two lines).
  void setStatistics(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Saves the shown report as a text (`html` false) or HTML file.
  void save(bool html);

  std::unique_ptr<Ui::frmmovimento> ui;
  controls::CommonDialog* dialogo;
  std::unique_ptr<c_relatorios> exportador;
};
