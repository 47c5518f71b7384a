#include "app/core/database.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>

#include <unordered_set>
#include <utility>
#include <vector>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "app/core/mainwindowlink.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace database {

namespace {

// The last opening failed for the moment; `told` while the command whose box said so runs.
struct Unreachable {
  bool now = false;
  bool told = false;
  int code = 0;
  QString description;
};
Unreachable unreachable;

// The file the program is locked on, while it is.
std::optional<QString> pinned;

// Connections to files that another copy replaced, kept until the command that found them
// replaced ends, since a caller up the stack may still be using one.
std::vector<std::shared_ptr<ado::Connection>> replaced;

void keepUntilCommandEnds(std::shared_ptr<ado::Connection> connection) {
  if (replaced.empty()) forms::whenWaitingForUser([] { replaced.clear(); });
  replaced.push_back(std::move(connection));
}

bool telling = false;

// The notice of a followed replacement, due when the command ends: whether one is due, whether
// a write was lost to the replacement, and whether a connection let go since the last
// successful opening (closed, or replaced by one that did not open) held a file that was no
// longer the one at its path. `opened` is the file that opening opened.
struct ReplacementNotice {
  bool due = false;
  bool writeLost = false;
  bool leftReplacedFile = false;
  datafile::RememberedFile opened;
};
ReplacementNotice notice;

void tellFileReplaced() {
  // The connection finds its file replaced and opens the new one; while the notice is still
  // due, that opening is this same replacement.
  skipOnError("open the restored data file", [] { connection(); });
  const bool writeLost = std::exchange(notice.writeLost, false);
  notice.due = false;
  // A file that did not open has been reported by its own box; only a lost write is still news.
  if (!writeLost && !isOpen()) return;
  mainWindowLink().reloadLists();
  msgbox::MsgBox(QStringLiteral("Outra cópia do programa restaurou um backup do banco de dados") +
                     (writeLost ? QStringLiteral(", e o que estava sendo gravado não foi gravado.")
                                : QStringLiteral(".")) +
                     QStringLiteral(" O banco de dados foi aberto de novo e as listas foram lidas "
                                    "de novo."),
                 msgbox::vbInformation, QStringLiteral("Info"));
}

void tellWhenCommandEnds(bool writeLost) {
  notice.writeLost |= writeLost;
  if (std::exchange(notice.due, true)) return;
  forms::whenWaitingForUser(tellFileReplaced);
}

}  // namespace

std::shared_ptr<ado::Connection> sharedConnection() {
  std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  if (open && open->isOpen()) {
    if (open->inTransaction() || !open->fileReplaced()) return open;
    keepUntilCommandEnds(open);
    reopen();
  } else if (unreachable.now && !unreachable.told) {
    reopen();
  }
  open = ModfuncBasicas::conexao();
  if (open && open->isOpen()) return open;
  if (unreachable.now && unreachable.told)
    throw AlreadyTold(unreachable.code, unreachable.description);
  throw ado::Error(SQLITE_MISUSE, ado::descriptions::objectClosed());
}

ado::Connection& connection() { return *sharedConnection(); }

bool isOpen() {
  const std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
  return open && open->isOpen();
}

bool unreachableForNow() { return unreachable.now; }

QString dataFilePath() {
  return pinned ? *pinned : ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName);
}

void pinDataFile(const QString& path) { pinned = path; }
void unpinDataFile() { pinned.reset(); }
std::optional<QString> pinnedDataFile() { return pinned; }

QString heldDescription(const QString& path) {
  const QString file = path.isEmpty() ? dataFilePath() : path;
  return QStringLiteral(
             "outra cópia do programa está gravando no banco de dados \"%1\"; tente "
             "de novo em instantes.")
      .arg(QDir::toNativeSeparators(file));
}

void noteOpening(Opening opening, int code, const QString& description) {
  if (opening != Opening::FailedForNow) {
    unreachable = Unreachable{};
    return;
  }
  unreachable = Unreachable{true, true, code, description};
  forms::whenWaitingForUser([] { unreachable.told = false; });
}

bool replacedFilesAreTold() { return telling; }

void recoverFromReplacedFiles() {
  telling = true;
  ado::setFileMovedObserver([] { tellWhenCommandEnds(true); });
}

void reopen() {
  const std::shared_ptr<ado::Connection> previous = ModfuncBasicas::conexao();
  notice.leftReplacedFile |= previous && previous->isOpen() && previous->fileReplaced();
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  if (!isOpen()) return;
  // Another file where the replaced one lay is one another copy restored there; the same file
  // back at its path (a share that dropped and returned) is none.
  const datafile::RememberedFile opened = datafile::lastRemembered();
  if (std::exchange(notice.leftReplacedFile, false) && opened.path == notice.opened.path &&
      opened != notice.opened)
    tellWhenCommandEnds(false);
  notice.opened = opened;
}

void close() {
  skipOnError("close the data file", [] {
    const std::shared_ptr<ado::Connection> open = ModfuncBasicas::conexao();
    if (!open || !open->isOpen()) return;
    // The file opened next at this path is then one another copy restored.
    notice.leftReplacedFile |= open->fileReplaced();
    open->close();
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
