#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Reads an autostart desktop entry back the way a desktop session does, so that tests check
// what would be started rather than the text written.
struct AutostartEntry {
  QMap<QString, QString> keys;  // the [Desktop Entry] group, string escapes undone

  static std::optional<AutostartEntry> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    AutostartEntry entry;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1Char('['))) {
        inGroup = line == QStringLiteral("[Desktop Entry]");
        continue;
      }
      const qsizetype equals = line.indexOf(QLatin1Char('='));
      if (!inGroup || equals < 0) continue;
      entry.keys.insert(line.left(equals).trimmed(), unescapeString(line.mid(equals + 1)));
    }
    return entry;
  }

  bool hidden() const { return keys.value(QStringLiteral("Hidden")) == QStringLiteral("true"); }

  // The command line of the Exec key split into its arguments: quoting undone, then %%
  // turned into %. Empty when there is no Exec key or the value breaks the quoting rules.
  std::optional<QStringList> command() const {
    if (!keys.contains(QStringLiteral("Exec"))) return std::nullopt;
    const QString exec = keys.value(QStringLiteral("Exec"));
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    bool hasArgument = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
      const QChar c = exec[i];
      if (inQuotes) {
        if (c == QLatin1Char('\\')) {
          if (i + 1 >= exec.size()) return std::nullopt;
          const QChar next = exec[++i];
          if (!QStringLiteral("\"`$\\").contains(next)) return std::nullopt;
          current += next;
        } else if (c == QLatin1Char('"')) {
          inQuotes = false;
        } else {
          if (c == QLatin1Char('`') || c == QLatin1Char('$')) return std::nullopt;
          current += c;
        }
      } else if (c == QLatin1Char(' ')) {
        if (hasArgument) arguments << current;
        current.clear();
        hasArgument = false;
      } else if (c == QLatin1Char('"')) {
        inQuotes = true;
        hasArgument = true;
      } else {
        current += c;
        hasArgument = true;
      }
    }
    if (inQuotes) return std::nullopt;
    if (hasArgument) arguments << current;
    for (QString& argument : arguments) {
      QString expanded;
      for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] != QLatin1Char('%')) {
          expanded += argument[i];
        } else if (i + 1 < argument.size() && argument[i + 1] == QLatin1Char('%')) {
          expanded += QLatin1Char('%');
          ++i;
        } else {
          return std::nullopt;  // a field code the program never writes
        }
      }
      argument = expanded;
    }
    return arguments;
  }

 private:
  static QString unescapeString(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
      if (value[i] != QLatin1Char('\\') || i + 1 >= value.size()) {
        text += value[i];
        continue;
      }
      const QChar next = value[++i];
      if (next == QLatin1Char('s')) text += QLatin1Char(' ');
      else if (next == QLatin1Char('n')) text += QLatin1Char('\n');
      else if (next == QLatin1Char('t')) text += QLatin1Char('\t');
      else if (next == QLatin1Char('r')) text += QLatin1Char('\r');
      else if (next == QLatin1Char('\\')) text += QLatin1Char('\\');
      else text += QLatin1Char('\\') + QString(next);
    }
    return text;
  }
};
