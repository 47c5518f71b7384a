#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

#include "platform/ado/connection.h"

// The one way the program's data modules reach the data file.
namespace database {

// The open connection (`conexao`). With none, or one that a failed conectarbd left unopened,
// it throws ado::Error with the closed-object description, which callers show after their
// own lead-in like any other database failure.
ado::Connection& connection();

// The same connection, shared: a caller that lets window events run between its steps keeps
// it alive even if the data file is opened afresh meanwhile.
std::shared_ptr<ado::Connection> sharedConnection();

// Opens the data file afresh, as every window does before its saves and queries: conectarbd
// with the data file's name and the database password. A failure has been shown to the user
// when it returns, and connection() then throws.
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
