#pragma once

#include <QString>

// Entries of the desktop session's autostart folder ($XDG_CONFIG_HOME/autostart): the Linux
// form of a program that starts with the user's session. One entry is one desktop-entry file,
// "<name>.desktop", per user; writing it needs no administrator rights.
namespace autostart {

// The file of the entry `name` ("<name>.desktop" in paths::autostartFolder()); empty when
// `name` is not a plain file name.
QString entryPath(const QString& name);

// The value of an Exec key that starts `program` with no arguments: the path in double quotes,
// with ", `, $ and \ escaped inside the quotes, % doubled, and the string escapes of the format
// applied over that, so that no character of the path can change the command.
QString execValue(const QString& program);

// Writes the entry `name` as a whole, replacing the file atomically. With a program, the entry
// starts it under the title `title`; with an empty program the file is kept, marked
// Hidden=true and without a command, which the session treats as switched off. The file is
// readable and writable by its owner only, whatever the umask. Creates the autostart folder,
// open to its owner only, when it is missing. False when the entry could not be written.
bool writeEntry(const QString& name, const QString& title, const QString& program);

}  // namespace autostart
