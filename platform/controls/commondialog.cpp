#include "platform/controls/commondialog.h"

#include <QFileDialog>

namespace {

FileDialogPresenter*& installedPresenter() {
  static FileDialogPresenter* presenter = nullptr;
  return presenter;
}

class RealPresenter : public FileDialogPresenter {
 public:
  QString present(const FileDialogRequest& request, QWidget* owner) override {
    const QString filter = CommonDialog::qtFilter(request.filter);
    if (request.kind == FileDialogRequest::Open)
      return QFileDialog::getOpenFileName(owner, request.title, request.fileName, filter);
    return QFileDialog::getSaveFileName(
        owner, request.title, request.fileName, filter, nullptr,
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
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
