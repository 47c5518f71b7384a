#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the program asks of the desktop: open a web page or a file with the program the desktop
// chooses for it, and start another program. Programs are started with their arguments as an
// argument list, detached, never through a shell, so no character of a name or an argument is
// ever read as a command.
namespace shell {

// Who carries the requests out. The real one opens addresses through the desktop
// (QDesktopServices, that is xdg-open) and starts programs with QProcess::startDetached; tests
// install one that records the requests and answers from a script.
class Service {
 public:
  virtual ~Service() = default;
  // True when the desktop took the address.
  virtual bool openUrl(const QUrl& url) = 0;
  // `program` is a full path. True when the program started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// Installs `service` (not owned); nullptr returns to the real one.
void setService(Service* service);
Service* service();

// Whether `address` is an absolute http or https address with a host: the only addresses
// that openWebPage opens.
bool isWebAddress(const QString& address);

// Opens the web page in the desktop's browser. Any other kind of address (a local file, a
// mail or custom handler) is not opened. False when nothing was opened.
bool openWebPage(const QString& address);

// Opens a new message to the mail address (a plain address, as user@host) in the desktop's mail
// program. Anything else, such as an address carrying its own headers after "?", is not opened.
// False when nothing was opened.
bool openMailAddress(const QString& address);

// Opens a local file with the program the desktop associates with its type. False when the
// file does not exist or the desktop could not open it.
bool openFile(const QString& path);

// The full path of the program: `name` itself when it is a path to an executable file,
// otherwise the first executable of that name on PATH; empty when there is none.
QString findProgram(const QString& name);

// The full path of the first of `names` found, in order; empty when none is.
QString findFirstProgram(const QStringList& names);

// Splits a command line ("program --option 'two words'") into its program and arguments: words
// are separated by blanks, and single quotes, double quotes and backslashes quote as in a POSIX
// shell. Nothing is expanded: "$HOME", "*" and ";" stay as they are. An unclosed quote runs to
// the end.
QStringList splitCommand(const QString& command);

// Starts `program` (a full path, or a name looked up on PATH) with `arguments`, detached; the
// caller does not wait for it. False when it is not found or did not start.
bool startProgram(const QString& program, const QStringList& arguments = {});

}  // namespace shell
