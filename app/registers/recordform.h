#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "app/registers/registers.h"
#include "platform/forms.h"

namespace controls {
class Button;
}  // namespace controls
class RegisterList;

// What the customer and supplier record forms share. A form adds one row to its register or
// rewrites one stored row, from the values typed into its fields. Its mode is the caption of
// its confirm button: the add caption (letter case ignored) adds, any other caption rewrites
// the row the form was opened on. A save that fails leaves the form open with what was typed;
// a stored row closes it.
class RecordForm : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  ~RecordForm() override;

  // Shows the form in add mode. The fields keep whatever they hold.
  void openForAdd();

  // Shows the form in edit mode on the stored row `row` as the list read it, its fields filled
  // from the list row's cells (in the table's column order, as the list window shows them): the
  // date as shown, the other texts with their blanks trimmed. The save rewrites the row only
  // while it still holds what was read.
  void openForEdit(const registers::Row& row, const QStringList& cells);

  // Refills the list of every combo box (state, city, district) with the values already stored
  // in its column, keeping the texts typed in the boxes. A failing step is skipped.
  void carregar();

 protected:
  struct Texts {
    QString addCaption;
    QString editCaption;
    QString emptyName;
    QString emptyNameTitle;
    QString edited;
    QString editedTitle;
  };
  using ListWindow = RegisterList* (*)();

  // `listWindow` answers the loaded list window of the register, or nullptr.
  RecordForm(const registers::Table& table, Texts texts, ListWindow listWindow);

  // Wires the form's controls: the field of each of the table's columns (a text box or a combo
  // box, a date field for a date column), found by its name, and the two buttons.
  void setUpFields(controls::Button* confirm, controls::Button* cancel);

  // The add save and the edit save: the empty-name test, then the row written. The confirm
  // button runs one of them by its caption, after its date test; the forms give them the
  // program's names too (frmcadcli::adicionarcli, editarcli; frmcadforn::adicionarforn,
  // editarforn).
  void addSave();
  void editSave();

  void paintEvent(QPaintEvent* event) override;

 private:
  void confirm();
  bool isAddMode() const;
  bool nameIsEmpty() const;
  QStringList storedValues() const;
  // Runs a save's write; on success says so, reloads the list window and unloads the form.
  template <class Write>
  void save(Write&& write, const QString& message, const QString& title, bool onlyWhenShown);
  void setMode(const QString& caption);

  const registers::Table& table_;
  Texts texts_;
  ListWindow listWindow_;
  QList<QWidget*> fields_;  // the field of each column, in the table's column order
  controls::Button* confirm_ = nullptr;
  std::optional<registers::Row> editedRow_;
};
