/*
 * Puts list failures and outdated rows before the user, and tells the two cases apart so that
 * callers can choose the message and whether to refill.
 */
#include "app/registers/listfailures.h"

#include "app/core/errors.h"
#include "platform/ado/error.h"
#include "platform/msgbox.h"

void showListFailure(const std::exception& error) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                 msgbox::vbCritical, QStringLiteral("Erro"));
}

bool isStaleRow(const std::exception& error) {
  // An exception of another type gives a null pointer here, and so counts as an ordinary failure.
  const auto* database = dynamic_cast<const ado::Error*>(&error);
  return database && database->isRowNotFound();
}

void showStaleRow(const QString& title) {
  msgbox::MsgBox(QStringLiteral("O item selecionado não está mais no banco de dados como aparece "
                                "na lista. A lista será atualizada."),
                 msgbox::vbInformation, title);
}
