/*
 * Makes a combo box writable by the program but not by typing, so it can show text outside its
 * list.
 */
#include "app/core/choicebox.h"

#include <QComboBox>
#include <QLineEdit>

namespace choicebox {

void refuseTyping(QComboBox* box) {
  // This comes first because a box that is not editable has no line edit.
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->lineEdit()->setReadOnly(true);
}

void showText(QComboBox* box, const QString& text) {
  int index = box->count() - 1;
  while (index >= 0 && box->itemText(index) != text) --index;
  // The index is set before the text, because changing it rewrites the edit line.
  box->setCurrentIndex(index);
  box->setEditText(text);
}

}  // namespace choicebox
