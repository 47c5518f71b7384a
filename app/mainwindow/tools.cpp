/*
 * Carries out the main window's tool commands: it shows shared windows, passes on the two start-up
 * switches, starts a desktop program in place of a Windows one and opens pages of the configured
 * web site. Program starts go through one fixed table that pairs each Windows name with a setting
 * and a list of substitutes. That table is the only state kept here; the settings are read again
 * on each call, so a changed one counts from the next click.
 */
#include "app/mainwindow/tools.h"

#include <QStringList>

#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/config.h"
#include "app/core/frmcalendario.h"
#include "app/core/frmgerenciarlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/core/frmrede.h"
#include "app/core/logindata.h"
#include "app/core/modregistro.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/steps.h"

namespace tools {

namespace {

// What stands in on the desktop for a program of Windows.
struct Accessory {
  // The lookup key, compared without regard to letter case.
  const char* windowsName;
  // Holds a whole command line, arguments included. When it is not blank it takes the place of the
  // defaults.
  config::Key setting;
  // Candidates for shell::findFirstProgram, used only while the setting is blank. The message
  // below lists the same names, so change both together.
  QStringList defaults;
  // The message when none of the defaults is installed.
  QString noneFound;
};

// Built on the first call and kept until the program ends, so the reference stays valid. Building
// it this late also keeps the copied config keys independent of the order in which static objects
// are initialised.
const QList<Accessory>& accessories() {
  static const QList<Accessory> list = {
      {"notepad.exe",
       config::TextEditor,
       {QStringLiteral("gnome-text-editor"), QStringLiteral("mousepad"), QStringLiteral("gedit"),
        QStringLiteral("kate"), QStringLiteral("xed"), QStringLiteral("pluma")},
       QStringLiteral("Nenhum editor de texto foi encontrado para abrir o Bloco de notas. "
                      "Instale um destes programas: gnome-text-editor, mousepad, gedit, kate, "
                      "xed ou pluma.")},
      {"calc.exe",
       config::Calculator,
       {QStringLiteral("gnome-calculator"), QStringLiteral("galculator"), QStringLiteral("kcalc"),
        QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk")},
       QStringLiteral("Nenhuma calculadora foi encontrada para abrir a Calculadora. Instale um "
                      "destes programas: gnome-calculator, galculator, kcalc, mate-calc ou "
                      "qalculate-gtk.")},
  };
  return list;
}

void missing(const QString& text) {
  msgbox::MsgBox(text, msgbox::vbExclamation, QStringLiteral("Erro"));
}

}  // namespace

// `on` is the mark's new state. If storing fails the mark stays as clicked until the window is
// next activated, when showLoginAtStartCheck sets it from the stored flag.
void switchLoginAtStart(bool on) {
  skipOnError("store the login flag", [on] { logindata::setLoginFlag(on); });
}

void switchStartWithSession(bool on) { modregistro::setStartWithSession(on); }

void showUserManager() {
  skipOnError("show the user manager",
              [] { forms::showModeless(&forms::shared<frmgerenciarlogin>()); });
}

void lockSoftware() { lockProgram(); }

void showNetworkWindow() { forms::showModeless(&forms::shared<frmrede>()); }

void showCalendar() { forms::showModeless(&forms::shared<frmcalendario>()); }

void showInterestCalculator() { forms::showModeless(&forms::shared<frmjurosdesconto>()); }

void showInstalmentCalculator() { forms::showModeless(&forms::shared<frmjurosparcelado>()); }

// A blank setting leads to the first default found; otherwise the setting alone decides. A name
// outside the table runs through the loop and starts nothing, without a message.
void startProgram(const QString& windowsName) {
  for (const Accessory& accessory : accessories()) {
    if (windowsName.compare(QLatin1String(accessory.windowsName), Qt::CaseInsensitive) != 0)
      continue;
    // Trimming makes a setting of spaces alone count as blank, so the defaults apply.
    const QString configured = config::read(accessory.setting).trimmed();
    if (configured.isEmpty()) {
      const QString program = shell::findFirstProgram(accessory.defaults);
      if (program.isEmpty()) return missing(accessory.noneFound);
      shell::startProgram(program);
      return;
    }
    const QStringList command = shell::splitCommand(configured);
    // The empty test has to come first, because first() must not be called on an empty list. A
    // configured program that is not found is reported by name, with its setting, and the defaults
    // are not tried in its place.
    if (command.isEmpty() || shell::findProgram(command.first()).isEmpty())
      return missing(QStringLiteral("O programa \"%1\" não foi encontrado. Verifique o nome do "
                                    "programa na configuração %2.")
                         .arg(command.isEmpty() ? configured : command.first(),
                              QLatin1String(accessory.setting.name)));
    // The first part is the program and the rest its arguments: "kcalc a b" starts kcalc with "a"
    // and "b".
    shell::startProgram(command.first(), command.mid(1));
    return;
  }
}

void openSitePage(const QString& path) {
  QString site = config::read(config::SiteAddress).trimmed();
  // An empty setting or one that is not a web address ends here, and nothing is opened.
  if (!shell::isWebAddress(site)) return;
  // Drops one closing slash, and only when a path follows: "site/" and "/page" join as
  // "site/page", while "site/" with an empty path stays as it is.
  if (!path.isEmpty() && site.endsWith(QLatin1Char('/'))) site.chop(1);
  shell::openWebPage(site + path);
}

}  // namespace tools
