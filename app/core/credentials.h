#pragma once

#include <QString>

// Users' passwords and the check of a typed name and password, shared by the start-up login,
// the lock screen and the user manager.
//
// A stored password is a salted PBKDF2-HMAC-SHA256 digest written as
//   pbkdf2_sha256$<iterations>$<salt hex>$<digest hex>
// A value in any other form is a plain password stored by an earlier version: it still matches,
// ignoring letter case, and on its first match it is rewritten as the digest of the
// case-folded password (marked "pbkdf2_sha256_ci"), which keeps matching in any letter case.
namespace credentials {

// Iterations of the digest for passwords stored from now on.
inline constexpr int kIterations = 600000;

// The stored form of a password typed by the user.
QString storedForm(const QString& password, int iterations = kIterations);

// Whether the typed password matches the stored value.
bool passwordMatches(const QString& stored, const QString& typed);

// Whether the stored value is a plain password of an earlier version.
bool isPlainPassword(const QString& stored);

// The characters no stored name or password may hold.
inline const QString kForbiddenCharacters = QStringLiteral("'*%=-#;");

// True when the password or the name holds one of the screened characters (each character is
// tested on the password first, then on the name).
bool hasForbiddenCharacter(const QString& password, const QString& name);

// True when some row of `login` has the name (ignoring letter case) and a matching password.
// A failed lookup counts as no match, except that a data file held by another copy of the
// program, or one whose opening failed for the moment (database::AlreadyTold), throws its
// ado::Error.
bool checkCredentials(const QString& name, const QString& password);

// What a login attempt came to.
enum class LoginAttempt { NoUsers, Refused, Accepted, DataFileUnreachable };

// One press of "Entrar" on a login window, with the typed name and password. A data file that
// is not open (another copy of the program held it, or it failed to open, at start or at the
// last opening) is opened again first; when that opening fails for the moment (another copy
// still holds the file, or the locked program's file does not open: database::unreachableForNow)
// its box says why and nothing else is looked at (DataFileUnreachable), and so it is when such a
// failure meets the look at the users: never a refusal of the name and password. With no user in
// `login`, a message says that the program starts without a login (NoUsers). An empty name or
// password, a screened character, or a name and password that match no user are refused with
// their message (Refused). Every message is titled "Login"; the window does what follows.
LoginAttempt attemptLogin(const QString& name, const QString& password);

}  // namespace credentials
