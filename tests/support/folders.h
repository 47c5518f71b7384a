#pragma once

#include <QTemporaryDir>

// Points the program's folder and the settings folder at fresh temporary folders for the
// lifetime of the object, and fixes nothing else.
class TempProgramFolders {
 public:
  TempProgramFolders();
  ~TempProgramFolders();

  QString programFolder() const;
  QString configFolder() const;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};
