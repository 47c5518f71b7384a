/*
 * Makes a new data file, opens the program's shared connection on it, and gives tests two ways to
 * its tables: exec(), rows() and the column helpers use that connection, while execElsewhere()
 * opens one of its own. The free functions at the end narrow and restore a table, and bring the
 * network setting and the open connection into or out of step.
 */
#include "tests/support/datafixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

#include "app/core/database.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "tests/support/files.h"

TestDataFile::TestDataFile() {
  QString error;
  if (!datafile::create(path(), config::databasePassword(), &error))
    throw std::runtime_error("test data file not made: " + error.toStdString());
  // Proven on a connection of its own first, so that conectarbd never reaches its message box.
  ado::Connection check;
  check.open(path(), config::databasePassword());
  check.close();
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  const std::shared_ptr<ado::Connection> opened = ModfuncBasicas::conexao();
  if (!opened || !opened->isOpen()) throw std::runtime_error("test data file not opened");
}

TestDataFile::~TestDataFile() { database::close(); }

QString TestDataFile::path() const { return datafile::localPath(); }

QStringList TestDataFile::pathsLeadingHere(const QString& linkFolder) const {
  const QString link = QDir(linkFolder).filePath(QStringLiteral("atalho.tesmobd"));
  // A link left by an earlier call with the same folder is reused, since QFile::link() fails on a
  // name already taken.
  if (!QFile::exists(link) && !QFile::link(path(), link))
    throw std::runtime_error("no link to the test data file");
  const QFileInfo file(path());
  // The third path climbs out of the folder and back in: for /t/data/f it reads /t/data/../data/f,
  // the same file under a different text.
  return {path(), link,
          file.absolutePath() + QStringLiteral("/../") + file.dir().dirName() +
              QStringLiteral("/") + file.fileName()};
}

int TestDataFile::exec(const QString& sql, const QVariantList& params) const {
  return database::connection().execute(sql, params);
}

int TestDataFile::execElsewhere(const QStringList& statements) const {
  ado::Connection other;
  other.open(path(), config::databasePassword());
  ado::Transaction transaction(other);
  int changed = 0;
  for (const QString& sql : statements) changed += other.execute(sql);
  // A statement that throws leaves the function before this line, so the statements are committed
  // together or not at all.
  transaction.commit();
  return changed;
}

void TestDataFile::makeOther(const QString& path, const QStringList& statements) {
  QString reason;
  if (!datafile::create(path, config::databasePassword(), &reason))
    throw std::runtime_error(reason.toStdString());
  ado::Connection other;
  other.open(path, config::databasePassword());
  for (const QString& sql : statements) other.execute(sql);
}

// rename() replaces the name in one step but not across file systems, so `with` must lie on the
// data file's own; its old name is gone afterwards.
void TestDataFile::replaceElsewhere(const QString& with) const {
  if (::rename(QFile::encodeName(with).constData(), QFile::encodeName(path()).constData()) != 0)
    throw std::runtime_error("the data file could not be replaced");
}

ado::Recordset TestDataFile::rows(const QString& sql, const QVariantList& params) const {
  return database::connection().query(sql, params);
}

// The leading :: is needed: inside the class the plain name finds this member, which hides the
// free function.
void TestDataFile::dropColumn(const QString& table, const QString& column) const {
  ::dropColumn(database::connection(), table, column);
}

void TestDataFile::restoreTable(const QString& table) const {
  ::restoreTable(database::connection(), table);
}

namespace {

QString setAside(const QString& table) { return table + QStringLiteral("_inteira"); }

}  // namespace

void dropColumn(ado::Connection& connection, const QString& table, const QString& column) {
  const ado::Recordset columns = connection.query("PRAGMA table_info(" + table + ")");
  QStringList kept;
  for (int i = 0; i < columns.recordCount(); ++i) {
    const QString name = columns.textAt(i, "name");
    if (name != column) kept << ado::Connection::quoted(name);
  }
  // Nothing was left out, so the column is not there: of a, b, c, dropping b keeps 2 of 3,
  // dropping x keeps 3 of 3. A missing table gives 0 of 0 and throws too, before anything is
  // renamed.
  if (kept.size() == columns.recordCount())
    throw std::runtime_error("no column " + column.toStdString() + " to drop");
  // CREATE TABLE AS copies names and rows but no keys, defaults or indexes, so the narrowed table
  // lacks those as well.
  connection.executeScript(QStringLiteral("ALTER TABLE %1 RENAME TO %2; "
                                          "CREATE TABLE %1 AS SELECT %3 FROM %2;")
                               .arg(table, setAside(table), kept.join(", ")));
}

void restoreTable(ado::Connection& connection, const QString& table) {
  // Rows written to the narrowed table since dropColumn() go with it; the table set aside returns
  // as it was.
  connection.executeScript(QStringLiteral("DROP TABLE %1; ALTER TABLE %2 RENAME TO %1;")
                               .arg(table, setAside(table)));
}

QList<QPair<QString, QByteArray>> dataFilesAndCopies(const QString& network) {
  QList<QPair<QString, QByteArray>> files;
  for (const QString& file : {datafile::localPath(), network}) {
    const QString previous = datafile::previousPath(file);
    writeFile(previous, "a cópia que a restauração guardou");
    // Read back after the copy is written, so the list holds what is on disk at this moment.
    files << qMakePair(file, contents(file)) << qMakePair(previous, contents(previous));
  }
  return files;
}

QString enterKnownDataFileCase(const KnownDataFileCase& known, const QString& network) {
  const QString local = QStringLiteral("SemRede");
  config::save(config::RedeLocal, known.networkOpened ? network : local);
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  // Saved after conectarbd(), so the setting can name another file than the one opened. In the
  // last known case the network file is opened, the setting turns local, the connection is opened
  // again, and the network path is returned.
  config::save(config::RedeLocal, known.networkSetting ? network : local);
  if (known.reopened)
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  return known.savedOntoNetwork ? network : datafile::localPath();
}
