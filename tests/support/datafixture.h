#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/ado/recordset.h"
#include "tests/support/folders.h"

// A fresh program folder and settings folder holding a new data file, made by the same code
// as the program's first data file, with `conexao` open on it.
class TestDataFile {
 public:
  TestDataFile();
  // Releases `conexao` before the folders go.
  ~TestDataFile();

  const TempProgramFolders& folders() const { return folders_; }
  // The data file's full path.
  QString path() const;
  // The ways a save may name the data file: its path, a symbolic link to it made in
  // `linkFolder`, and a path through "..".
  QStringList pathsLeadingHere(const QString& linkFolder) const;

  // Runs one statement on `conexao` with bound parameters; returns the changed rows.
  int exec(const QString& sql, const QVariantList& params = {}) const;
  // Runs statements in one transaction on a connection of its own to the data file, as
  // another copy of the program on a shared data file would; returns the changed rows.
  int execElsewhere(const QStringList& statements) const;
  // Runs one query on `conexao`.
  ado::Recordset rows(const QString& sql, const QVariantList& params = {}) const;

 private:
  TempProgramFolders folders_;
};
