#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace controls {
class CommonDialog;
class ListView;
class ProgressBar;
}  // namespace controls
class QWidget;
class c_relatorios;

// Saving what a report window shows as a text file or an HTML file: the save frame that every
// report window's "Salvar em TXT" and "Salvar em HTML" commands run with the window's own
// values. It asks for a file name (the dialog asks before replacing an existing file), writes
// the window's heading lines, lets the window's exporter append the list as a table, writes
// the closing lines and offers to open the file.
namespace reportsave {

enum class SaveFormat { Text, Html };

// The four ways the report windows frame their tables.
enum class SaveLayout {
  Viewer,      // the report viewer
  Movement,    // the movement window
  Statistics,  // the customer and supplier statistics window
  Agenda,      // the agenda window and the appointments report view
};

// What one window puts around its table, as the window's values give it. Build it with one of
// the functions below, which hold the values of every report window.
struct SaveValues {
  SaveLayout layout = SaveLayout::Viewer;
  QString textTitle;               // first line of the text file
  QString htmlTitle;               // title of the HTML file
  QString sub;                     // written by the viewer and the agenda windows
  const controls::ListView* list = nullptr;  // the list written as the table; none writes no table
  QString stats;                   // the statistics line (not by the agenda windows)
  QString product;
  QString textDialogTitle;
  QString textFilter;
  QString htmlDialogTitle;
  QString htmlFilter;
};

// Whether the list's own visibility is on, whether or not its window is on screen.
bool isShown(const controls::ListView* list);

// The first of `lists` that is shown; nullptr when none is.
const controls::ListView* firstShown(std::initializer_list<const controls::ListView*> lists);

// The report viewer `frmrelatorio`: its caption, the captions of `lbltipo`, `lblsubtitulo` and
// `lblgeral`, and its lists `lstpagar`, `lstclientes`, `lstfornecedores` (the first shown one
// is written).
SaveValues viewerValues(const QString& caption, const QString& lbltipo, const QString& lblsubtitulo,
                        const QString& lblgeral, const controls::ListView* lstpagar,
                        const controls::ListView* lstclientes,
                        const controls::ListView* lstfornecedores);

// The movement window `frmmovimento`: its caption, the caption of `lblpagarest` and its list
// `lstpagar` (written when shown).
SaveValues movementValues(const QString& caption, const QString& lblpagarest,
                          const controls::ListView* lstpagar);

// The statistics window `frmestforncli`: its caption, the caption of `lblgeral` and its lists
// `lstcliente`, `lstfornecedor` (the first shown one is written).
SaveValues statisticsValues(const QString& caption, const QString& lblgeral,
                            const controls::ListView* lstcliente,
                            const controls::ListView* lstfornecedor);

// The agenda window `frmcompromisso` and the appointments report view `frmretcompromisso`: the
// caption of `lbltopo` and the list `lstcompromisso` (always written).
SaveValues agendaValues(const QString& lbltopo, const controls::ListView* lstcompromisso);

// The save frame. `window` owns the dialog and is the owner of the opened file; `exportador`
// (none: no table) writes the table and advances `barraprogresso`, which is shown while the
// file is written. Cancelling the dialog does nothing. A save that fails shows "Ocorreu o
// seguinte erro ao tentar salvar o arquivo: " and the reason, asks no question and leaves an
// older file of that name as it was. Afterwards the dialog's file name is empty.
void saveList(SaveFormat format, const SaveValues& values, QWidget* window,
              controls::CommonDialog& dialogo, controls::ProgressBar* barraprogresso,
              c_relatorios* exportador);

// The box of a save that failed, whatever was saved (a report, a print to a file): "Ocorreu
// o seguinte erro ao tentar salvar o arquivo: " and `reason`, titled "Erro".
void showSaveFailure(const QString& reason);

// The product line under the titles of the saved files and of the statistics print.
QString tagline();

// The maker's two closing lines of a saved text file: the rights line and the web address.
QStringList makersClosingLines();

}  // namespace reportsave
