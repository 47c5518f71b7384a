/*
 * Checks a typed name and password against the login table and tells the user when they are
 * refused. A stored password is either a salted PBKDF2 text, which is parsed and derived again for
 * comparison, or a plain text, which is compared directly. A plain text that matches is replaced
 * by a digest during that same login. attemptLogin runs the whole sequence: an empty table, empty
 * input, forbidden characters, then the credentials.
 */
#include "app/core/credenciais.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

#include "app/core/ModfuncBasicas.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace credenciais {
namespace {

const QString kMarca = QStringLiteral("pbkdf2_sha256");
// Marks a digest made from the case-folded password, so the typed one must be folded before
// deriving: "Abc" and "ABC" both match a digest of "abc".
const QString kMarcaSemCaixa = QStringLiteral("pbkdf2_sha256_ci");
constexpr int kBytesSal = 16;
constexpr int kBytesDigest = 32;

struct FormaDigest {
  bool ignoraCaixa = false;
  int iteracoes = 0;
  QByteArray sal;
  QByteArray digest;
};

// Accepts exactly four fields separated by "$": mark, iteration count, salt and digest. `forma` is
// filled only once every field has passed, so a false result leaves it untouched.
bool lerFormaDigest(const QString& armazenada, FormaDigest* forma) {
  const QStringList partes = armazenada.split(QLatin1Char('$'));
  if (partes.size() != 4) return false;
  if (partes[0] != kMarca && partes[0] != kMarcaSemCaixa) return false;
  bool ok = false;
  const int iteracoes = partes[1].toInt(&ok);
  if (!ok || iteracoes < 1) return false;
  // The length and digits are checked here because QByteArray::fromHex skips invalid characters
  // silently. A 16-byte salt needs 32 digits and a 32-byte digest 64, in lower case as toHex
  // writes them.
  auto hexValido = [](const QString& texto, int bytes) {
    if (texto.size() != bytes * 2) return false;
    for (QChar c : texto)
      if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
        return false;
    return true;
  };
  if (!hexValido(partes[2], kBytesSal) || !hexValido(partes[3], kBytesDigest)) return false;
  forma->ignoraCaixa = partes[0] == kMarcaSemCaixa;
  forma->iteracoes = iteracoes;
  forma->sal = QByteArray::fromHex(partes[2].toLatin1());
  forma->digest = QByteArray::fromHex(partes[3].toLatin1());
  return true;
}

// Returns an empty array when OpenSSL reports a failure; callers must test for that before using
// the digest.
QByteArray derivar(const QString& senha, const QByteArray& sal, int iteracoes) {
  const QByteArray bytes = senha.toUtf8();
  QByteArray digest(kBytesDigest, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(bytes.constData(), static_cast<int>(bytes.size()),
                        reinterpret_cast<const unsigned char*>(sal.constData()),
                        static_cast<int>(sal.size()), iteracoes, EVP_sha256(), kBytesDigest,
                        reinterpret_cast<unsigned char*>(digest.data())) != 1)
    return QByteArray();
  return digest;
}

// Each call draws a new random salt, so the same password gives a different text every time. The
// result is empty when the salt or the digest cannot be made.
QString montar(const QString& marca, const QString& senha, int iteracoes) {
  QByteArray sal(kBytesSal, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kBytesSal) != 1) return QString();
  const QByteArray digest = derivar(senha, sal, iteracoes);
  if (digest.isEmpty()) return QString();
  return QStringLiteral("%1$%2$%3$%4")
      .arg(marca)
      .arg(iteracoes)
      .arg(QString::fromLatin1(sal.toHex()), QString::fromLatin1(digest.toHex()));
}

}  // namespace

QString formaArmazenada(const QString& senha, int iteracoes) {
  return montar(kMarca, senha, iteracoes);
}

// Any text that does not parse as a digest counts as a plain password.
bool ehSenhaAntiga(const QString& armazenada) {
  FormaDigest forma;
  return !lerFormaDigest(armazenada, &forma);
}

