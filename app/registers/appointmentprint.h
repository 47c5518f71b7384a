#pragma once

#include <QString>

namespace controls {
class ListView;
}  // namespace controls

namespace appointmentprint {

// Prints an appointment list (the agenda's, or the appointments report view's) as it is shown,
// as plain lines on the default printer: "LISTA DE COMPROMISSO", the caption that says what the
// list shows, a rule of dashes across the page; then for every row five lines "Header: cell"
// (both without the blanks around them) and a blank line; a closing rule. Each row is made the
// selected row as it prints, so the last row is selected afterwards. Any failure, no printer
// included, ends in "Ocorreu um erro ao tentar imprimir, verifique se a impressora está
// ligada e conectada ao computador!" (critical, "Erro"), and nothing of the document is printed.
void printAppointments(controls::ListView& lstcompromisso, const QString& lbltopo);

}  // namespace appointmentprint
