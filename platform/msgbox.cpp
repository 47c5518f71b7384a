#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBoxPresenter*& installedPresenter() {
  static MessageBoxPresenter* presenter = nullptr;
  return presenter;
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonSpec {
  QMessageBox::StandardButton button;
  int result;
};

QList<ButtonSpec> buttonsOf(int style) {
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconOf(request.style), request.title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> specs = buttonsOf(request.style);
    for (const ButtonSpec& spec : specs) box.addButton(spec.button);
    const int defaultIndex = (request.style & vbDefaultButton3) ? 2
                             : (request.style & vbDefaultButton2) ? 1
                                                                  : 0;
    if (defaultIndex < specs.size()) box.setDefaultButton(specs[defaultIndex].button);
    // Escape answers Cancel, or No, or the only button, as a Windows message box does.
    for (const ButtonSpec& spec : specs)
      if (spec.result == vbCancel || (spec.result == vbNo && specs.size() == 2))
        box.setEscapeButton(spec.button);
    if (specs.size() == 1) box.setEscapeButton(specs[0].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec& spec : specs)
      if (spec.button == clicked) return spec.result;
    return specs.back().result;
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
