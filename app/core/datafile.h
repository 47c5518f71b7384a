#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include "platform/ado/connection.h"

// The data file `dados.tesmobd`: its one schema, the making of a new, empty file, the opening
// of a data file, and the first local file that the program makes when its folder has none.
namespace datafile {

// The statements that make every table of a new data file, and the one row of `login_inicia`.
QString schema();

// Makes a new encrypted data file at `path` keyed with `key`: every table, `login_inicia`
// holding "0", no user. The file appears whole or not at all (it is built under a temporary
// name in the same folder and then renamed); an existing file is never replaced. On failure
// returns false and, when `error` is given, the reason as the user reads it, naming the file
// and why ("não foi possível criar o banco de dados "..." (permissão negada)"; never the key).
bool create(const QString& path, const QString& key, QString* error = nullptr);

// Opens `path` on `connection` as a data file of the program, as every opener does (the
// connection routine, the network window's test, restore): it must open with `key` and hold
// the program's tables. Throws ado::Error: the engine's own error for a file that does not open
// (missing, another password, no database at all); SQLITE_NOTADB, "o arquivo não é um banco
// de dados do software", for one that opens but holds none of the program's tables (an empty
// file among them), leaving the connection closed; and for the local data file that could not
// be made at start, while it is still missing, the reason it could not. `links` as
// ado::Connection::open takes them.
void open(ado::Connection& connection, const QString& path, const QString& key,
          ado::Links links = ado::Links::Follow);

// The tables of the schema that the open data file lacks, by name, in alphabetical order.
QStringList missingTables(ado::Connection& connection);

// What open() says of a file that opens with the key but holds none of the program's tables:
// "o arquivo não é um banco de dados do software".
QString notADataFileOfTheProgram();

// Why a step was refused on a file that another copy of the program holds past the wait, where
// any use of it, reading or writing, holds the step up: "outra cópia do programa está usando
// este arquivo; tente de novo em instantes".
QString inUseByAnotherCopy();

// The data file in the program's folder.
QString localPath();

// Makes the local data file, keyed with the database password, when the program's folder has
// none. A network path is never made. True when the file exists afterwards; when it could not
// be made, opening it tells why.
bool ensureLocalDataFile();

// The copy of `dataFile` that a restore keeps beside it: `dataFile` + ".anterior".
QString previousPath(const QString& dataFile);

// Records that the data file `path` was opened (by the connection routine or the network
// window's test): from now on it is one of the data files the program knows, by its path, by
// what the file is (device and inode, so that it stays known after a rename or when a link
// leads elsewhere) and by the engine's salt at its start.
void remember(const QString& path);

// Every data file remembered since the program started, as each was named then, the one
// remembered last at the end.
QStringList openedPaths();

// The data file remembered last, as remember() found it: its path, and its device and inode
// (`known` false when they could not be read); empty before the first. Two such are one file
// at one path when they compare equal.
struct RememberedFile {
  QString path;
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const RememberedFile&, const RememberedFile&) = default;
};
RememberedFile lastRemembered();

// From now on every save to a file the user names (a report, the statistics, a backup, a print
// to a file) refuses every data file the program knows at that moment, the ".anterior" copy of
// each, and the files the engine keeps beside any of them ("-journal", "-wal", "-shm"),
// whichever path leads to them (a link, "..", a hard link, a second mount): every file it has
// opened since it started (even after the network setting changed, renamed or reached by a
// link that now leads elsewhere), the local data file, and the file the network setting names.
// A save that is not a backup also never replaces a file that holds books: one that begins
// with the salt of a data file the program has opened (a copy, or a view of the file through
// another file system), or that opens with the database password as a data file. The reason
// given is "o arquivo escolhido é o banco de dados do software." Only a file that is no
// database, or that does not open with the password, holds no books; where the test open cannot
// tell (another copy holds the file past the wait, an input/output error), the save is refused
// saying so: "não foi possível verificar "…" (outra cópia do programa está usando este arquivo;
// tente de novo em instantes)."
void protectFromSaves();

// Removes the temporary files that an interrupted making of a data file, backup, restore or
// save left in the folder of `dataFile` (or of the file it leads to): its files that carry the
// program's temporary mark, for whatever file they were made, and their journals. A temporary
// file that a running copy of the program holds (locked with flock() while in use) is kept,
// with its journal. Nothing else is touched: not the data file, its journal, its ".anterior"
// copy, nor a file of the user's of any other name.
void removeLeftovers(const QString& dataFile);

}  // namespace datafile
