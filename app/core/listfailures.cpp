/*
 * Turns failures met while lists are read or rows changed into message boxes. showListFailure is
 * the entry point: it looks at `openReport`, and either shows the plain box or hands the
 * description to the report, which drops repeats.
 */
#include "app/core/listfailures.h"

#include "app/core/errors.h"
#include "platform/ado/error.h"
#include "platform/msgbox.h"

namespace {

// The report open now; none outside a command that opened one (one user-interface thread).
ListFailureReport* openReport = nullptr;

void showFailureBox(const QString& description) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + description, msgbox::vbCritical,
                 QStringLiteral("Erro"));
}

}  // namespace

ListFailureReport::ListFailureReport(std::function<void(const QString&)> show)
    : show_(show ? std::move(show) : showFailureBox) {
  // Only the first report registers itself, and the destructor clears the pointer only for that
  // one, so a nested report that ends early leaves the outer one open.
  if (!openReport) openReport = this;
}

ListFailureReport::~ListFailureReport() {
  if (openReport == this) openReport = nullptr;
}

void showListFailure(const std::exception& error) {
  if (toldElsewhere(error)) return;
  const QString description = errorDescription(error);
  if (!openReport) {
    showFailureBox(description);
    return;
  }
  if (openReport->shown_.contains(description)) return;
  // Listed before it is shown, so the same description arriving while show_ still runs is dropped.
  openReport->shown_ << description;
  openReport->show_(description);
}

bool isStaleRow(const std::exception& error) {
  const auto* database = dynamic_cast<const ado::Error*>(&error);
  return database && database->isRowNotFound();
}

void showStaleRow(const QString& title) {
  msgbox::MsgBox(QStringLiteral("O item selecionado não está mais no banco de dados como aparece "
                                "na lista. A lista será atualizada."),
                 msgbox::vbInformation, title);
}
