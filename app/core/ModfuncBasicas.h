#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/ado/connection.h"

class QComboBox;
class QWidget;

// Shared routines of the program: the database connection and two window helpers.
namespace ModfuncBasicas {

// The name every caller passes for the data file.
inline const QString kDataFileName = QStringLiteral("\\dados.tesmobd");

// The data file's full path: the program's folder and the file name when network mode is off
// (`RedeLocal` "SemRede"), otherwise the path stored in `RedeLocal`.
QString dataFilePath(const QString& arquivo);

// Replaces `conexao` with a newly opened connection to the data file. On failure it shows the
// error, switches network mode off and leaves `conexao` holding an unopened connection; a file
// that another copy of the program held for writing past the wait is a failure of the moment:
// it says so and leaves the settings as they are. While the program is locked, it opens the
// file the program was locked on (database::pinDataFile), and any failure is of the moment.
void conectarbd(const QString& arquivo, const QString& senhabd);

// "ativo" puts the window above all ordinary windows, "desativo" makes it ordinary again;
// any other text (letter case counts) does nothing.
void janelanotopo(QWidget* janela, const QString& modo);

// Opens a saved file with the program the desktop associates with its type; `janela` is the
// window that asks. Whether a program took it is not looked at, and nothing is shown.
void abrirarquivo(const QString& caminho, QWidget* janela);

// Completes the combo's typed text from its own items, called with the key code (Windows
// virtual-key numbering) of the key just released.
void autocompletar(int tecla, QComboBox* caixa);

// The one program-wide connection to the data file, as the last conectarbd left it (`conexao`):
// empty before the first call, unopened when that call failed. Only conectarbd replaces it;
// the data modules reach it through database::connection().
std::shared_ptr<ado::Connection> conexao();

// Every data file a successful conectarbd (or the network window's test) has opened since the
// program started, as each was named then, the one opened last at the end; empty before the
// first. Each stays a file of the program for the rest of the run, whatever the network
// setting says meanwhile: the last one while the connection is closed for a backup or a
// restore, the earlier ones because another copy of the program may still use them.
QStringList openedDataFiles();

}  // namespace ModfuncBasicas
