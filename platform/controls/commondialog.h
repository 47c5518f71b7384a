#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace controls {

// The common file dialog: FileName, DialogTitle and Filter ("description|pattern", pairs
// joined by "|"), shown as an open or a save dialog. Cancelling raises no error and leaves
// FileName empty. The save dialog asks before replacing an existing file only when told to
// (setConfirmOverwrite), and nothing else (default extension, first folder) is set. The name
// typed into the dialog is the file chosen, whole (double quotes included), in the folder the
// dialog shows unless it names a folder of its own.
class CommonDialog : public QObject {
  Q_OBJECT

 public:
  explicit CommonDialog(QWidget* owner = nullptr);

  QString fileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  QString dialogTitle() const { return title_; }
  void setDialogTitle(const QString& title) { title_ = title; }
  QString filter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }
  bool confirmOverwrite() const { return confirmOverwrite_; }
  void setConfirmOverwrite(bool ask) { confirmOverwrite_ = ask; }

  void showOpen();
  void showSave();

  // "Desc|*.ext|Other|*.o" as Qt writes it: "Desc (*.ext);;Other (*.o)".
  static QString qtFilter(const QString& filter);

 private:
  QWidget* owner_;
  QString fileName_;
  QString title_;
  QString filter_;
  bool confirmOverwrite_ = false;
};

// One file dialog as it was asked for.
struct FileDialogRequest {
  enum Kind { Open, Save };
  Kind kind = Open;
  QString title;
  QString filter;    // as the program wrote it, "desc|pattern"
  QString fileName;  // the file name set before showing
  bool confirmOverwrite = false;  // a save dialog asks before replacing an existing file
};

// Who answers file dialogs. The real one shows a QFileDialog; tests install one that records
// the requests and answers with a scripted file name (empty = cancel).
class FileDialogPresenter {
 public:
  virtual ~FileDialogPresenter() = default;
  virtual QString present(const FileDialogRequest& request, QWidget* owner) = 0;
};

// Installs `presenter` (not owned); nullptr returns to the real dialogs.
void setFileDialogPresenter(FileDialogPresenter* presenter);
FileDialogPresenter* fileDialogPresenter();

}  // namespace controls
