/*
 * Turns stored appointments into rows of a list control and gives the matching toolbar its
 * tooltips. Both functions work on controls the caller owns and keep no state between calls. The
 * fill appends to whatever the list already holds.
 */
#include "app/registers/appointmentlist.h"

#include "platform/controls/listview.h"
#include "platform/controls/toolbar.h"
#include "platform/format.h"

void PreencherCompromissos(const QList<appointments::Appointment>& rows, controls::ListView& list,
                           const QDate& today) {
  controls::ListUpdate batch(list);
  list.reserve(list.count() + static_cast<int>(rows.size()));
  for (const appointments::Appointment& row : rows) {
    const QDate day = format::readStoredDate(row.data);
    const QString days =
        day.isValid() ? QString::number(today.daysTo(day)) + QStringLiteral(" dias") : QString();
    // Rows go in without sorting or skipping, so in a list that started empty, row n shows
    // rows.at(n - 1). The agenda's selected() depends on this to get from a list row back to its
    // appointment.
    list.addRow({format::showStoredDate(row.data), row.hora, row.titulo, row.local, days});
  }
}

void setAppointmentToolTips(controls::Toolbar& bar) {
  const struct {
    const char* key;
    const char* tip;
  } tips[] = {
      {"novo", "Cadastrar novo compromisso"},
      {"editar", "Editar o compromisso selecionado"},
      {"remover", "Remove o compromisso selecionado"},
      {"imprimir", "Imprimir a lista de compromisso"},
      {"html", "Salva a lista de compromisso em html"},
      {"txt", "Salva a lista de compromisso em txt"},
      {"fechar", "Fechar a lista de compromisso"},
  };
  // A key the toolbar does not have gives a null button and is passed over.
  for (const auto& tip : tips)
    if (QAction* button = bar.buttonByKey(QString::fromLatin1(tip.key)))
      button->setToolTip(QString::fromUtf8(tip.tip));
}
