#include "app/core/database.h"

#include <sqlcipher/sqlite3.h>

#include <unordered_set>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "platform/steps.h"

namespace database {

std::shared_ptr<ado::Connection> sharedConnection() {
  std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  if (!open || !open->isOpen()) throw ado::Error(SQLITE_MISUSE, ado::descriptions::objectClosed());
  return open;
}

ado::Connection& connection() { return *sharedConnection(); }

void reopen() {
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
}

void close() {
  skipOnError("close the data file", [] {
    if (const std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao()) open->close();
  });
}

QString unchangedRow(qint64 rowid, const QStringList& columns, const QVariantList& values,
                     QVariantList& params) {
  if (values.size() != columns.size())
    throw ado::Error(0, QStringLiteral("a row was read with %1 values for %2 columns")
                            .arg(values.size())
                            .arg(columns.size()));
  QString condition = QStringLiteral("rowid = ?");
  params << rowid;
  for (qsizetype i = 0; i < columns.size(); ++i) {
    condition += QStringLiteral(" AND %1 IS ?").arg(ado::Connection::quoted(columns[i]));
    params << values[i];
  }
  return condition;
}

QStringList firstSpellings(const QString& table, const QString& column) {
  // The set holds positions in `texts` and folds a text whenever it hashes or compares it, so
  // that no folded copy of a hundred thousand texts is kept beside them.
  QStringList texts;
  const auto folded = [&texts](qsizetype i) { return texts[i].toCaseFolded(); };
  const auto hash = [&folded](qsizetype i) { return qHash(folded(i)); };
  const auto same = [&folded](qsizetype a, qsizetype b) { return folded(a) == folded(b); };
  std::unordered_set<qsizetype, decltype(hash), decltype(same)> listed(0, hash, same);
  connection().read(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY rowid")
                        .arg(ado::Connection::quoted(column), ado::Connection::quoted(table)),
                    {}, [&](const ado::Row& row) {
                      texts << row.text(0);
                      if (!listed.insert(texts.size() - 1).second) texts.removeLast();
                    });
  return texts;
}

}  // namespace database
