/*
 * Lets pasted or dropped data through to QPlainTextEdit only when it has text; both overrides ask
 * the same helper, which also turns down a null pointer.
 */
#include "platform/controls/multilinetextbox.h"

#include <QMimeData>

namespace controls {

namespace {

bool bringsText(const QMimeData* source) { return source && source->hasText(); }

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return bringsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  if (bringsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace controls
