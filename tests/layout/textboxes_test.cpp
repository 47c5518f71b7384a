// Every multi-line text box of the windows is the program's own, whose paste survives a
// clipboard that brings no data: the toolkit's bare box dies on it. Read from the window
// definitions and the sources, so that a box added later cannot slip past.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

TEST(MultiLineTextBoxes, EveryOneIsTheProgramsOwn) {
  const QString top = QStringLiteral(TESMARIN_SOURCE_DIR);
  // A bare box in a window definition, or one made in code.
  static const QRegularExpression kBareBox(
      QStringLiteral(R"re(class="Q(?:PlainText|Text)Edit"|new\s+Q(?:PlainText|Text)Edit\b)re"));
  QStringList found;
  QDirIterator files(top + QStringLiteral("/app"), {"*.ui", "*.cpp", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  int definitions = 0;
  while (files.hasNext()) {
    const QString path = files.next();
    if (path.endsWith(QStringLiteral(".ui"))) ++definitions;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
      if (kBareBox.match(lines[i]).hasMatch())
        found << QStringLiteral("%1:%2: %3")
                     .arg(path.mid(top.size() + 1))
                     .arg(i + 1)
                     .arg(lines[i].trimmed());
  }
  EXPECT_GT(definitions, 20);
  EXPECT_TRUE(found.isEmpty()) << "use controls::MultiLineTextBox:\n"
                               << found.join('\n').toStdString();
}

}  // namespace
