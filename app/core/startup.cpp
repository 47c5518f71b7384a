/*
 * Sets up the process, then runs it. prepareApplication comes first, with resources, locale and
 * translations; runProgram then readies the data file and the controls before it loads the first
 * form and enters the event loop.
 */
#include "app/core/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/controlregistration.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "app/core/frmlogin.h"
#include "platform/forms.h"
#include "platform/paths.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this is a static function at global scope.
static void initProgramResources() {
  Q_INIT_RESOURCE(tesmarin);
  Q_INIT_RESOURCE(definitions);
  Q_INIT_RESOURCE(principal);
  Q_INIT_RESOURCE(agenda);
  Q_INIT_RESOURCE(relatorios);
  Q_INIT_RESOURCE(analysis);
}

void prepareApplication(QApplication& app) {
  initProgramResources();
  QApplication::setApplicationName(QStringLiteral("Tesmarin"));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(appearance::programIcon());
  // The interface is Portuguese whatever the desktop's language.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* translator = new QTranslator(&app);
  // Tries qtbase_pt_BR before the more general qtbase_pt; when neither loads, Qt's own texts stay
  // untranslated.
  if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  datafile::protectFromSaves();
  database::recoverFromReplacedFiles();
}

void prepareDataFile() {
  paths::makeOwnFoldersPrivate();
  datafile::removeLeftovers(ModfuncBasicas::dataFilePath(ModfuncBasicas::kDataFileName));
  datafile::ensureLocalDataFile();
}

int runProgram(QApplication& app) {
  prepareDataFile();
  ensureControlsRegistered();
  forms::shared<frmlogin>();
  // A quit requested before exec() starts has no effect, so a program that ended while the form
  // loaded must return here.
  if (forms::programEnded()) return 0;
  return app.exec();
}
