#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/forms.h"

namespace controls {
struct ListRow;
class RowSource;
class CommonDialog;
}  // namespace controls
class c_relatorios;
namespace controls {
class ListView;
}  // namespace controls

namespace Ui {
class frmrelatorio;
}
namespace hosting {
class ControlSite;
}

// The report viewer: the window in which the cash-book report between two dates and the
// customer and supplier reports show their result. It holds one list per kind of report, one
// above the other, of which a report shows exactly one; a kind label, a hidden subtitle that the
// outputs repeat, a count and totals line, the commands to print the shown report or save it as
// a text or HTML file, and the status bar. It opens maximised and never reads the data file.
class frmrelatorio : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  // The viewer's lists.
  enum class Report { CashBook, Customers, Suppliers };

  frmrelatorio();
  ~frmrelatorio() override;

  // Prepares the window's own exporter, with its progress bar attached; releases it.
  void formLoad() override;
  void formUnload() override;

  // Starts showing a report: the caption, the kind label, and `report`'s list emptied and shown
  // with the other two hidden.
  void beginReport(Report report, const QString& caption, const QString& kind);
  // Replaces the rows of `report`'s list.
  void setRows(Report report, std::vector<controls::ListRow> rows);
  void setRows(Report report, std::shared_ptr<const controls::RowSource> rows);
  // The subtitle that the outputs carry under the title; never shown on the window.
  void setSubtitle(const QString& text);
  // The count and totals line (it may hold a line break, CR LF).
  void setSummary(const QString& text);

  // Lays the lists, the progress bar and the totals line out to the window's outer size.
  void AjustarTela();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  controls::ListView* list(Report report) const;
  // Saves the shown report as a text (`html` false) or HTML file.
  void save(bool html);

  std::unique_ptr<Ui::frmrelatorio> ui;
  controls::CommonDialog* dialogo;
  // Null when the status-bar control could not be created.
  hosting::ControlSite* CenteloXpSB1 = nullptr;
  std::unique_ptr<c_relatorios> exportador;
};
