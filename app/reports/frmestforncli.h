#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmestforncli;
}
namespace reportsave {
enum class SaveFormat;
}
namespace controls {
class CommonDialog;
}  // namespace controls
class c_relatorios;

// The statistics per customer (receipts pending, paid and in total) or per supplier (expenses
// pending, paid and in total), with a summary line, a print command and saves as text or
// HTML. Nothing in the program opens the window or fills its two lists, which stay hidden and
// empty: its commands save and print the heading and the summary alone.
class frmestforncli : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmestforncli();
  ~frmestforncli() override;

  // Takes the background picture and makes the window's own exporter, each step on its own.
  void formLoad() override;
  // Releases the exporter.
  void formUnload() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdimprimir_Click();
  void cmdtxt_Click();
  void cmdhtml_Click();
  void save(reportsave::SaveFormat format);

  std::unique_ptr<Ui::frmestforncli> ui;
  controls::CommonDialog* dialogo;
  std::unique_ptr<c_relatorios> exportador;
  QPixmap picture;
};
