#include "tests/support/scripted.h"

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(messageBoxPresenter()) {
  setMessageBoxPresenter(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { setMessageBoxPresenter(previous_); }

int ScriptedMessageBoxes::present(const MessageBoxRequest& request) {
  shown_.push_back(request);
  if (onShow) onShow(request);
  if (!answers_.empty()) {
    const int result = answers_.front();
    answers_.pop_front();
    return result;
  }
  switch (request.buttons()) {
    case vbOKCancel:
    case vbRetryCancel:
    case vbYesNoCancel: return vbCancel;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
  }
}

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(fileDialogPresenter()) {
  setFileDialogPresenter(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() { setFileDialogPresenter(previous_); }

QString ScriptedFileDialogs::present(const FileDialogRequest& request, QWidget*) {
  requests_.push_back(request);
  if (answers_.empty()) return QString();
  QString answer = answers_.front();
  answers_.pop_front();
  return answer;
}
