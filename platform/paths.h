#pragma once

#include <QString>

// Where the program keeps its files on Linux. An installed program cannot write beside its
// executable, so "the program's folder" (the data file, backups) is the per-user data folder,
// and settings live in the per-user configuration folder.
namespace paths {

// $XDG_DATA_HOME/Tesmarin (normally ~/.local/share/Tesmarin), created when missing (0700). It
// holds the data file.
QString programFolder();

// $XDG_CONFIG_HOME/Tesmarin (normally ~/.config/Tesmarin), created when missing (0700). It holds
// the settings, the database password among them.
QString configFolder();

// Makes the program's folder and the configuration folder, each created when missing, open to
// their owner only (0700) whatever they were: what the program keeps in them (the data file,
// whose key any copy of the program knows by default, and the settings) is protected by the
// folders alone. The files in them keep their permissions. Done once, at start.
void makeOwnFoldersPrivate();

// Makes `folder` when it is missing, with each missing folder above it, open to its owner only
// (0700) whatever the umask; folders already there are left as they are. True when `folder`
// is a folder afterwards.
bool makeFolder(const QString& folder);

// Makes `file` readable and writable by its owner only (0600), created empty when missing, so
// that a store saved over it (written beside it and renamed) keeps those permissions.
void keepPrivate(const QString& file);

// $XDG_CONFIG_HOME/autostart (normally ~/.config/autostart), where the desktop session looks
// for the programs it starts at login. Not created here. While the configuration folder is
// overridden, it is the folder "autostart" beside the overriding folder.
QString autostartFolder();

// Folder that holds the program's executable (and the control modules built beside it).
QString executableFolder();

// Tests point both folders (and with them the autostart folder) at fresh temporary ones;
// empty strings return to the real folders.
void overrideFolders(const QString& programFolder, const QString& configFolder);

}  // namespace paths
