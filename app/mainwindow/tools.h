#pragma once

#include <QString>

// The main window's tools, options and help links: the two start switches, the user manager,
// the lock, the network and calendar windows, the desktop's text editor and calculator, the
// two financial calculators and the maker's web pages.
namespace tools {

// "Exigir login ao iniciar", after the item's check mark has flipped to `on`: stores "1"
// or "0" in the first row of `login_inicia`. A table without a row keeps none; a failure is
// skipped silently.
void switchLoginAtStart(bool on);

// "Iniciar com o windows", after the item's check mark has flipped to `on`: the
// start-with-the-session value, then the setting `Iniciar`.
void switchStartWithSession(bool on);

// "Configurar usuários": the user manager. A failing step is skipped silently.
void showUserManager();
// "Bloquear software": every visible window hidden behind the lock screen.
void lockSoftware();
// "Trabalhar em rede", "Calendário", "Calculo de juros e descontos", "Calculo de juros em
// parcelas": the windows of those names, shown modeless.
void showNetworkWindow();
void showCalendar();
void showInterestCalculator();
void showInstalmentCalculator();

// "Bloco de notas" and "Calculadora": the programs "notepad.exe" and "calc.exe" of Windows,
// which on the desktop are the text editor and the calculator that the settings `TextEditor`
// and `Calculator` name (a program and its arguments), or else the first of a short list of
// common ones found on PATH. When no such program is found, a message says which one is
// missing; a program that is found but does not start is passed over silently. The window
// style the program asked for (minimised) is the desktop's to choose on Linux.
void startProgram(const QString& windowsName);

// The paths of the help items on the maker's site.
inline const QString kSoftwarePage = QStringLiteral("/produtos/tesmarin");
inline const QString kManualPage = QStringLiteral("/produtos/tesmarin/manual.aspx");
inline const QString kSupportPage = QStringLiteral("/suporte.aspx");
inline const QString kContactPage = QStringLiteral("/contato.aspx");

// Opens the site address (the setting `SiteAddress`) followed by `path` in the browser; an
// empty path opens the address exactly as stored. Only an http or https address is opened;
// anything else, and a failure, is passed over silently.
void openSitePage(const QString& path);

}  // namespace tools
