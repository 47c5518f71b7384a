#include "app/reports/analysisui.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/core/errors.h"
#include "app/core/frmcarregando.h"
#include "platform/controls/progressbar.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

namespace analysisui {

void refuseTyping(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->lineEdit()->setReadOnly(true);
}

void showText(QComboBox* box, const QString& text) {
  int index = box->count() - 1;
  while (index >= 0 && box->itemText(index) != text) --index;
  box->setCurrentIndex(index);
  box->setEditText(text);
}

void fillThenShow(QComboBox* box, const QStringList& items, const QString& text) {
  box->clear();
  // An editable box takes its first item as its text when that item is added.
  box->addItems(items);
  showText(box, text);
}

QStringList years(int first, int last) {
  QStringList texts;
  for (int year = first; year <= last; ++year) texts << QString::number(year);
  return texts;
}

void showFailure(const std::exception& error) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                 msgbox::vbCritical, QStringLiteral("Erro"));
}

Progress::Progress(int steps) {
  frmcarregando& window = forms::shared<frmcarregando>();
  window.setMinimum(0);
  window.setMaximum(steps);
  forms::showModeless(&window);
  forms::processPendingEvents();
}

Progress::~Progress() { forms::unload<frmcarregando>(); }

void Progress::setValue(int step) {
  if (frmcarregando* window = forms::loadedInstance<frmcarregando>())
    window->setValue(step);
}

}  // namespace analysisui
