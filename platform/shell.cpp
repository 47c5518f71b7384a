/*
 * Checks each request and hands only what passes to the current Service: the installed one, or the
 * desktop's when none is installed. Addresses and files go to openUrl, while a program is resolved
 * to a full path by findProgram before startDetached gets it. The installed pointer is shared by
 * all requests and read anew for each.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace shell {

namespace {

class DesktopService : public Service {
 public:
  bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
};

// Returned by reference so that setService can assign through it. The service is not owned: it
// must stay alive until another one or nullptr is installed.
Service*& installedService() {
  static Service* installed = nullptr;
  return installed;
}

Service& current() {
  static DesktopService desktop;
  Service* installed = installedService();
  return installed ? *installed : desktop;
}

bool isExecutableFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

void setService(Service* service) { installedService() = service; }

Service* service() { return installedService(); }

bool isWebAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

bool openWebPage(const QString& address) {
  if (!isWebAddress(address)) return false;
  return current().openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

bool openMailAddress(const QString& address) {
  const QString plain = address.trimmed();
  const qsizetype at = plain.indexOf(QLatin1Char('@'));
  // indexOf gives -1 without an "@", 0 for "@host" and the last index for "user@", so the two
  // comparisons refuse all three.
  if (at <= 0 || at == plain.size() - 1 || plain.contains(QLatin1Char('?')) ||
      plain.contains(QLatin1Char(' ')) || plain.contains(QLatin1Char(':')))
    return false;
  return current().openUrl(QUrl(QStringLiteral("mailto:") + plain, QUrl::StrictMode));
}

bool openFile(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return false;
  // fromLocalFile keeps a "#" or "?" in the file name as part of the path; parsed as address text,
  // the name would be cut there.
  return current().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString findProgram(const QString& name) {
  if (name.isEmpty()) return QString();
  // A name with a slash is taken as a path, relative to the current folder if not absolute, and
  // never looked up on PATH.
  if (name.contains(QLatin1Char('/')))
    return isExecutableFile(name) ? QFileInfo(name).absoluteFilePath() : QString();
  return QStandardPaths::findExecutable(name);
}

QString findFirstProgram(const QStringList& names) {
  for (const QString& name : names) {
    const QString found = findProgram(name);
    if (!found.isEmpty()) return found;
  }
  return QString();
}

QStringList splitCommand(const QString& command) {
  QStringList words;
  QString word;
  // Kept apart from word being empty, so that quotes with nothing between them still give an
  // argument: a '' b makes three words.
  bool inWord = false;
  enum { Plain, Single, Double } quote = Plain;
  for (qsizetype i = 0; i < command.size(); ++i) {
    const QChar c = command[i];
    switch (quote) {
      case Single:
        if (c == QLatin1Char('\'')) quote = Plain;
        else word += c;
        break;
      case Double:
        // Between double quotes a backslash quotes only the four characters listed below; before
        // any other it stays, so "a\n" keeps both its backslash and its n.
        if (c == QLatin1Char('"')) {
          quote = Plain;
        } else if (c == QLatin1Char('\\') && i + 1 < command.size() &&
                   QStringLiteral("\"\\$`").contains(command[i + 1])) {
          word += command[++i];
        } else {
          word += c;
        }
        break;
      case Plain:
        if (c.isSpace()) {
          if (inWord) words << word;
          word.clear();
          inWord = false;
          continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) quote = Single;
        else if (c == QLatin1Char('"')) quote = Double;
        else if (c == QLatin1Char('\\') && i + 1 < command.size()) word += command[++i];
        else word += c;
        break;
    }
  }
  // The last word has no blank after it to close it, and an unclosed quote ends here too.
  if (inWord) words << word;
  return words;
}

bool startProgram(const QString& program, const QStringList& arguments) {
  const QString path = findProgram(program);
  if (path.isEmpty()) return false;
  return current().startDetached(path, arguments);
}

}  // namespace shell
