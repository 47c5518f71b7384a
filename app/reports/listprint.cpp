/*
 * Prints a window's list with its title, filter and totals texts. The two builder functions turn a
 * window's labels and lists into a PrintValues, and printList copies those into a print object
 * made anew for each call. The two windows differ in their values and in the order in which a
 * failure is told.
 */
#include "app/reports/listprint.h"

#include "app/core/frmcarregando.h"
#include "app/core/reportsave.h"
#include "app/core/rlt_ListView.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "platform/log.h"
#include "platform/msgbox.h"

namespace reports {

PrintValues viewerPrintValues(const QString& lbltipo, const QString& lblsubtitulo,
                              const QString& lblgeral, const controls::ListView* lstpagar,
                              const controls::ListView* lstclientes,
                              const controls::ListView* lstfornecedores) {
  // A null here means neither of the first two lists is shown, and the suppliers' list is then
  // taken without a test of its own.
  const controls::ListView* shown = reportsave::firstShown({lstpagar, lstclientes});
  return {shown ? shown : lstfornecedores, lbltipo, lblsubtitulo, lblgeral,
          FailureOrder::MessageFirst};
}

PrintValues movementPrintValues(const QString& caption, const QString& lblpagarest,
                                const controls::ListView* lstpagar) {
  return {lstpagar, caption, QString(), lblpagarest, FailureOrder::ProgressWindowFirst};
}

void printList(const PrintValues& values) {
  // Covers a null list as well as an empty one, before any print object exists.
  if (!values.list || values.list->count() == 0) return;
  try {
    rlt_ListView impressao;
    impressao.setGrid(values.list);
    impressao.setTitulo(values.titulo);
    impressao.setLblfiltro(values.filtro);
    impressao.setLblestatus(values.estatus);
    impressao.Executar();
  } catch (const std::exception& error) {
    qCWarning(lcTesmarin, "the list was not printed: %s", error.what());
    auto message = [] {
      msgbox::MsgBox(
          QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está "
                         "ligada e conectada ao computador"),
          msgbox::vbCritical, QStringLiteral("Erro"));
    };
    // The progress window is unloaded once in either order; `order` only decides whether the
    // message comes before or after that, so exactly one of the two tests shows it.
    if (values.order == FailureOrder::MessageFirst) message();
    forms::unload<frmcarregando>();
    if (values.order == FailureOrder::ProgressWindowFirst) message();
  }
}

}  // namespace reports
