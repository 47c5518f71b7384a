#pragma once

#include <QString>

class ListView;

// Printing what the report viewer and the movement window show: their list, with a title, a
// period text and a totals line, through a new list print (rlt_ListView) for each print.
namespace reports {

// What a failed print closes first: its message or the progress window.
enum class FailureOrder { MessageFirst, ProgressWindowFirst };

// One window's print, as its values give it. Build it with one of the functions below.
struct PrintValues {
  const ListView* list = nullptr;
  QString titulo;
  QString filtro;   // the caption of the print's `lblfiltro`
  QString estatus;  // the caption of the print's `lblestatus`
  FailureOrder order = FailureOrder::MessageFirst;
};

// The report viewer `frmrelatorio`: `lstpagar` when it is shown, else `lstclientes` when it
// is shown, else `lstfornecedores` shown or not; titled with the caption of `lbltipo`, with
// the captions of `lblsubtitulo` and `lblgeral`.
PrintValues viewerPrintValues(const QString& lbltipo, const QString& lblsubtitulo,
                              const QString& lblgeral, const ListView* lstpagar,
                              const ListView* lstclientes, const ListView* lstfornecedores);

// The movement window `frmmovimento`: `lstpagar` shown or not, titled with the window's
// caption, no period text and the caption of `lblpagarest`.
PrintValues movementPrintValues(const QString& caption, const QString& lblpagarest,
                                const ListView* lstpagar);

// The list print. A list without rows prints nothing and shows nothing. Any failure on the
// way ends in "Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e
// conectada ao computador" (critical, "Erro") and closes the progress window, in the window's
// order; the calling window's list and labels stay as they were.
void printList(const PrintValues& values);

}  // namespace reports
