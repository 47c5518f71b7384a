#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/shell.h"

// The desktop for tests: every address opened and every program started is recorded, and
// nothing is really opened or started. `accept` is what the desktop answers.
class RecordingShell : public shell::Service {
 public:
  RecordingShell() : previous_(shell::service()) { shell::setService(this); }
  ~RecordingShell() override { shell::setService(previous_); }
  RecordingShell(const RecordingShell&) = delete;
  RecordingShell& operator=(const RecordingShell&) = delete;

  bool openUrl(const QUrl& url) override {
    opened.append(url.toString());
    return accept;
  }
  // Each start is recorded as the program's path followed by its arguments.
  bool startDetached(const QString& program, const QStringList& arguments) override {
    started.append(QStringList{program} + arguments);
    return accept;
  }

  QStringList opened;
  QList<QStringList> started;
  bool accept = true;

 private:
  shell::Service* previous_;
};

// A PATH that holds only the programs a test puts in it (executable scripts in a temporary
// folder); the previous PATH comes back afterwards.
class FakePath {
 public:
  FakePath() : previous_(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(dir_.path())); }
  ~FakePath() { qputenv("PATH", previous_); }
  FakePath(const FakePath&) = delete;
  FakePath& operator=(const FakePath&) = delete;

  // Adds an executable program `name` running `script` (shell text after "#!/bin/sh");
  // returns its full path.
  QString add(const QString& name, const QByteArray& script = "exit 0\n") {
    const QString path = QDir(dir_.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      file.write("#!/bin/sh\n" + script);
      file.close();
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};
