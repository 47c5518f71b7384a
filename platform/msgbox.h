#pragma once

#include <QString>

namespace msgbox {

// Message boxes as the program asks for them: a prompt, a style made of one button set, one
// icon and the default button, and a title (the application's title when none is given).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Shows a modal message box and returns the button pressed. CR LF and CR in the prompt are
// line breaks.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// The title of a box that names none.
QString applicationTitle();

// One box as it was asked for (the prompt exactly as given), with the title resolved.
struct MessageBoxRequest {
  QString prompt;
  int style = vbOKOnly;
  QString title;

  int buttons() const { return style & 0x7; }
  int icon() const { return style & 0x70; }
};

// Who answers message boxes. The real one shows a QMessageBox; tests install one that records
// the boxes and answers from a script, so that no modal box ever blocks a test run.
class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  virtual int present(const MessageBoxRequest& request) = 0;
};

// Installs `presenter` (not owned); nullptr returns to the real message boxes.
void setMessageBoxPresenter(MessageBoxPresenter* presenter);
MessageBoxPresenter* messageBoxPresenter();

}  // namespace msgbox