// A plain stored password is compared without regard to case, and the case-folded mark keeps that
// behaviour after the password is converted.
bool senhaConfere(const QString& armazenada, const QString& digitada) {
  FormaDigest forma;
  if (!lerFormaDigest(armazenada, &forma))
    return armazenada.compare(digitada, Qt::CaseInsensitive) == 0;
  // The salt and iteration count come from the stored text, so digests made with another count
  // still verify.
  const QByteArray calculado =
      derivar(forma.ignoraCaixa ? digitada.toCaseFolded() : digitada, forma.sal, forma.iteracoes);
  // The size test rejects the empty result of a failed derivation, and CRYPTO_memcmp takes the
  // same time wherever the bytes differ.
  return calculado.size() == forma.digest.size() &&
         CRYPTO_memcmp(calculado.constData(), forma.digest.constData(),
                       static_cast<size_t>(calculado.size())) == 0;
}

bool telaCaracteres(const QString& senha, const QString& nome) {
  for (QChar c : kCaracteresProibidos)
    if (senha.contains(c) || nome.contains(c)) return true;
  return false;
}

bool verificarCredenciais(const QString& nome, const QString& senha) {
  bool confere = false;
  skipOnError([&] {
    const ado::Recordset usuarios = conexao->query(
        QStringLiteral("SELECT codigo, senha FROM login WHERE nome = ?1 COLLATE CASELESS "
                       "ORDER BY codigo"),
        {nome});
    // Several rows may match the name; they are tried in `codigo` order until one password fits.
    for (int i = 0; i < usuarios.recordCount() && !confere; ++i) {
      const QString armazenada = usuarios.textAt(i, QStringLiteral("senha"));
      if (!senhaConfere(armazenada, senha)) continue;
      // Set before the conversion below, which never changes the answer.
      confere = true;
      if (ehSenhaAntiga(armazenada)) {
        // The plain password leaves the data file: its case-folded digest takes its place.
        const QString nova = montar(kMarcaSemCaixa, senha.toCaseFolded(), kIteracoes);
        const qint64 codigo = usuarios.valueAt(i, QStringLiteral("codigo")).toLongLong();
        skipOnError([&] {
          conexao->update(QStringLiteral("login"), {{QStringLiteral("senha"), nova}},
                          QStringLiteral("codigo = ?"), {codigo});
        });
      }
    }
  });
  return confere;
}

LoginAttempt attemptLogin(const QString& name, const QString& password) {
  const QString title = QStringLiteral("Login");
  // Turns true only after the query has succeeded and found no row, so a failed query is not taken
  // for an empty table.
  bool noUsers = false;
  skipOnError([&] {
    const ado::Recordset rs = conexao->query(QStringLiteral("SELECT codigo FROM login LIMIT 1"));
    // A recordset that is at its beginning and its end at once has no rows.
    noUsers = rs.bof() && rs.eof();
  });
  if (noUsers) {
    MsgBox(QStringLiteral("Não há nenhum usuário cadastrado, o software será iniciado para "
                          "adicionar um usuário clique no menu principal, gerenciador de login e "
                          "depois em configurar usuários."),
           vbExclamation, title);
    return LoginAttempt::NoUsers;
  }

  if (name.isEmpty() || password.isEmpty()) {
    MsgBox(QStringLiteral("Digite o nome de usuário e ou a senha!"), vbExclamation, title);
    return LoginAttempt::Refused;
  }
  // The character test runs first, so a name or password with a forbidden character never reaches
  // the query. Both refusals show the same message.
  if (telaCaracteres(password, name) || !verificarCredenciais(name, password)) {
    MsgBox(QStringLiteral("Usuário e ou senha inválido, por favor verifique os dados digitados!"),
           vbCritical, title);
    return LoginAttempt::Refused;
  }
  return LoginAttempt::Accepted;
}

}  // namespace credenciais
