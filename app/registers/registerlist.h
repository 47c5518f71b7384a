#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "app/registers/registers.h"
#include "platform/forms.h"

namespace controls {
class Button;
class ListView;
}  // namespace controls
class RecordForm;

// What the customer and supplier list windows share: a list of every stored row of the
// register, in table order, and the buttons that add a row through the record form, edit the
// selected row there, remove the selected rows, and close the window. Each list row keeps its
// stored row as read, so an edit or a removal reaches exactly the rows the user chose, and none
// that took the place of one of them since the list was read.
class RegisterList : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  ~RegisterList() override;

  // Fills the list when the window loads.
  void formLoad() override;

  // Clears the list and fills it with every stored row: the name as stored, the date as
  // "dd/mm/yyyy", every other value with one blank added. When the rows cannot be read it says
  // why and leaves the list empty; the window stays usable.
  void carregar();

 protected:
  using FormWindow = RecordForm& (*)();

  // `kind` names a row in the removal question ("o cliente "); `form` answers the record form,
  // loading it on first use.
  RegisterList(const registers::Table& table, QString kind, FormWindow form);

  void setUpControls(controls::ListView* list, controls::Button* add, controls::Button* edit,
                     controls::Button* remove, controls::Button* close);

  void paintEvent(QPaintEvent* event) override;

 private:
  void adicionar();
  void editar();
  void remover();

  const registers::Table& table_;
  QString kind_;
  FormWindow form_;
  controls::ListView* list_ = nullptr;
  std::vector<registers::Row> rows_;  // the stored row of each list row, in list order
};
