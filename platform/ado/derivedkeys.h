#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The keys that the engine derives from a password (PBKDF2, tens of thousands of rounds, about a
// tenth of a second) are derived here once per data file and password, and the connections after
// the first are opened with the raw key, which the engine takes as it is. Files are told apart by
// their salt, the random first 16 bytes of every encrypted file, so a copied file keeps its key
// and a replaced one gets a new derivation. The keys live in this process's memory only: never
// in a file, a log or a message. Safe to use from several threads.
namespace ado::derivedkeys {

// The raw key ("x'<hex>'") with which to open the file whose salt is `salt` with `password`:
// the one that opened it before, or a new derivation with the engine's own parameters. None
// when the salt is not a salt (a file of fewer than 16 bytes) or the engine's derivation is not
// known here.
std::optional<QByteArray> keyFor(const QByteArray& salt, const QString& password);

// The raw key opened the file: it is kept for the next connection, and the derivation is
// known to be the engine's.
void opened(const QByteArray& salt, const QString& password, const QByteArray& rawKey);

// Whether a raw key has ever opened a file in this process (a raw key that fails then means a
// password that does not open the file).
bool proven();

// The password opened a file that its derived key did not: the derivation here is not the
// engine's, and passwords are given to the engine from now on.
void disable();

// The salt of the encrypted file at `path` (its first 16 bytes); empty when it has fewer, is
// no regular file or cannot be read.
QByteArray saltOf(const QByteArray& path);

}  // namespace ado::derivedkeys
