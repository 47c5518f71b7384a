#include "app/core/database.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>

#include <unordered_set>
#include <utility>
#include <vector>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/mainwindowlink.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace database {

namespace {

// The last opening found the file held by another copy of the program; `told` while the
// command whose box said so runs.
struct Busy {
  bool held = false;
  bool told = false;
  QString description;
};
Busy busy;

// Connections to files that another copy replaced, kept until the command that found them
// replaced ends, since a caller up the stack may still be using one.
std::vector<std::shared_ptr<ado::Connection>> replaced;

void keepUntilCommandEnds(std::shared_ptr<ado::Connection> connection) {
  if (replaced.empty()) forms::whenWaitingForUser([] { replaced.clear(); });
  replaced.push_back(std::move(connection));
}

bool telling = false;
bool replacedNoticePending = false;

void tellFileReplaced() {
  replacedNoticePending = false;
  // The connection finds its file replaced and opens the new one.
  skipOnError("open the restored data file", [] { connection(); });
  mainWindowLink().reloadLists();
  msgbox::MsgBox(QStringLiteral("Outra cópia do programa restaurou um backup do banco de dados, e "
                                "o que estava sendo gravado não foi gravado. O banco de dados "
                                "foi aberto de novo e as listas foram lidas de novo."),
                 msgbox::vbInformation, QStringLiteral("Info"));
}

}  // namespace

std::shared_ptr<ado::Connection> sharedConnection() {
  std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  if (open && open->isOpen()) {
    if (open->inTransaction() || !open->fileReplaced()) return open;
    keepUntilCommandEnds(open);
    reopen();
  } else if (busy.held && !busy.told) {
    reopen();
  }
  open = ModfuncBasicas::conexao();
  if (open && open->isOpen()) return open;
  if (busy.held && busy.told) throw AlreadyTold(SQLITE_BUSY, busy.description);
  throw ado::Error(SQLITE_MISUSE, ado::descriptions::objectClosed());
}

ado::Connection& connection() { return *sharedConnection(); }

bool isOpen() {
  const std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  return open && open->isOpen();
}

bool heldByAnotherCopy() { return busy.held; }

QString heldDescription(const QString& path) {
  const QString file =
      path.isEmpty() ? ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName) : path;
  return QStringLiteral(
             "outra cópia do programa está gravando no banco de dados \"%1\"; tente "
             "de novo em instantes.")
      .arg(QDir::toNativeSeparators(file));
}

void noteOpening(Opening opening, const QString& description) {
  if (opening != Opening::Busy) {
    busy = Busy{};
    return;
  }
  busy = Busy{true, true, description};
  forms::whenWaitingForUser([] { busy.told = false; });
}

bool replacedFilesAreTold() { return telling; }

void recoverFromReplacedFiles() {
  telling = true;
  ado::setFileMovedObserver([] {
    if (std::exchange(replacedNoticePending, true)) return;
    forms::whenWaitingForUser(tellFileReplaced);
  });
}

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
