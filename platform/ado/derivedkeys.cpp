#include "platform/ado/derivedkeys.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QHash>
#include <mutex>

namespace ado::derivedkeys {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;  // the engine's cipher, AES-256

// How the engine turns a password into a key: PBKDF2 with its digest and number of rounds.
struct Derivation {
  const EVP_MD* digest = nullptr;
  int rounds = 0;
};

QByteArray pragmaText(sqlite3* db, const char* pragma) {
  sqlite3_stmt* statement = nullptr;
  QByteArray text;
  if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return text;
}

// The engine's own derivation, as it reports its defaults; none when it is not one known here.
std::optional<Derivation> askEngine() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return std::nullopt;
  }
  const QByteArray version = pragmaText(db, "PRAGMA cipher_version");
  const QByteArray rounds = pragmaText(db, "PRAGMA cipher_default_kdf_iter");
  const QByteArray algorithm = pragmaText(db, "PRAGMA cipher_default_kdf_algorithm");
  sqlite3_close(db);

  Derivation derivation;
  derivation.rounds = rounds.toInt();
  if (derivation.rounds <= 0) return std::nullopt;
  if (algorithm.isEmpty()) {
    // Before version 4 the engine named no algorithm: it was always HMAC-SHA1.
    if (!version.startsWith("3.")) return std::nullopt;
    derivation.digest = EVP_sha1();
  } else if (algorithm == "PBKDF2_HMAC_SHA1") {
    derivation.digest = EVP_sha1();
  } else if (algorithm == "PBKDF2_HMAC_SHA256") {
    derivation.digest = EVP_sha256();
  } else if (algorithm == "PBKDF2_HMAC_SHA512") {
    derivation.digest = EVP_sha512();
  } else {
    return std::nullopt;
  }
  return derivation;
}

struct State {
  std::mutex mutex;
  bool asked = false;
  std::optional<Derivation> derivation;
  bool proven = false;
  // The raw keys that opened a file, by a digest of the file's salt and the password.
  QHash<QByteArray, QByteArray> keys;
};

State& state() {
  static State s;
  return s;
}

// The cache's name for a salt and a password: neither can be read back from it.
QByteArray entryName(const QByteArray& salt, const QString& password) {
  QByteArray secret = password.toUtf8();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
  EVP_DigestUpdate(context, salt.constData(), static_cast<size_t>(salt.size()));
  EVP_DigestUpdate(context, secret.constData(), static_cast<size_t>(secret.size()));
  EVP_DigestFinal_ex(context, digest, &size);
  EVP_MD_CTX_free(context);
  OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
  return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(size));
}

std::optional<QByteArray> derive(const Derivation& derivation, const QByteArray& salt,
                                 const QString& password) {
  QByteArray secret = password.toUtf8();
  unsigned char key[kKeyBytes];
  const int done = PKCS5_PBKDF2_HMAC(
      secret.constData(), static_cast<int>(secret.size()),
      reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
      derivation.rounds, derivation.digest, kKeyBytes, key);
  OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
  if (done != 1) return std::nullopt;
  static const char kHex[] = "0123456789abcdef";
  QByteArray raw("x'");
  raw.reserve(2 * kKeyBytes + 3);
  for (unsigned char byte : key) {
    raw.append(kHex[byte >> 4]);
    raw.append(kHex[byte & 15]);
  }
  raw.append('\'');
  OPENSSL_cleanse(key, sizeof key);
  return raw;
}

}  // namespace

std::optional<QByteArray> keyFor(const QByteArray& salt, const QString& password) {
  if (salt.size() != kSaltBytes || password.isEmpty()) return std::nullopt;
  std::optional<Derivation> derivation;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto known = s.keys.constFind(entryName(salt, password));
    if (known != s.keys.cend()) return *known;
    if (!s.asked) {
      s.derivation = askEngine();
      s.asked = true;
    }
    derivation = s.derivation;
  }
  // Derived outside the lock: it takes a while.
  if (!derivation) return std::nullopt;
  return derive(*derivation, salt, password);
}

void opened(const QByteArray& salt, const QString& password, const QByteArray& rawKey) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.proven = true;
  if (s.derivation) s.keys.insert(entryName(salt, password), rawKey);
}

bool proven() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.proven;
}

void disable() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.derivation.reset();
  s.asked = true;
  s.keys.clear();
}

QByteArray saltOf(const QByteArray& path) {
  // Not blocking: a pipe would wait for a writer; and only a regular file has a salt.
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return QByteArray();
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return QByteArray();
  }
  QByteArray salt(kSaltBytes, '\0');
  qsizetype got = 0;
  while (got < kSaltBytes) {
    const ssize_t n = ::read(fd, salt.data() + got, static_cast<size_t>(kSaltBytes - got));
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  return got == kSaltBytes ? salt : QByteArray();
}

}  // namespace ado::derivedkeys
