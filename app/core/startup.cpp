#include "app/core/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

static void initProgramResources() { Q_INIT_RESOURCE(tesmarin); }

void prepareApplication(QApplication& app) {
  initProgramResources();
  QApplication::setApplicationName(QStringLiteral("Tesmarin"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The interface is Portuguese whatever the desktop's language.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

int runProgram(QApplication& app) { return app.exec(); }
