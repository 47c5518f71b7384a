/*
 * Each object installs itself as the presenter when built and reinstates the one it found when
 * destroyed, so nested objects must be destroyed in reverse order.
 */
#include "tests/support/scripted.h"

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(msgbox::messageBoxPresenter()) {
  msgbox::setMessageBoxPresenter(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { msgbox::setMessageBoxPresenter(previous_); }

int ScriptedMessageBoxes::present(const msgbox::MessageBoxRequest& request) {
  shown_.push_back(request);
  // Runs before the script is read, so an answer queued inside the hook can serve this same box.
  if (onShow) onShow(request);
  if (!answers_.empty()) {
    const int result = answers_.front();
    answers_.pop_front();
    return result;
  }
  switch (request.buttons()) {
    case msgbox::vbOKCancel:
    case msgbox::vbRetryCancel:
    case msgbox::vbYesNoCancel:
      return msgbox::vbCancel;
    case msgbox::vbYesNo:
      return msgbox::vbNo;
    case msgbox::vbAbortRetryIgnore:
      return msgbox::vbAbort;
    default:
      return msgbox::vbOK;
  }
}

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(controls::fileDialogPresenter()) {
  controls::setFileDialogPresenter(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() { controls::setFileDialogPresenter(previous_); }

QString ScriptedFileDialogs::present(const controls::FileDialogRequest& request, QWidget*) {
  requests_.push_back(request);
  // Cancels without using up an entry, whereas a queued empty name is removed and cancels one
  // request only.
  if (answers_.empty()) return QString();
  QString answer = answers_.front();
  answers_.pop_front();
  return answer;
}
