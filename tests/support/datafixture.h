#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/ado/recordset.h"

namespace ado {
class Connection;
}  // namespace ado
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
  // Makes another data file of the program at `path`, holding what `statements` write into a
  // new one (a backup of other books).
  static void makeOther(const QString& path, const QStringList& statements = {});
  // Puts the data file `with` in place of the data file under its name, as another copy of the
  // program restoring a backup does: the file that `conexao` holds loses its name.
  void replaceElsewhere(const QString& with) const;
  // dropColumn() and restoreTable() below, on `conexao`.
  void dropColumn(const QString& table, const QString& column) const;
  void restoreTable(const QString& table) const;

 private:
  TempProgramFolders folders_;
};

// Makes `table` of the data file open on `connection` lack `column`, as a data file of another
// make may: the table is made anew from its rows without it, and the table as it was is set
// aside (its triggers with it) until restoreTable() puts it back.
void dropColumn(ado::Connection& connection, const QString& table, const QString& column);
void restoreTable(ado::Connection& connection, const QString& table);

// A state in which the running program knows a data file besides the one it has open, and the
// file a save must refuse in it.
struct KnownDataFileCase {
  const char* what;
  bool networkOpened;     // the network file was opened at start; otherwise the local file
  bool networkSetting;    // the network setting names the network file now; otherwise "SemRede"
  bool savedOntoNetwork;  // the save names the network file; otherwise the local file
  bool reopened;          // the connection was opened again since, on the file the setting names
};

// The network setting changed without a restart, either way, network mode leaving the local
// file unused, and a file opened earlier in the run that is neither open nor named now.
inline constexpr KnownDataFileCase kKnownDataFileCases[] = {
    {"local file open, setting switched to the network file", false, true, false, false},
    {"network file open, setting switched back to local", true, false, true, false},
    {"network file open, local file unused", true, true, false, false},
    {"network file opened earlier, local file open now", true, false, true, true},
};

// Gives the local data file and the data file `network` an ".anterior" copy each, and returns
// the four files with their contents, to find them unchanged afterwards.
QList<QPair<QString, QByteArray>> dataFilesAndCopies(const QString& network);

// Puts the program into the state of `known`, where `network` is a data file of the program
// away from the program's folder: the connection opened at start, then the network setting as
// it reads now. Returns the file a save must refuse.
QString enterKnownDataFileCase(const KnownDataFileCase& known, const QString& network);
