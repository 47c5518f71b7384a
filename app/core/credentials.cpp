/*
 * Turns passwords into salted digest strings, checks typed passwords against stored ones and runs
 * a login attempt from start to outcome. attemptLogin makes sure the data file is open, then
 * checks for users, then for empty fields and screened characters, and only then calls
 * checkCredentials. That function goes through the stored passwords of the name, has
 * passwordMatches compare each, and swaps a matching plain password for a digest built by compose.
 * Parsing and writing share one format, so readDigestForm must accept exactly what compose
 * produces. A busy or unopened data file travels up as an exception and becomes
 * DataFileUnreachable, not a refusal.
 */
#include "app/core/credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/logindata.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace credentials {
namespace {

const QString kDigestMark = QStringLiteral("pbkdf2_sha256");
const QString kCaselessDigestMark = QStringLiteral("pbkdf2_sha256_ci");
// Both sizes are part of the stored format: readDigestForm demands 32 hex digits of salt and 64 of
// digest. With other sizes here, values already stored would no longer parse and would be compared
// as plain text.
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

struct DigestForm {
  bool caseless = false;
  int iterations = 0;
  QByteArray salt;
  QByteArray digest;
};

// Fills `form` only once every part has passed, so a false return leaves it untouched. A plain
// password such as "a$b" splits into two parts and fails at the count.
bool readDigestForm(const QString& stored, DigestForm* form) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4) return false;
  if (parts[0] != kDigestMark && parts[0] != kCaselessDigestMark) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1) return false;
  // Only lowercase hex passes, which is what QByteArray::toHex writes.
  auto isHex = [](const QString& text, int bytes) {
    if (text.size() != bytes * 2) return false;
    for (QChar c : text)
      if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
        return false;
    return true;
  };
  if (!isHex(parts[2], kSaltBytes) || !isHex(parts[3], kDigestBytes)) return false;
  form->caseless = parts[0] == kCaselessDigestMark;
  form->iterations = iterations;
  form->salt = QByteArray::fromHex(parts[2].toLatin1());
  form->digest = QByteArray::fromHex(parts[3].toLatin1());
  return true;
}

// Returns an empty array when the derivation fails; callers test for that, since a real digest has
// 32 bytes.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
  const QByteArray bytes = password.toUtf8();
  QByteArray digest(kDigestBytes, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(bytes.constData(), static_cast<int>(bytes.size()),
                        reinterpret_cast<const unsigned char*>(salt.constData()),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), kDigestBytes,
                        reinterpret_cast<unsigned char*>(digest.data())) != 1)
    return QByteArray();
  return digest;
}

// Draws a new salt on each call, so the same password gives a different string every time. An
// empty result means that the random bytes or the derivation failed.
QString compose(const QString& mark, const QString& password, int iterations) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
  const QByteArray digest = derive(password, salt, iterations);
  if (digest.isEmpty()) return QString();
  return QStringLiteral("%1$%2$%3$%4")
      .arg(mark)
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(digest.toHex()));
}

// A look at the users that fails because another copy of the program holds the data file, or
// because its opening failed for the moment, says nothing of the name and password: it ends
// the attempt.
bool unreachable(const std::exception& error) {
  // Tested by type because its code need not be a busy one: a locked program's file may have
  // failed to open for another reason.
  if (dynamic_cast<const database::AlreadyTold*>(&error)) return true;
  const auto* engine = dynamic_cast<const ado::Error*>(&error);
  return engine && engine->isBusy();
}

}  // namespace

QString storedForm(const QString& password, int iterations) {
  return compose(kDigestMark, password, iterations);
}

bool isPlainPassword(const QString& stored) {
  DigestForm form;
  return !readDigestForm(stored, &form);
}

bool passwordMatches(const QString& stored, const QString& typed) {
  DigestForm form;
  if (!readDigestForm(stored, &form))
    return stored.compare(typed, Qt::CaseInsensitive) == 0;
  // The iteration count comes from the stored value, so changing kIterations leaves older digests
  // verifiable.
  const QByteArray computed =
      derive(form.caseless ? typed.toCaseFolded() : typed, form.salt, form.iterations);
  // The size test rejects a failed derivation and keeps CRYPTO_memcmp within both buffers; that
  // function's running time does not depend on where the bytes differ.
  return computed.size() == form.digest.size() &&
         CRYPTO_memcmp(computed.constData(), form.digest.constData(),
                       static_cast<size_t>(computed.size())) == 0;
}

bool hasForbiddenCharacter(const QString& password, const QString& name) {
  for (QChar c : kForbiddenCharacters)
    if (password.contains(c) || name.contains(c)) return true;
  return false;
}

bool checkCredentials(const QString& name, const QString& password) {
  bool matches = false;
  skipOnErrorUnless("check a user's password", unreachable, [&] {
    for (const logindata::StoredPassword& user : logindata::passwordsOf(name)) {
      if (!passwordMatches(user.stored, password)) continue;
      // Set before the rewrite, so a failure to store the digest does not undo the match.
      matches = true;
      // Must fold as passwordMatches does: a stored "Segredo" matched by "SEGREDO" becomes the
      // digest of "segredo", which "sEGREDO" still matches.
      if (isPlainPassword(user.stored)) {
        // The plain password leaves the data file: its case-folded digest takes its place.
        const QString digest = compose(kCaselessDigestMark, password.toCaseFolded(), kIterations);
        skipOnError("replace a plain password by its digest",
                    [&] { logindata::replacePassword(user.code, digest); });
      }
      break;
    }
  });
  return matches;
}

LoginAttempt attemptLogin(const QString& name, const QString& password) {
  const QString title = QStringLiteral("Login");
  if (!database::isOpen()) database::reopen();
  if (database::unreachableForNow()) return LoginAttempt::DataFileUnreachable;
  try {
    // Stays false when the look fails, so an unreadable table is not taken for an empty one, which
    // would start the program without a login.
    bool noUsers = false;
    skipOnErrorUnless("see whether any user is stored", unreachable,
                      [&] { noUsers = !logindata::hasUsers(); });
    if (noUsers) {
      msgbox::MsgBox(
          QStringLiteral("Não há nenhum usuário cadastrado, o software será iniciado para "
                         "adicionar um usuário clique no menu principal, gerenciador de login e "
                         "depois em configurar usuários."),
          msgbox::vbExclamation, title);
      return LoginAttempt::NoUsers;
    }

    if (name.isEmpty() || password.isEmpty()) {
      msgbox::MsgBox(QStringLiteral("Digite o nome de usuário e ou a senha!"),
                     msgbox::vbExclamation, title);
      return LoginAttempt::Refused;
    }
    // The screening comes first, so a name or password with a screened character never reaches the
    // data file. Both cases share one message, which doesn't tell which part was wrong.
    if (hasForbiddenCharacter(password, name) || !checkCredentials(name, password)) {
      msgbox::MsgBox(
          QStringLiteral("Usuário e ou senha inválido, por favor verifique os dados digitados!"),
          msgbox::vbCritical, title);
      return LoginAttempt::Refused;
    }
    return LoginAttempt::Accepted;
  } catch (const ado::Error& held) {
    // Nothing says whether the name and password are right while the file cannot be read.
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), held);
    return LoginAttempt::DataFileUnreachable;
  }
}

}  // namespace credentials
