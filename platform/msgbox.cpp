/*
 * Turns a prompt and a numeric style into a modal box, and the button pressed into a result
 * number. MsgBox() packs its arguments into a request and hands it to the installed presenter, or
 * to a built-in one that shows a QMessageBox. The style is read as separate bit fields: the low
 * three bits pick the buttons, 0x70 masks the icon, and 256 or 512 moves the default button. The
 * installed presenter is one process-wide pointer, read anew for each box.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace msgbox {

namespace {

MessageBoxPresenter*& installedPresenter() {
  static MessageBoxPresenter* presenter = nullptr;
  return presenter;
}

// The field is compared as a whole, not bit by bit, because vbExclamation (48) is vbCritical (16)
// and vbQuestion (32) together. A style of 36 gives 36 & 0x70 = 32, the question icon.
QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int result;
};

// The order of each list matters: the default button is picked by its index, and the last entry is
// the fallback result. A button set without a case, such as 6, gets OK alone.
QList<ButtonChoice> buttonsOf(int style) {
  switch (style & 0x7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry},
              {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

class RealPresenter : public MessageBoxPresenter {
 public:
  int present(const MessageBoxRequest& request) override {
    QString text = request.prompt;
    // CR LF goes first; replacing the lone CR before it would turn each CR LF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconOf(request.style), request.title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Without this, Qt guesses the format, and a prompt that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonChoice> choices = buttonsOf(request.style);
    for (const ButtonChoice& choice : choices) box.addButton(choice.button);
    const int defaultIndex = (request.style & vbDefaultButton3) ? 2
                             : (request.style & vbDefaultButton2) ? 1
                                                                  : 0;
    // A third default button asked of a two-button box is out of range, so none is set here.
    if (defaultIndex < choices.size()) box.setDefaultButton(choices[defaultIndex].button);
    // Escape answers Cancel, or No, or the only button, as a Windows message box does.
    for (const ButtonChoice& choice : choices)
      if (choice.result == vbCancel || (choice.result == vbNo && choices.size() == 2))
        box.setEscapeButton(choice.button);
    if (choices.size() == 1) box.setEscapeButton(choices[0].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
      if (choice.button == clicked) return choice.result;
    // Reached when the box reports none of the listed buttons as clicked; vbYesNo then gives vbNo.
    return choices.back().result;
  }
};

}  // namespace

QString applicationTitle() { return QStringLiteral("Tesmarin"); }

void setMessageBoxPresenter(MessageBoxPresenter* presenter) { installedPresenter() = presenter; }

MessageBoxPresenter* messageBoxPresenter() { return installedPresenter(); }

int MsgBox(const QString& prompt, int style, const QString& title) {
  MessageBoxRequest request;
  request.prompt = prompt;
  request.style = style;
  request.title = title.isEmpty() ? applicationTitle() : title;
  if (MessageBoxPresenter* presenter = installedPresenter()) return presenter->present(request);
  static RealPresenter real;
  return real.present(request);
}

}  // namespace msgbox
