// The rule of the source tree's layers, read from the sources' own #include lines: platform/
// knows nothing of the program, app/core knows no area, and the areas use each other only
// where docs/architecture.md says they may. Every area compiles into one library, so nothing
// but this test would catch a new include that breaks the rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace {

// One #include line of a source file, "..." or <...>.
struct Include {
  QString file;    // the including file, from the top of the tree ("app/core/config.cpp")
  int line = 0;    // from 1
  QString target;  // the path between the quotes or brackets ("platform/settings.h")
  bool angled = false;
};

// The include as its line spells it: #include "platform/settings.h" or #include <QDir>.
QString spelled(const Include& include) {
  return include.angled ? QStringLiteral("#include <%1>").arg(include.target)
                        : QStringLiteral("#include \"%1\"").arg(include.target);
}

// The include on one line of `file`, if the line is one. Both forms are judged alike: a
// project path in brackets (<app/core/config.h>) reaches the same header as in quotes.
std::optional<Include> includeOn(const QString& file, int line, const QString& text) {
  static const QRegularExpression kInclude(
      QStringLiteral(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"));
  const QRegularExpressionMatch match = kInclude.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const bool angled = match.capturedLength(1) == 0;
  return Include{file, line, match.captured(angled ? 2 : 1), angled};
}

// What the cash book's and the registers' areas offer the reports: their data modules, and the
// agenda's list filling and print, which the appointment reports view shares with the agenda.
const QSet<QString> kReadByReports{
    QStringLiteral("app/cashbook/cashbookdata.h"),
    QStringLiteral("app/registers/registers.h"),
    QStringLiteral("app/registers/appointments.h"),
    QStringLiteral("app/registers/appointmentlist.h"),
    QStringLiteral("app/registers/appointmentprint.h"),
};

const QStringList kAreas{QStringLiteral("cashbook"), QStringLiteral("registers"),
                         QStringLiteral("reports")};

// The layer a path lies in: "platform", "controls", "core", an area, "mainwindow", "app" (the
// program's other files, main.cpp) or "" (outside the program: Qt, the tests).
QString layerOf(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'));
  if (parts.size() < 2) return QString();
  if (parts[0] == QStringLiteral("platform") || parts[0] == QStringLiteral("controls"))
    return parts[0];
  if (parts[0] != QStringLiteral("app")) return QString();
  if (parts.size() > 2 && (parts[1] == QStringLiteral("core") || kAreas.contains(parts[1]) ||
                           parts[1] == QStringLiteral("mainwindow")))
    return parts[1];
  return QStringLiteral("app");
}

// Why `include` breaks the rule, or an empty text when it keeps it.
QString breach(const Include& include) {
  const QString from = layerOf(include.file);
  const QString to = layerOf(include.target);
  if (to.isEmpty() || to == from || to == QStringLiteral("platform")) {
    // A control library uses its own folder and the platform layer only.
    if (from == QStringLiteral("controls") && to == from &&
        include.file.section(QLatin1Char('/'), 1, 1) !=
            include.target.section(QLatin1Char('/'), 1, 1))
      return QStringLiteral("one control library may not use another");
    return QString();
  }
  if (from == QStringLiteral("platform"))
    return QStringLiteral("platform/ knows nothing of the program or its control libraries");
  if (from == QStringLiteral("controls"))
    return QStringLiteral("a control library uses only platform/");
  if (to == QStringLiteral("controls"))
    return QStringLiteral(
        "the program reaches the control libraries only through platform/hosting");
  if (from == QStringLiteral("core")) return QStringLiteral("app/core uses no area");
  if (kAreas.contains(from)) {
    if (to == QStringLiteral("core")) return QString();
    if (from == QStringLiteral("reports") && kReadByReports.contains(include.target))
      return QString();
    if (to == QStringLiteral("mainwindow") || to == QStringLiteral("app"))
      return QStringLiteral("an area uses nothing above it");
    return QStringLiteral("app/%1 may not use app/%2 there").arg(from, to);
  }
  return QString();  // the main window and main.cpp use every area
}

// The areas that use each other round in a circle, each circle once, as "a → b → a" with the
// first include that makes each step.
QStringList areaCycles(const std::vector<Include>& includes) {
  QHash<QString, QHash<QString, const Include*>> uses;  // area → area → first include
  for (const Include& include : includes) {
    const QString from = layerOf(include.file);
    const QString to = layerOf(include.target);
    if (from != to && kAreas.contains(from) && kAreas.contains(to) && !uses[from].contains(to))
      uses[from].insert(to, &include);
  }
  QStringList cycles;
  QSet<QString> reported;
  // Few areas: follow every path from each area back to itself.
  std::function<void(const QString&, QStringList)> walk = [&](const QString& at, QStringList path) {
    for (auto next = uses[at].cbegin(); next != uses[at].cend(); ++next) {
      if (next.key() == path.first()) {
        QStringList circle = path;
        QStringList sorted = circle;
        sorted.sort();
        if (reported.contains(sorted.join(','))) continue;
        reported.insert(sorted.join(','));
        QString text = circle.join(QStringLiteral(" → ")) + QStringLiteral(" → ") + path.first();
        for (int i = 0; i < circle.size(); ++i) {
          const Include* step = uses[circle[i]][circle[(i + 1) % circle.size()]];
          text +=
              QStringLiteral("\n  %1:%2: %3").arg(step->file).arg(step->line).arg(spelled(*step));
        }
        cycles << text;
      } else if (!path.contains(next.key())) {
        walk(next.key(), path + QStringList{next.key()});
      }
    }
  };
  for (const QString& area : kAreas) walk(area, {area});
  return cycles;
}

// Every breach of the rule, each naming its file and line.
QStringList violations(const std::vector<Include>& includes) {
  QStringList found;
  for (const Include& include : includes) {
    const QString why = breach(include);
    if (!why.isEmpty())
      found << QStringLiteral("%1:%2: %3: %4")
                   .arg(include.file)
                   .arg(include.line)
                   .arg(spelled(include), why);
  }
  for (const QString& cycle : areaCycles(includes))
    found << QStringLiteral("areas use each other in a circle: ") + cycle;
  return found;
}

// The #include lines of every C++ source under the program's and the libraries' folders.
std::vector<Include> includesOfTheTree(const QDir& top) {
  std::vector<Include> includes;
  for (const char* folder : {"app", "platform", "controls"}) {
    QDirIterator it(top.filePath(QString::fromLatin1(folder)),
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString relative = top.relativeFilePath(path);
      int line = 0;
      while (!file.atEnd()) {
        ++line;
        if (const std::optional<Include> include =
                includeOn(relative, line, QString::fromUtf8(file.readLine())))
          includes.push_back(*include);
      }
    }
  }
  return includes;
}

TEST(IncludeRule, TheSourcesKeepIt) {
  const std::vector<Include> includes =
      includesOfTheTree(QDir(QStringLiteral(TESMARIN_SOURCE_DIR)));
  ASSERT_GT(includes.size(), 500u) << "the sources were not found under " TESMARIN_SOURCE_DIR;
  const QStringList found = violations(includes);
  EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}

TEST(IncludeRule, EachKindOfBreachIsFoundAndNamed) {
  struct Case {
    const char* file;
    const char* line;  // as the source writes it
    const char* why;   // "" when the include keeps the rule
  };
  const Case cases[] = {
      {"platform/settings.cpp", R"(#include "platform/paths.h")", ""},
      {"platform/settings.cpp", R"(#include "app/core/config.h")", "platform/ knows nothing"},
      {"platform/settings.cpp", "#include <app/core/config.h>", "platform/ knows nothing"},
      {"platform/settings.cpp", "  #  include <QSettings>", ""},
      {"platform/ado/connection.cpp", "#include <sqlcipher/sqlite3.h>", ""},
      {"platform/forms.cpp", R"(#include "controls/calendar/maker.h")", "platform/ knows nothing"},
      {"controls/calendar/dialune.cpp", "#include <platform/hosting/server.h>", ""},
      {"controls/calendar/dialune.cpp", R"(#include "controls/statusbar/pictures.h")",
       "one control library"},
      {"controls/statusbar/faixel.cpp", R"(#include "app/core/config.h")",
       "a control library uses only"},
      {"app/core/config.cpp", R"(#include "app/cashbook/modgeral.h")", "app/core uses no area"},
      {"app/core/config.cpp", "#include <app/mainwindow/frmprincipal.h>", "app/core uses no area"},
      {"app/cashbook/modgeral.cpp", R"(#include "app/core/database.h")", ""},
      {"app/cashbook/modgeral.cpp", R"(#include "app/mainwindow/frmprincipal.h")",
       "nothing above it"},
      {"app/registers/frmcompromisso.cpp", R"(#include "app/reports/listprint.h")",
       "may not use app/reports"},
      {"app/reports/frmrelacaodesluc.cpp", R"(#include "app/cashbook/cashbookdata.h")", ""},
      {"app/reports/frmrelacaodesluc.cpp", R"(#include "app/cashbook/modgeral.h")",
       "may not use app/cashbook"},
      {"app/reports/frmretcompromisso.cpp", R"(#include "app/registers/appointmentprint.h")", ""},
      {"app/reports/frmretcompromisso.cpp", R"(#include "controls/calendar/maker.h")",
       "through platform/hosting"},
      {"app/mainwindow/frmprincipal.cpp", R"(#include "app/reports/listprint.h")", ""},
      {"app/main.cpp", R"(#include "app/mainwindow/frmprincipal.h")", ""},
      {"tests/core/login_test.cpp", R"(#include "app/core/frmlogin.h")", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.line);
    const std::optional<Include> include =
        includeOn(QString::fromLatin1(c.file), 7, QString::fromLatin1(c.line));
    ASSERT_TRUE(include.has_value()) << "not read as an include";
    const QString why = breach(*include);
    if (*c.why == '\0')
      EXPECT_TRUE(why.isEmpty()) << qPrintable(why);
    else
      EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << qPrintable(why);
  }

  // A circle of areas is told with the include of each step, whichever step breaks the rule,
  // each include spelled as its line writes it.
  const std::vector<Include> circle{
      {QStringLiteral("app/registers/frmcompromisso.cpp"), 14, QStringLiteral("app/reports/x.h")},
      {QStringLiteral("app/reports/appointmentreports.cpp"), 3,
       QStringLiteral("app/registers/appointments.h"), true},
  };
  const QStringList found = violations(circle);
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(found[0], QStringLiteral("app/registers/frmcompromisso.cpp:14: #include "
                                     "\"app/reports/x.h\": app/registers may not use "
                                     "app/reports there"));
  EXPECT_TRUE(found[1].startsWith(QStringLiteral("areas use each other in a circle: ")));
  EXPECT_TRUE(found[1].contains(QStringLiteral("app/registers/frmcompromisso.cpp:14")));
  EXPECT_TRUE(found[1].contains(QStringLiteral(
      "app/reports/appointmentreports.cpp:3: #include <app/registers/appointments.h>")));
}

}  // namespace
