#pragma once

#include <QString>

#include "platform/ado/connection.h"
#include "platform/atomicfile.h"

namespace controls {
class CommonDialog;
}  // namespace controls

// Backup and restore of the data file in use: the file `conectarbd` opens, in the program's
// folder or at the network path. Both release the connection before they touch the file and
// open it again afterwards. No step ever leaves a half-written file under a name that is in
// use: a copy is written whole under a temporary name beside its destination and then renamed
// over it.
namespace backup {

// A file step that failed; the description says which file and why, in the program's language.
using FileError = atomicfile::FileError;

// "Realizar Backup": asks for the backup's name with the save dialog, then copies the data
// file to it, replacing a file of that name without a question; the name is used as typed.
// The copy holds the data as committed at one moment, read under the engine's read lock: a
// copy of the program writing the file is waited for, and a file that stays held fails the
// backup. A data file that is not one of the program's (an empty file, a database of other
// tables) is refused as its open refuses it. The copy replaces the chosen file only once it
// opens with the database password, holds every table of the program and passes the engine's
// quick check; otherwise it is removed and the failure shown.
void makeBackup(controls::CommonDialog& dialogo);

// "Restaurar Backup": asks for the backup with the open dialog, reads it as the backup reads
// the data file (opened by the engine with the database password, which plays back a journal
// that a copy of the program which stopped while writing it left; its content as committed at
// one moment, read under the engine's read lock), checks that the copy is a whole data file,
// and puts it in place of the data file, keeping the replaced file beside it (".anterior").
// Then the lists are reloaded. Another copy of the program that still has the replaced file
// open opens the restored one at its next use of the data file; a write it had already begun
// on the replaced file fails (the engine refuses writes to a file that has lost its name),
// never writing into a file that nobody will read again.
void restoreBackup(controls::CommonDialog& dialogo);

// Checks that `path` opens with `key` as a data file of the program and that every page of it
// reads back whole. Throws FileError naming `shownName`, the file the user chose.
void checkDataFile(const QString& path, const QString& key, const QString& shownName,
                   ado::Links links = ado::Links::Follow);

// Puts a copy of `chosen`, read as the restore reads it, in place of `dataFile` after checking
// the copy with `key`. The replaced file is kept as `dataFile` + ".anterior", copied while the
// data file is held with the engine's exclusive lock (see the restore): a whole data file by
// itself. A data file that another copy of the program holds past the wait is not replaced
// ("outra cópia do programa está usando este arquivo", or "… está gravando nele" where the
// file could not even be read). On any failure `dataFile` and an earlier ".anterior" copy stay
// as they were and the new copies are removed. Throws FileError.
void replaceDataFile(const QString& chosen, const QString& dataFile, const QString& key);

}  // namespace backup
