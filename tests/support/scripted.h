#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/controls/commondialog.h"
#include "platform/msgbox.h"

// Message boxes for tests: every box is recorded, and answered from a script. With the script
// empty, an OK box is answered OK and a question is answered with its safe button (No, or
// Cancel), so that no test ever deletes or replaces anything it did not ask for.
class ScriptedMessageBoxes : public msgbox::MessageBoxPresenter {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;

  void answer(int result) { answers_.push_back(result); }
  int present(const msgbox::MessageBoxRequest& request) override;

  const std::vector<msgbox::MessageBoxRequest>& shown() const { return shown_; }
  int count() const { return static_cast<int>(shown_.size()); }
  const msgbox::MessageBoxRequest& last() const { return shown_.back(); }
  void clear() { shown_.clear(); }

  // Runs while a box is "open" (after it is recorded, before it is answered).
  std::function<void(const msgbox::MessageBoxRequest&)> onShow;

 private:
  std::vector<msgbox::MessageBoxRequest> shown_;
  std::deque<int> answers_;
  msgbox::MessageBoxPresenter* previous_ = nullptr;
};

// File dialogs for tests: each request is recorded and answered with the next scripted file
// name; an empty name (or an empty script) is a cancel.
class ScriptedFileDialogs : public controls::FileDialogPresenter {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;

  void choose(const QString& fileName) { answers_.push_back(fileName); }
  void cancel() { answers_.push_back(QString()); }
  QString present(const controls::FileDialogRequest& request, QWidget* owner) override;

  const std::vector<controls::FileDialogRequest>& requests() const { return requests_; }

 private:
  std::vector<controls::FileDialogRequest> requests_;
  std::deque<QString> answers_;
  controls::FileDialogPresenter* previous_ = nullptr;
};
