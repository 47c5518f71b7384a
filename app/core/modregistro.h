#pragma once

#include <QString>
#include <QtGlobal>

// Writing one text value into an existing key of the registry store, given the key's full path
// as text ("HKEY_LOCAL_MACHINE\SOFTWARE\..."). The program writes a single value with it: the
// start-with-the-session value "Quandelar" under the Run key, which also keeps the session's
// autostart entry of the same name in step.
namespace modregistro {

// The Run key and the name of the program's value in it.
inline const QString kRunKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
inline const QString kRunValueName = QStringLiteral("Quandelar");

// The handle of a root key by its name (upper case, compared exactly), 0 for any other text.
quint32 chaveraiz(const QString& nomeraiz);

// Splits a full key path into its root (`raiz`) and the path below it (`caminho`). A path that
// does not begin with "HKEY_" or ends with a backslash shows "Incorrect Format:" and the path,
// and gives no root (0).
void separarchave(QString& caminho, quint32& raiz);

// Sets the value `nomevalor` of the key `chave` to `dados`. Only an existing key is written:
// the Run key (under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER) is the one the program has. Its
// value lives in the registry store, and the autostart entry named after the value starts the
// path in `dados`, or is kept switched off (hidden) when `dados` is empty. Nothing is
// reported: a root not in the table, a key that does not exist or a failed write writes
// nothing, silently.
void gravarregistro(const QString& chave, const QString& nomevalor, const QString& dados);

// Switches starting with the desktop session on or off, as both the settings window's check
// box and the main window's menu item do (each sets its own tick first): the Run value with
// the executable's full path (or emptied), then the setting `Iniciar` "1" (or "0"), whether
// or not the value could be written.
void setStartWithSession(bool on);

}  // namespace modregistro
