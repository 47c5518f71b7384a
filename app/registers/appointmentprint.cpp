/*
 * Prints a list of appointments line by line, reading the cells of the list control and not the
 * stored rows, so the page shows what the list holds at that moment. The printer is opened,
 * written and closed inside one try block, so an exception from any of these steps ends in one log
 * line and one message.
 */
#include "app/registers/appointmentprint.h"

#include <exception>

#include "app/registers/appointments.h"
#include "app/registers/registers.h"
#include "platform/controls/listview.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace appointmentprint {

namespace {

// As many dashes as fit the printable width, on one line of their own.
void printRule(printer::Printer& out) {
  const QString dash = QStringLiteral("-");
  // The loop measures from the left edge. With a width of 100 and a dash 30 wide, dashes start at
  // 0, 30 and 60; a fourth would end at 120 and is not drawn.
  out.setCurrentX(0);
  while (out.scaleWidth() >= out.currentX() + out.textWidth(dash)) out.printInline(dash);
  out.print();
}

}  // namespace

void printAppointments(controls::ListView& lstcompromisso, const QString& lbltopo) {
  using registers::trimBlanks;
  try {
    printer::Printer out;
    out.print(QStringLiteral("LISTA DE COMPROMISSO"));
    out.print();
    out.print(lbltopo);
    out.print();
    printRule(out);
    for (int row = 1; row <= lstcompromisso.count(); ++row) {
      lstcompromisso.setSelectedItem(row);
      const controls::ListItem item = lstcompromisso.item(row);
      for (int column = 1; column <= lstcompromisso.columnCount(); ++column) {
        // Columns count from 1, and the first one is the item's own text. The others are
        // sub-items, also counted from 1, so column 3 reads subItem(2).
        const QString cell = column == 1 ? item.text() : item.subItem(column - 1);
        out.print(trimBlanks(lstcompromisso.columnText(column)) + QStringLiteral(": ") +
                  trimBlanks(cell));
      }
      out.print();
    }
    printRule(out);
    // An exception in any line above skips this call, so the document is not ended normally.
    out.endDoc();
  } catch (const std::exception& error) {
    qCWarning(lcTesmarin, "appointment list not printed: %s", error.what());
    msgbox::MsgBox(
        QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está "
                       "ligada e conectada ao computador!"),
        msgbox::vbCritical, QStringLiteral("Erro"));
  }
}

}  // namespace appointmentprint
