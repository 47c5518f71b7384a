/*
 * Small helpers for the analysis windows, the chief of them a progress display tied to an object's
 * lifetime: constructing it opens the shared window, and destroying it unloads that window, also
 * when an exception ends the work.
 */
#include "app/reports/analysisui.h"

#include <QComboBox>

#include "app/core/choicebox.h"
#include "app/core/errors.h"
#include "app/core/frmcarregando.h"
#include "platform/controls/progressbar.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

namespace analysisui {

void fillThenShow(QComboBox* box, const QStringList& items, const QString& text) {
  box->clear();
  // An editable box takes its first item as its text when that item is added.
  box->addItems(items);
  choicebox::showText(box, text);
}

QStringList years(int first, int last) {
  QStringList texts;
  for (int year = first; year <= last; ++year) texts << QString::number(year);
  return texts;
}

void showFailure(const std::exception& error) {
  ::showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error);
}

Progress::Progress(int steps) {
  frmcarregando& window = forms::shared<frmcarregando>();
  window.setMinimum(0);
  window.setMaximum(steps);
  forms::showModeless(&window);
  // Lets the window appear before the caller's long work keeps the event loop from running.
  forms::processPendingEvents();
}

Progress::~Progress() { forms::unload<frmcarregando>(); }

void Progress::setValue(int step) {
  // A step that comes when the window is no longer loaded is dropped.
  if (frmcarregando* window = forms::loadedInstance<frmcarregando>())
    window->setValue(step);
}

}  // namespace analysisui
