#pragma once

#include <QString>

// The data file `dados.tesmobd`: its one schema, the making of a new, empty file, and the
// first local file that the program makes when its folder has none.
namespace datafile {

// The statements that make every table of a new data file, and the one row of `login_inicia`.
QString schema();

// Makes a new encrypted data file at `path` keyed with `key`: every table, `login_inicia`
// holding "0", no user. The file appears whole or not at all (it is built under a temporary
// name in the same folder and then renamed); an existing file is never replaced. On failure
// returns false and, when `error` is given, the reason (never the key).
bool create(const QString& path, const QString& key, QString* error = nullptr);

// The data file in the program's folder.
QString localPath();

// Makes the local data file, keyed with the database password, when the program's folder has
// none. A network path is never made. True when the file exists afterwards.
bool ensureLocalDataFile();

}  // namespace datafile
