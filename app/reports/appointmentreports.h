#pragma once

// The appointment reports of the main window's menu "Relatórios › Compromissos", each shown in
// the appointments report view. "Today" and "this month" are the program's clock's.
namespace appointmentreports {

// "Geral": every appointment.
void showAll();
// "Do dia": the appointments dated today.
void showToday();
// "Do mês": the appointments of this month, in every year.
void showThisMonth();

}  // namespace appointmentreports
