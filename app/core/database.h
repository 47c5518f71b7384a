#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

#include "platform/ado/connection.h"

// The one way the program's data modules reach the data file.
namespace database {

// The open connection (`conexao`). Every use of the data file goes through it, and it keeps
// the connection to the file that the data file's path names now:
// - when another copy of the program replaced that file (a restore puts a new file in its
//   place), the data file is opened afresh (conectarbd), unless a transaction is open on the
//   connection. A caller may still hold the replaced connection until the command ends;
// - when the last opening found the file held by another copy of the program, it is opened
//   again, once a command after the one whose box said so: in that same command it throws
//   AlreadyTold, whose box nobody shows again;
// - with none, or one that a failed conectarbd left unopened, it throws ado::Error with the
//   closed-object description, which callers show after their own lead-in like any other
//   database failure.
ado::Connection& connection();

// The same connection, shared: a caller that lets window events run between its steps keeps
// it alive even if the data file is opened afresh meanwhile.
std::shared_ptr<ado::Connection> sharedConnection();

// Whether the connection is open now (nothing is opened or checked).
bool isOpen();

// Whether the last opening of the data file failed for the moment, and the user was told so:
// another copy of the program held the file, or, while the program is locked, the file it was
// locked on did not open. The next command opens the same file again.
bool unreachableForNow();

// The data file's full path: the one the program is locked on while it is locked (see
// pinDataFile), otherwise the one the settings name.
QString dataFilePath();

// While the program is locked, the data file is the one the settings named when it was locked,
// whatever they name meanwhile (another copy of the program may switch them): conectarbd opens
// that file only, and a failure to open it is one of the moment, told and switching nothing,
// as a busy file is. unpinDataFile() ends it.
void pinDataFile(const QString& path);
void unpinDataFile();
std::optional<QString> pinnedDataFile();

// What the user reads when another copy of the program holds the data file at `path` (the
// data file in use when none is given) past the wait: "outra cópia do programa está gravando
// no banco de dados "…"; tente de novo em instantes."
QString heldDescription(const QString& path = QString());

// A use of the data file that failed for a reason the user has already been told of in this
// same command: its opening failed for the moment (unreachableForNow). Its description is what
// that box said after its lead-in.
class AlreadyTold : public ado::Error {
 public:
  using ado::Error::Error;
};

// What conectarbd came to, for the rules above: the file opened; it failed for the moment and
// the user was told so (`code`: the engine's code of the failure; `description`: what the box
// said after its lead-in); or it did not open for another reason.
enum class Opening { Opened, FailedForNow, Failed };
void noteOpening(Opening opening, int code = 0, const QString& description = QString());

// From now on, a write that fails because another copy of the program replaced the data file
// (ado::Error::isFileMoved) opens the file afresh, has the lists read again and tells the user,
// once, when the command that met it ends. Failure boxes pass such a failure over
// (replacedFilesAreTold).
void recoverFromReplacedFiles();
bool replacedFilesAreTold();

// Opens the data file afresh, as every window does before its saves and queries: conectarbd
// with the data file's name and the database password. A failure has been shown to the user
// when it returns, and connection() then throws. When the file it had open (or closed, see
// close()) is no longer the file at that path and the new one opens, the program follows a
// backup that another copy restored there: once the command ends, the lists are read again
// and the user is told so, once for each such replacement.
void reopen();

// Lets go of the data file: the open connection is closed, every statement finalized, so that
// the file can be copied or replaced. A failure to close is logged and passed over.
void close();

// The condition "rowid = ? AND <column> IS ? ..." that selects row `rowid` only while each of
// `columns` still holds its value in `values`, as it was read: NULL matches NULL, any other
// value only itself, of the same type. The engine gives a freed rowid to the next new row, so
// an edit or a removal of a listed row goes through it. Its parameters are appended to
// `params`; a count of values other than the columns' throws ado::Error.
QString unchangedRow(qint64 rowid, const QStringList& columns, const QVariantList& values,
                     QVariantList& params);

// The texts of `column` of `table`, each once, in table order: two texts are one when they
// are equal ignoring letter case with accents counting (as CASELESS compares), and each is
// listed as its first row spells it. NULLs are left out. The texts are told apart here by a
// hash of their case-folded form: the engine's DISTINCT or GROUP BY with the collation would
// fold both texts at every one of its comparisons, some n log n of them.
QStringList firstSpellings(const QString& table, const QString& column);

}  // namespace database
