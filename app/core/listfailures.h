#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

// How windows tell the user that a list could not be read, or that a row they chose is no longer
// stored as they were shown it.

// "Ocorreu o seguinte erro: " and the failure's description (critical icon, title "Erro"), or,
// while a ListFailureReport is open, what that report shows.
void showListFailure(const std::exception& error);

// The failures of the lists that one command loads, shown once each. While the report is open,
// showListFailure shows each description once, so that a command that loads several lists from
// a table that cannot be read says why once, not once per list. A report made while another is
// open adds nothing: the first one shows what both meet.
class ListFailureReport {
 public:
  // `show` shows one failure's description; none: the box of showListFailure.
  explicit ListFailureReport(std::function<void(const QString& description)> show = {});
  ~ListFailureReport();
  ListFailureReport(const ListFailureReport&) = delete;
  ListFailureReport& operator=(const ListFailureReport&) = delete;

 private:
  friend void showListFailure(const std::exception& error);

  std::function<void(const QString&)> show_;
  QStringList shown_;
};

// Whether a rewrite or a removal found its row gone, or holding other values than were read
// (another copy of the program, or a restored backup, changed it meanwhile).
bool isStaleRow(const std::exception& error);

// "O item selecionado não está mais no banco de dados como aparece na lista. A lista será
// atualizada." (information icon, `title`: the title of the window the user acted in).
void showStaleRow(const QString& title);
