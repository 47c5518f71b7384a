#pragma once

// The toolkit's own dialogs (a file dialog, the print dialog), used by a test as a user does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

// The real service of a seam (`get` names the installed one, `set` installs one) for as long as
// the object lives, in place of the scripted one a test run installs; then that one again.
template <class Service>
class RealService {
 public:
  RealService(Service* (*get)(), void (*set)(Service*)) : set_(set), before_(get()) {
    set(nullptr);
  }
  ~RealService() { set_(before_); }
  RealService(const RealService&) = delete;
  RealService& operator=(const RealService&) = delete;

 private:
  void (*set_)(Service*);
  Service* before_;
};

// Runs `use` on the modal dialog of the kind `Dialog` that the code under test is about to
// show, once it shows; any other window in its place fails the test.
template <class Dialog, class Use>
void onceShown(Use use) {
  QTimer::singleShot(0, [use] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "the dialog was not shown";
      return;
    }
    use(dialog);
  });
}

// Types `name` into the name box of a file dialog just shown, then presses its `press` button
// (Save or Open). The name box has the focus, as in a dialog just opened on the desktop: the
// dialog reads what is typed differently into a box without it.
inline void typeFileName(QFileDialog* shown, const QString& name,
                         QDialogButtonBox::StandardButton press) {
  shown->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
  auto* nameBox = shown->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nameBox, nullptr);
  nameBox->setFocus();
  nameBox->clear();
  QTest::keyClicks(nameBox, name);
  shown->findChild<QDialogButtonBox*>()->button(press)->click();
}

// The message boxes that the toolkit's dialogs open by themselves (their questions), which the
// program's scripted boxes never see: while the object lives, each one shown is answered "Sim"
// (or its first button) and its text kept.
class ToolkitBoxAnswers {
 public:
  ToolkitBoxAnswers() {
    QObject::connect(&watch_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->buttons().constFirst())->click();
    });
    watch_.start(10);
  }
  ToolkitBoxAnswers(const ToolkitBoxAnswers&) = delete;
  ToolkitBoxAnswers& operator=(const ToolkitBoxAnswers&) = delete;

  QStringList texts;

 private:
  QTimer watch_;
};
