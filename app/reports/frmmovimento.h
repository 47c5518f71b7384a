#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/forms.h"

struct ListRow;
class CommonDialog;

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

  // Starts showing a report: the window's caption becomes `caption` and its list is shown.
  void beginReport(const QString& caption);
  // Replaces the listed movements.
  void setRows(std::vector<ListRow> rows);
  // The statistics line (it may hold a line break, CR LF, and then shows two lines).
  void setStatistics(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<Ui::frmmovimento> ui;
  CommonDialog* dialogo;
};
