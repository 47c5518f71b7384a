/*
 * Runs the ado database layer against real SQLCipher files in a temporary folder: opening with a
 * key, stepping through and streaming rows, writing, transactions, text matching and value
 * ordering. The fixture makes a keyed file through one connection and opens it again as `db`, so a
 * test starts with an empty table `t` that has already been through a create, a close and an open.
 * Tests that need a second view of the file open another Connection on the same path with the same
 * key. Failures are caught by errorOf and mostly compared by their exact text, so a changed
 * message breaks tests here.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/ado/connection.h"
#include "tests/support/capturedlog.h"

namespace {

// Must not be empty, because create() and open() refuse an empty key. Connections to `path` have
// to give this same text until a test changes the password.
const QString kKey = QStringLiteral("chave-de-teste-7f3");
// Expected from a connection that was never opened, was closed, or failed to open.
const QString kClosed = QStringLiteral("A operação não é permitida quando o objeto está fechado.");

// A fresh keyed database with one table of text columns and an accented key column.
class AdoTest : public ::testing::Test {
 protected:
  // Runs before each test. The file is closed by its maker before `db` opens it, so each test also
  // depends on the key given to create() being accepted by open().
  void SetUp() override {
    path = dir.filePath(QStringLiteral("teste.tesmobd"));
    ado::Connection maker;
    maker.create(path, kKey);
    // AUTOINCREMENT gives the first row key 1, which the recordset test expects. `nome` and
    // `valor` accept NULL and have text affinity, so the number 7 written to `valor` is stored as
    // text.
    maker.executeScript(QStringLiteral(
        "CREATE TABLE t (\"código\" INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT, valor TEXT);"));
    maker.close();
    db.open(path, kKey);
  }

  // Returns the `nome` column of the result in row order, so a caller that compares lists needs an
  // ORDER BY in its SQL. The statement must yield a column with that name; no rows give an empty
  // list.
  QStringList names(const QString& sql, const QVariantList& params = {}) {
    QStringList result;
    const ado::Recordset rs = db.query(sql, params);
    for (int i = 0; i < rs.recordCount(); ++i) result << rs.textAt(i, QStringLiteral("nome"));
    return result;
  }

  // Members are destroyed in reverse order: `db` goes first and `dir`, which deletes the folder,
  // last. Keep `db` declared below `dir`, or the folder would be removed while the connection
  // object still exists.
  QTemporaryDir dir;
  QString path;
  ado::Connection db;
};

// Runs the call and returns a copy of the ado::Error it throws, so that a test can compare text
// and code. Another exception type is not caught and fails the test by itself.
template <class Call>
ado::Error errorOf(Call&& call) {
  try {
    call();
  } catch (const ado::Error& e) {
    return e;
  }
  // ADD_FAILURE records the failure without leaving the function, so an error with code 0 and no
  // text is still returned and the caller's comparison can run.
  ADD_FAILURE() << "no ado::Error was thrown";
  return ado::Error(0, QString());
}

// Tries opens that must fail, each on a connection of its own, and checks three things: the
// description, that the key does not appear in it, and that the connection stays closed.
TEST_F(AdoTest, OpenFailsWithTheEngineTextAndNeverCreatesOrLeaksTheKey) {
  QFile texto(dir.filePath(QStringLiteral("texto.tesmobd")));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  // The file needs content: SQLite takes a file of zero bytes for a new, empty database and would
  // not report it as something else.
  texto.write(QByteArray(4096, 'x'));
  texto.close();
  const QString missing = dir.filePath(QStringLiteral("nao-existe.tesmobd"));

  struct Case {
    const char* name;
    QString path;
    QString key;
    QString description;
  } cases[] = {
      {"missing file", missing, kKey, QStringLiteral("unable to open database file")},
      {"wrong key", path, QStringLiteral("outra"),
       QStringLiteral("file is encrypted or is not a database")},
      {"not a database", texto.fileName(), kKey,
       QStringLiteral("file is encrypted or is not a database")},
      {"empty path", QString(), kKey, QStringLiteral("unable to open database file")},
      {"empty key", path, QString(), QStringLiteral("A senha do banco de dados está vazia.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::Connection other;
    const ado::Error e = errorOf([&] { other.open(c.path, c.key); });
    EXPECT_EQ(e.description(), c.description);
    // Every string contains the empty string, so without this condition the leak check would fail
    // for the case that has no key.
    if (!c.key.isEmpty()) {
      EXPECT_FALSE(e.description().contains(c.key));
    }
    EXPECT_FALSE(other.isOpen());
    // After a failed open, later calls report the closed state and do not repeat the reason the
    // open failed.
    EXPECT_EQ(errorOf([&] { other.query(QStringLiteral("SELECT 1")); }).description(), kClosed);
  }
  EXPECT_FALSE(QFile::exists(missing));
  // An empty key would make a file without encryption: refused before anything is made.
  ado::Connection maker;
  EXPECT_EQ(errorOf([&] { maker.create(missing, QString()); }).description(),
            QStringLiteral("A senha do banco de dados está vazia."));
  EXPECT_FALSE(QFile::exists(missing));
  // A special name reaches the engine only as a file name, so it cannot open a scratch database.
  const QString before = QDir::currentPath();
  // The current folder becomes the temporary one, so that a file created under this relative name
  // would land where the check below looks. The setting belongs to the whole process and is
  // therefore put back afterwards.
  QDir::setCurrent(dir.path());
  ado::Connection memory;
  EXPECT_THROW(memory.open(QStringLiteral(":memory:"), kKey), ado::Error);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(":memory:"))));
  QDir::setCurrent(before);
}

// Another program writing the file for a moment holds a lock that a new connection waits out,
// also at the first read that proves the key.
TEST_F(AdoTest, AFileLockedForAMomentByAnotherConnectionStillOpens) {
  // Leaves only the writer and the newly opened connection using the file.
  db.close();
  std::promise<void> locked;
  std::thread writer([&] {
    ado::Connection other;
    other.open(path, kKey);
    // With a rollback journal, an exclusive transaction keeps readers out as well as writers, so
    // even the first read of a new connection has to wait.
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    other.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("gravado")}});
    // Signalled only once the lock is held. Any earlier, the main thread could open the file
    // before it was locked and the test would prove nothing.
    locked.set_value();
    // The lock outlasts the signal by about a second, so open() has to keep trying for longer than
    // that.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    other.execute(QStringLiteral("COMMIT"));
  });
  locked.get_future().wait();
  ado::Connection opened;
  // EXPECT rather than ASSERT: a failure must not return before join(), since destroying a thread
  // that is still joinable ends the whole process.
  EXPECT_NO_THROW(opened.open(path, kKey));
  writer.join();
  ASSERT_TRUE(opened.isOpen());
  EXPECT_EQ(opened.query(QStringLiteral("SELECT nome FROM t")).text(QStringLiteral("nome")),
            QStringLiteral("gravado"));
}

// Covers both ways of being closed, never opened and closed after use. The table and column exist
// in the file, so the closed state is the expected reason for each failure.
TEST_F(AdoTest, EveryCallOnAClosedConnectionFailsWithTheClosedText) {
  ado::Connection never;
  db.close();
  for (ado::Connection* c : {&never, &db}) {
    EXPECT_EQ(errorOf([&] { c->query(QStringLiteral("SELECT 1")); }).description(), kClosed);
    EXPECT_EQ(errorOf([&] { c->execute(QStringLiteral("DELETE FROM t")); }).description(), kClosed);
    EXPECT_EQ(errorOf([&] {
                c->insert(QStringLiteral("t"), {{QStringLiteral("nome"), 1}});
              }).description(),
              kClosed);
    EXPECT_EQ(errorOf([&] {
                c->update(QStringLiteral("t"), {{QStringLiteral("nome"), 1}}, QStringLiteral("1"));
              }).description(),
              kClosed);
  }
}

// Steps through three rows and past both ends. From row 1, two moveNext() calls reach row 3, a
// third reaches EOF without an error and a fourth throws. In the same way, movePrevious() from the
// first row reaches BOF, and only the next one throws.
TEST_F(AdoTest, RecordsetWalksRowsAndFindsFieldsIgnoringCase) {
  for (const char* nome : {"um", "dois", "três"})
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QString::fromUtf8(nome)}});
  ado::Recordset rs = db.query(QStringLiteral("SELECT * FROM t ORDER BY \"código\""));
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_FALSE(rs.bof());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("NOME")), QStringLiteral("um"));
  // Ignoring case has to include accented letters, Ó and ó here, which SQLite's own case folding,
  // limited to ASCII, would keep apart.
  EXPECT_EQ(rs.value(QStringLiteral("CÓDIGO")).toLongLong(), 1);
  EXPECT_EQ(rs.text(QStringLiteral("valor")), QString(QStringLiteral("")));  // NULL
  // text() shows NULL as an empty string, so code that must tell the two apart has to look at
  // value(), which is invalid for NULL.
  EXPECT_FALSE(rs.value(QStringLiteral("valor")).isValid());

  rs.moveNext();
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QStringLiteral("três"));
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(rs.text(QStringLiteral("nome")), ado::Error);
  EXPECT_THROW(rs.moveNext(), ado::Error);
  // Moving to the first or last row works from beyond either end: here from EOF, and below
  // moveLast() from BOF.
  rs.moveFirst();
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  EXPECT_THROW(rs.movePrevious(), ado::Error);
  rs.moveLast();
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QStringLiteral("três"));

  // Asked while a row is current, so the error can only concern the name and not a missing record.
  const ado::Error missing = errorOf([&] { rs.value(QStringLiteral("inexistente")); });
  EXPECT_EQ(missing.description(),
            QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou "
                           "ao ordinal solicitado."));
}

// With no rows there is no record to move to, so moveFirst() throws where it would succeed on a
// filled recordset. Callers have to check eof() or recordCount() first.
TEST_F(AdoTest, EmptyRecordsetIsBothBofAndEofAndRefusesMoveFirstAndLast) {
  ado::Recordset rs = db.query(QStringLiteral("SELECT * FROM t"));
  EXPECT_TRUE(rs.bof());
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.recordCount(), 0);
  const ado::Error first = errorOf([&] { rs.moveFirst(); });
  EXPECT_EQ(first.description(),
            QStringLiteral("BOF ou EOF é True ou o registro atual foi excluído. A operação "
                           "solicitada requer um registro atual."));
  EXPECT_THROW(rs.moveLast(), ado::Error);
  EXPECT_THROW(rs.text(QStringLiteral("nome")), ado::Error);
}

TEST_F(AdoTest, WritesKeepTextAsGivenAndReportWhatChanged) {
  // Pasted into the SQL, this text would close its literal and start a second statement. Reading
  // it back unchanged shows that it was handled purely as a value.
  const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
  // insert() returns the key of the new row, used below to find it again. The leading zeros and
  // decimal comma of the second value would be lost if it passed through a number.
  const qint64 a = db.insert(
      QStringLiteral("t"),
      {{QStringLiteral("nome"), hostile}, {QStringLiteral("valor"), QStringLiteral("0012,50")}});
  const qint64 b = db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("b")},
                                                   {QStringLiteral("valor"), 7}});
  EXPECT_EQ(b, a + 1);
  ado::Recordset rs =
      db.query(QStringLiteral("SELECT nome, valor FROM t WHERE \"código\" = ?"), {a});
  EXPECT_EQ(rs.text(QStringLiteral("nome")), hostile);
  EXPECT_EQ(rs.text(QStringLiteral("valor")), QStringLiteral("0012,50"));

  // The condition's parameters may be written ? or ?1; the new values never collide with them.
  EXPECT_EQ(db.update(QStringLiteral("t"), {{QStringLiteral("valor"), QStringLiteral("v1")}},
                      QStringLiteral("nome = ? AND \"código\" = ?"), {QStringLiteral("b"), b}),
            1);
  // One parameter serves both uses of ?1. If the new values were written as plain ? before the
  // condition, the first of them would be number 1 too and would share its value with the key.
  EXPECT_EQ(db.update(QStringLiteral("t"),
                      {{QStringLiteral("valor"), QStringLiteral("v2")},
                       {QStringLiteral("nome"), QStringLiteral("c")}},
                      QStringLiteral("\"código\" = ?1 OR \"código\" = ?1"), {b}),
            1);
  rs = db.query(QStringLiteral("SELECT nome, valor FROM t WHERE \"código\" = ?1"), {b});
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QStringLiteral("c"));
  EXPECT_EQ(rs.text(QStringLiteral("valor")), QStringLiteral("v2"));

  // An update() that matches no row is an error, whereas execute() below simply returns 0.
  const ado::Error none = errorOf([&] {
    db.update(QStringLiteral("t"), {{QStringLiteral("valor"), QStringLiteral("x")}},
              QStringLiteral("nome = ?"), {QStringLiteral("ninguém")});
  });
  EXPECT_EQ(none.description(),
            QStringLiteral("Não foi possível localizar a linha para atualização. Alguns valores "
                           "podem ter sido alterados desde a última leitura."));

  EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM t WHERE nome = ?"), {QStringLiteral("zz")}), 0);
  // Counts the two rows inserted above, one of them since renamed to "c".
  EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM t")), 2);
  // A statement that changes no rows must return 0 and not repeat the 2 of the DELETE before it.
  EXPECT_EQ(db.execute(QStringLiteral("CREATE TABLE u (x TEXT)")), 0);
}

// A quoted name is always a name: any character may be in it, and one that names no column is an
// error, never taken for a text (as the engine takes a double-quoted one).
TEST_F(AdoTest, AQuotedNameIsAColumnOrAnErrorNeverAText) {
  // An accent, a double quote, a backtick and a space: characters that break a name left unquoted
  // or quoted without escaping.
  const QStringList names{QStringLiteral("código"), QStringLiteral("a\"b"),
                          QStringLiteral("a`b"), QStringLiteral("duas palavras")};
  QStringList columns;
  for (const QString& name : names) columns << ado::Connection::quoted(name) + " TEXT";
  db.execute("CREATE TABLE q (" + columns.join(", ") + ")");
  ado::FieldValues fields;
  // Each column holds its own name plus "!". A quoted name read as text would yield the name
  // without the mark, and a mixed-up column would yield another name.
  for (const QString& name : names) fields.append({name, name + "!"});
  db.insert(QStringLiteral("q"), fields);
  for (const QString& name : names) {
    const QString column = ado::Connection::quoted(name);
    EXPECT_EQ(db.query("SELECT " + column + " FROM q WHERE " + column + " IS ?", {name + "!"})
                  .textAt(0, 0),
              name + "!");
  }

  // `t` has no such column. Taken as text, the condition of the update below would compare 'email'
  // with itself and be true for every row of a table.
  const QString missing = ado::Connection::quoted(QStringLiteral("email"));
  EXPECT_EQ(errorOf([&] { db.query("SELECT " + missing + " FROM t"); }).description(),
            QStringLiteral("no such column: email"));
  EXPECT_EQ(errorOf([&] {
              db.update(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("x")}},
                        missing + " IS 'email'");
            }).description(),
            QStringLiteral("no such column: email"));
}

TEST_F(AdoTest, StatementsAreCheckedBeforeTheyRun) {
  // A second statement in the same text never runs.
  EXPECT_THROW(db.execute(QStringLiteral("DELETE FROM t; DROP TABLE t")), ado::Error);
  // The table can still be read, so the DROP did not run. Texts of several statements go through
  // executeScript(), as other tests here do.
  EXPECT_NO_THROW(db.query(QStringLiteral("SELECT * FROM t")));
  // The parameters must match the statement's placeholders.
  EXPECT_THROW(db.query(QStringLiteral("SELECT * FROM t WHERE nome = ?")), ado::Error);
  // A surplus parameter is refused just as a missing one is.
  EXPECT_THROW(db.query(QStringLiteral("SELECT * FROM t"), {1}), ado::Error);
  // The engine's own text describes a faulty statement.
  EXPECT_EQ(errorOf([&] { db.query(QStringLiteral("SELECT * FROM nada")); }).description(),
            QStringLiteral("no such table: nada"));
}

// Equality under the CASELESS collation compares whole names: "an" finds nothing, and "aNa " with
// its trailing space is not "ana". The pattern characters are plain letters here. As a LIKE
// pattern, "a_a" would also find Ana, ANA, aba and a%a, but only "a_a" is expected.
TEST_F(AdoTest, CaselessMatchesWholeNamesIgnoringCaseWithAccentsCounting) {
  for (const char* nome :
       {"Ana", "ANA", "ána", "Ána", "aNa ", "a_a", "aba", "a%a", "a%%a", "[a]", "a", "Éva", "eva"})
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QString::fromUtf8(nome)}});
  const QString sql =
      QStringLiteral("SELECT nome FROM t WHERE nome = ?1 COLLATE CASELESS ORDER BY \"código\"");
  struct Case {
    const char* wanted;
    QStringList found;
  } cases[] = {
      {"ana", {"Ana", "ANA"}}, {"ÁNA", {"ána", "Ána"}}, {"a_a", {"a_a"}}, {"A%A", {"a%a"}},
      {"[A]", {"[a]"}},        {"ÉVA", {"Éva"}},        {"an", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    EXPECT_EQ(names(sql, {QString::fromUtf8(c.wanted)}), c.found);
  }
}

// Follows one connection's stamp through a read, its own write, a write by another connection, a
// schema change and a reopening. SQLite's data_version does not move for a connection's own
// commits, and its change counters miss those of others, so both kinds of write need checking.
TEST_F(AdoTest, TheChangeStampMovesWithEveryWriteToTheFile) {
  const ado::ChangeStamp start = db.changeStamp();
  db.query(QStringLiteral("SELECT * FROM t"));
  EXPECT_EQ(db.changeStamp(), start);  // reading changes nothing

  db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("própria")}});
  const ado::ChangeStamp own = db.changeStamp();
  EXPECT_NE(own, start);

  ado::Connection other;
  other.open(path, kKey);
  other.execute(QStringLiteral("UPDATE t SET valor = 'x'"));
  const ado::ChangeStamp afterOther = db.changeStamp();
  EXPECT_NE(afterOther, own);
  // Asking again with no write in between gives the same stamp, so reading it does not use up the
  // change.
  EXPECT_EQ(db.changeStamp(), afterOther);

  // Adding a column changes the file without inserting, updating or deleting a row of `t`, so
  // counting changed rows would not be enough.
  db.execute(QStringLiteral("ALTER TABLE t ADD COLUMN outra TEXT"));
  EXPECT_NE(db.changeStamp(), afterOther);

  // Nothing is written between this stamp and the next; only the reopening may make them differ.
  const ado::ChangeStamp beforeOpening = db.changeStamp();
  db.open(path, kKey);  // opened again: no stamp of before holds
  EXPECT_NE(db.changeStamp(), beforeOpening);
}

// The part is searched for literally. As a wildcard, "l_í" would also find "Concluído", and "0%"
// would find "1000 pago"; here only names holding those exact characters in sequence match.
TEST_F(AdoTest, ContainsCaselessFindsAPartIgnoringCaseWithNoWildcards) {
  for (const char* nome : {"Concluído", "CONCLUÍDO em 10%", "concluido", "Concl_ído", "100% pago",
                           "1000 pago", "Pendente"})
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QString::fromUtf8(nome)}});
  // A row whose name is NULL is never found, not even by the empty part, which matches the seven
  // names above.
  db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QVariant()}});
  const QString sql = QStringLiteral(
      "SELECT nome FROM t WHERE CONTAINS_CASELESS(nome, ?) ORDER BY \"código\"");
  struct Case {
    const char* part;
    QStringList found;
  } cases[] = {
      {"concluído", {"Concluído", "CONCLUÍDO em 10%"}},  // accents count
      {"l_í", {"Concl_ído"}},
      {"0%", {"CONCLUÍDO em 10%", "100% pago"}},
      {"%", {"CONCLUÍDO em 10%", "100% pago"}},
      {"", {"Concluído", "CONCLUÍDO em 10%", "concluido", "Concl_ído", "100% pago", "1000 pago",
            "Pendente"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_EQ(names(sql, {QString::fromUtf8(c.part)}), c.found);
  }
  // A NULL part finds nothing, unlike the empty part, which finds each name that is not NULL.
  EXPECT_TRUE(names(sql, {QVariant()}).isEmpty());
}

TEST_F(AdoTest, ARollbackThatFailsWhenATransactionIsAbandonedIsLogged) {
  // Must exist before the inner scope ends, because the messages are written while the two objects
  // there are destroyed.
  CapturedLog log;
  {
    ado::Transaction tx(db);
    // Destroyed before `tx`, being declared after it, which is why the savepoint's message comes
    // first in the log.
    ado::Savepoint sp(db);
    // COMMIT ends the transaction and its savepoint in the engine while both objects still count
    // as unfinished. Their rollbacks then fail, and the failure is logged rather than thrown,
    // since an exception leaving a destructor would normally end the program.
    db.execute(QStringLiteral("COMMIT"));  // behind their backs: nothing is left to roll back
  }
  // ASSERT, because the checks below index both lines.
  ASSERT_EQ(CapturedLog::lines().size(), 2);
  EXPECT_TRUE(CapturedLog::lines()[0].startsWith(
      QStringLiteral("tesmarin: skipped roll back to an unreleased savepoint: ")));
  EXPECT_TRUE(CapturedLog::lines()[1].startsWith(
      QStringLiteral("tesmarin: skipped roll back an unfinished transaction: ")));
}

TEST_F(AdoTest, TransactionsAndSavepointsUndoWhatTheyDidNotKeep) {
  auto count = [&] {
    return db.query(QStringLiteral("SELECT count(*) AS n FROM t"))
        .value(QStringLiteral("n"))
        .toInt();
  };
  {
    // Never committed, so leaving the scope rolls the insert back and the count returns to 0.
    ado::Transaction tx(db);
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("desfeito")}});
  }
  EXPECT_EQ(count(), 0);
  {
    ado::Transaction tx(db);
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("mantido")}});
    {
      // Leaving this scope without release() undoes only "interno"; "mantido", inserted before the
      // savepoint, stays in the surrounding transaction.
      ado::Savepoint sp(db);
      db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("interno")}});
    }
    ado::Savepoint kept(db);
    db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("liberado")}});
    // Releasing keeps "liberado" as part of the transaction, but only the commit that follows
    // makes it permanent.
    kept.release();
    tx.commit();
  }
  EXPECT_EQ(names(QStringLiteral("SELECT nome FROM t ORDER BY nome")),
            (QStringList{QStringLiteral("liberado"), QStringLiteral("mantido")}));

  // Written and committed means on the file: a second connection sees it.
  ado::Connection other;
  other.open(path, kKey);
  EXPECT_EQ(
      other.query(QStringLiteral("SELECT count(*) AS n FROM t")).value(QStringLiteral("n")).toInt(),
      2);
  // In this mode committed data lies in the database file itself and not in a separate -wal file,
  // so a plain copy of the closed file, as made in the password test, is complete.
  EXPECT_EQ(
      other.query(QStringLiteral("PRAGMA journal_mode")).textAt(0, QStringLiteral("journal_mode")),
      QStringLiteral("delete"));
}

// A file opened once opens again with the key derived then (the derivation is not repeated);
// once its password is changed, the old password fails as any wrong password does.
TEST_F(AdoTest, AFileOpensAgainUntilItsPasswordChangesAndThenOnlyWithTheNewOne) {
  // Reads the first 16 bytes, where SQLCipher stores the salt from which, together with the
  // password, the key is derived.
  auto saltOf = [](const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
  };
  db.insert(QStringLiteral("t"), {{QStringLiteral("nome"), QStringLiteral("guardado")}});
  db.close();
  for (int i = 0; i < 2; ++i) {
    ado::Connection again;
    ASSERT_NO_THROW(again.open(path, kKey));
    EXPECT_EQ(again.query(QStringLiteral("SELECT nome FROM t")).text(QStringLiteral("nome")),
              QStringLiteral("guardado"));
  }

  const QByteArray salt = saltOf(path);
  {
    ado::Connection changer;
    changer.open(path, kKey);
    // Rewrites the file under a new password. The connection ends with this scope, before the file
    // is examined and opened again.
    changer.executeScript(QStringLiteral("PRAGMA rekey = 'senha-nova';"));
  }
  ASSERT_EQ(saltOf(path), salt);  // the same file, so the key derived before is found again
  ado::Connection old;
  // This password already opened the file above, so a key remembered for it must not be enough:
  // the file's content has to confirm it again.
  const ado::Error e = errorOf([&] { old.open(path, kKey); });
  EXPECT_EQ(e.code(), SQLITE_NOTADB);
  EXPECT_EQ(e.description(), QStringLiteral("file is encrypted or is not a database"));
  EXPECT_FALSE(old.isOpen());

  // The copy has the same salt and content under a path not opened before. The new password must
  // open both files, and the old one must fail on the copy too.
  const QString copy = dir.filePath(QStringLiteral("copia.tesmobd"));
  ASSERT_TRUE(QFile::copy(path, copy));
  for (const QString& file : {path, copy}) {
    ado::Connection renewed;
    ASSERT_NO_THROW(renewed.open(file, QStringLiteral("senha-nova")));
    EXPECT_EQ(renewed.query(QStringLiteral("SELECT nome FROM t")).text(QStringLiteral("nome")),
              QStringLiteral("guardado"));
  }
  EXPECT_THROW(old.open(copy, kKey), ado::Error);
}

TEST_F(AdoTest, ReadHandsOverEachRowAsTheEngineHoldsItAndAsARecordsetWouldShowIt) {
  // A column without a type has no affinity, so each value keeps the storage class it was written
  // with.
  db.executeScript(QStringLiteral(
      "CREATE TABLE v (x);"
      "INSERT INTO v VALUES (42), (-1.5), ('Lançamento'), (x'4f6c61'), (NULL), ('');"));
  const QString sql = QStringLiteral("SELECT x FROM v ORDER BY rowid");
  const ado::Recordset expected = db.query(sql);
  QList<int> types;
  int row = 0;
  // The streamed rows and the recordset come from the same ordered statement, so the row counter
  // pairs each one with its counterpart.
  db.read(sql, {}, [&](const ado::Row& r) {
    types << r.raw(0).type;
    EXPECT_EQ(r.value(0), expected.valueAt(row, 0)) << row;
    EXPECT_EQ(r.text(0), expected.textAt(row, 0)) << row;
    ++row;
  });
  // The last value, an empty string, is still text: only the type separates it from the NULL
  // before it, as neither has any bytes.
  EXPECT_EQ(types, (QList<int>{SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB,
                               SQLITE_NULL, SQLITE_TEXT}));
  // The type decides which field of the raw value is meaningful: `integer`, `real`, or `bytes` for
  // text and blobs. NULL leaves `bytes` empty.
  db.read(sql, {}, [&](const ado::Row& r) {
    const ado::Row::Raw raw = r.raw(0);
    if (raw.type == SQLITE_INTEGER) {
      EXPECT_EQ(raw.integer, 42);
    } else if (raw.type == SQLITE_FLOAT) {
      EXPECT_EQ(raw.real, -1.5);
    } else if (raw.type == SQLITE_TEXT || raw.type == SQLITE_BLOB) {
      EXPECT_EQ(raw.bytes, r.value(0).toString().toUtf8());
    } else {
      EXPECT_TRUE(raw.bytes.isEmpty());
    }
  });

  // A reader that gives up leaves no statement behind: the table can be dropped at once.
  EXPECT_THROW(db.read(sql, {}, [](const ado::Row&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  // SQLite refuses to drop a table that an unfinished statement is still reading, so success shows
  // that read() ended its statement when the exception passed through.
  EXPECT_NO_THROW(db.execute(QStringLiteral("DROP TABLE v")));
}

// A streamed row finds its columns by name as a recordset finds its fields: ignoring letter
// case, the first of two alike, -1 for a name the statement does not have.
TEST_F(AdoTest, ARowFindsItsColumnsByNameIgnoringCase) {
  db.executeScript(
      QStringLiteral("CREATE TABLE r (\"Código\", nome, Nome2); "
                     "INSERT INTO r VALUES (1, 'a', 'b');"));
  QList<int> found;
  // The columns are 0 Nome2, 1 Código, 2 nome and 3 NOME, numbered as the statement lists them and
  // not as the table does. "nome" fits both 2 and 3 and gives 2; "site" and the empty name give
  // -1.
  db.read(QStringLiteral("SELECT nome2, \"Código\", nome, nome AS NOME FROM r"), {},
          [&](const ado::Row& row) {
            for (const char* name : {"NOME2", "código", "Código", "nome", "site", ""})
              found << row.columnIndex(QString::fromUtf8(name));
          });
  EXPECT_EQ(found, (QList<int>{0, 1, 1, 2, -1, -1}));
}

// Values of every type in one column without affinity, sorted here, come out in the order the
// engine's ORDER BY gives them.
TEST_F(AdoTest, OrderedValuesSortAsTheEngineOrdersAColumn) {
  // Mixes NULLs, numbers, texts and blobs with ties such as 2 and 2.0. The integer
  // 9007199254740993 precedes the real 9007199254740992.0 here; turned into a double it would
  // round to the same number and the two would stay in this order, while an exact comparison puts
  // the real first.
  db.executeScript(QStringLiteral(
      "CREATE TABLE v (x);"
      "INSERT INTO v VALUES ('b'), (2), (NULL), (2.0), ('a'), (x'00'), (1.5), ('ab'), ('A'),"
      " (-3), ('é'), ('e'), (9007199254740993), (9007199254740992.0), (x''), (''), (NULL),"
      " ('10'), ('9'), (x'ff'), (-0.0), (0), ('a'), (1e300), (-9223372036854775808);"));
  std::vector<std::pair<ado::OrderedValue, qint64>> values;
  db.read(QStringLiteral("SELECT x, rowid FROM v ORDER BY rowid"), {}, [&](const ado::Row& r) {
    values.emplace_back(ado::OrderedValue::of(r.raw(0)), r.raw(1).integer);
  });
  // Being stable, the sort leaves equal values in the rowid order they were read in. That matches
  // the engine's query below, which breaks ties by rowid; a plain sort could order them
  // differently.
  std::stable_sort(values.begin(), values.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<qint64> ours;
  for (const auto& [value, rowid] : values) ours << rowid;
  QList<qint64> engines;
  db.read(QStringLiteral("SELECT rowid FROM v ORDER BY x, rowid"), {},
          [&](const ado::Row& r) { engines << r.raw(0).integer; });
  EXPECT_EQ(ours, engines);
}

}  // namespace
