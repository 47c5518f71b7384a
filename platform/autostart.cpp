/*
 * Builds a desktop entry as text in memory and hands it to atomicfile to be put in place whole.
 * writeEntry() settles the path first, then makes the folder, because the temporary file is
 * created inside it, and only then writes. A refused name, a folder that cannot be made and a
 * FileError all end in false.
 */
#include "platform/autostart.h"

#include "platform/atomicfile.h"
#include "platform/paths.h"

namespace autostart {
namespace {

// The escapes of a string value of the format: backslash, newline, tab, carriage return.
QString stringEscaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': escaped += QStringLiteral("\\\\"); break;
      case '\n': escaped += QStringLiteral("\\n"); break;
      case '\t': escaped += QStringLiteral("\\t"); break;
      case '\r': escaped += QStringLiteral("\\r"); break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

}  // namespace

QString entryPath(const QString& name) {
  // A slash or a dot name would lead out of the folder; the empty result makes writeEntry() stop
  // before it touches the disk.
  if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
    return QString();
  return paths::autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

QString execValue(const QString& program) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    quoted += c;
  }
  quoted += QLatin1Char('"');
  // Quoting comes first and the string escapes second, so each backslash added above is itself
  // doubled: a$b becomes "a\$b" and then "a\\$b", and one backslash in the path ends as four.
  return stringEscaped(quoted);
}

bool writeEntry(const QString& name, const QString& title, const QString& program) {
  const QString path = entryPath(name);
  if (path.isEmpty()) return false;
  if (!paths::makeFolder(paths::autostartFolder())) return false;

  // Escaped, a line break in the title cannot start a key of its own.
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                 stringEscaped(title) + QLatin1Char('\n');
  if (program.isEmpty())
    text += QStringLiteral("Hidden=true\n");
  else
    text += QStringLiteral("Exec=") + execValue(program) + QLatin1Char('\n');

  // The entry names a command run at every login: no one but its owner may change it.
  try {
    atomicfile::writeReplacing(path, text.toUtf8(), atomicfile::Kind::ProgramFile);
  } catch (const atomicfile::FileError&) {
    return false;
  }
  return true;
}

}  // namespace autostart
