#include "platform/controls/commondialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace controls {

namespace {

FileDialogPresenter*& installedPresenter() {
  static FileDialogPresenter* presenter = nullptr;
  return presenter;
}

// Qt's file dialog, taking a name typed with a double quote whole. The dialog's own widgets
// read a name box that holds a double quote as a list of names, each in quotes ("a" "b"), and
// hand back the quoted parts: `copia "maio".tesmobd` became "maio" in the folder shown, and a
// folder typed before the quotes was dropped. The program's dialogs choose one file, so such a
// name is taken as typed, resolved against the folder the dialog shows, and checked as Qt
// checks any other name (a folder is entered, a missing file to open is refused, an existing
// file to save over is asked about, in Qt's own words). Names without a double quote, and a
// native dialog of the desktop (which has no such name box), are left to Qt.
//
// The class has no Q_OBJECT on purpose: Qt offers the desktop's native dialog only to
// QFileDialog itself, and a subclass that declares its own meta-object would never get one.
class OneFileDialog : public QFileDialog {
 public:
  OneFileDialog(QWidget* owner, const FileDialogRequest& request)
      : QFileDialog(owner, request.title, request.fileName,
                    CommonDialog::qtFilter(request.filter)) {
    setSupportedSchemes({QStringLiteral("file")});
    if (request.kind == FileDialogRequest::Open) {
      setFileMode(ExistingFile);
    } else {
      setAcceptMode(AcceptSave);
      setOption(DontConfirmOverwrite, !request.confirmOverwrite);
    }
    // Qt turns the accept button off for a quoted name whose parts it does not find; a name
    // taken whole can be accepted as soon as it is typed.
    if (QLineEdit* box = nameBox())
      connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char('"'))) return;
        const auto role =
            acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
        if (auto* buttons = findChild<QDialogButtonBox*>())
          if (QPushButton* button = buttons->button(role)) button->setEnabled(true);
      });
  }

  // The file chosen, once the dialog was accepted.
  QString chosenFile() const {
    if (!typed_.isEmpty()) return typed_;
    const QUrl url = selectedUrls().value(0);
    return url.isLocalFile() || url.isEmpty() ? url.toLocalFile() : url.toString();
  }

  void accept() override {
    QLineEdit* box = nameBox();
    // Qt keeps its own widgets off the screen while the desktop's dialog is shown in its place.
    if (!box || testAttribute(Qt::WA_DontShowOnScreen) || !box->text().contains(QLatin1Char('"'))) {
      QFileDialog::accept();
      return;
    }
    const QString path = resolved(box->text());
    const QFileInfo file(path);
    if (file.isDir()) {
      setDirectory(file.absoluteFilePath());
      box->clear();
      return;
    }
    if (fileMode() == ExistingFile && !file.exists()) {
      QMessageBox::warning(this, windowTitle(),
                           tr("%1\nFile not found.\nPlease verify the correct file name was "
                              "given.")
                               .arg(file.fileName()));
      return;
    }
    if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
    typed_ = path;
    QDialog::accept();
  }

 private:
  QLineEdit* nameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

  // The file a name typed into the name box stands for: a path that starts at the root stays as
  // typed, "~/" is the home folder as the dialog reads it, and any other name is in the folder
  // the dialog shows.
  QString resolved(const QString& typed) const {
    const QDir shown = directory();
    if ((typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))) &&
        !QFileInfo::exists(shown.filePath(typed)))
      return QDir::homePath() + typed.mid(1);
    return shown.absoluteFilePath(typed);
  }

  QString typed_;
};

class RealPresenter : public FileDialogPresenter {
 public:
  QString present(const FileDialogRequest& request, QWidget* owner) override {
    // The dialog goes with its owner if the owner is closed while the dialog is open.
    QPointer<OneFileDialog> dialog = new OneFileDialog(owner, request);
    const int result = dialog->exec();
    if (!dialog) return QString();
    const std::unique_ptr<OneFileDialog> owned(dialog.data());
    return result == QDialog::Accepted ? owned->chosenFile() : QString();
  }
};

QString present(FileDialogRequest::Kind kind, const CommonDialog& dialog, QWidget* owner) {
  FileDialogRequest request;
  request.kind = kind;
  request.title = dialog.dialogTitle();
  request.filter = dialog.filter();
  request.fileName = dialog.fileName();
  request.confirmOverwrite = dialog.confirmOverwrite();
  if (FileDialogPresenter* presenter = installedPresenter())
    return presenter->present(request, owner);
  static RealPresenter real;
  return real.present(request, owner);
}

}  // namespace

void setFileDialogPresenter(FileDialogPresenter* presenter) { installedPresenter() = presenter; }

FileDialogPresenter* fileDialogPresenter() { return installedPresenter(); }

CommonDialog::CommonDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

void CommonDialog::showOpen() { fileName_ = present(FileDialogRequest::Open, *this, owner_); }

void CommonDialog::showSave() { fileName_ = present(FileDialogRequest::Save, *this, owner_); }

QString CommonDialog::qtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already ends with its patterns in parentheses is shown as it is.
    const QString description = parts[i].trimmed();
    if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
      filters << description;
    else
      filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace controls
