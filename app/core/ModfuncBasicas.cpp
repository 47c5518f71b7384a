/*
 * Small window and desktop helpers over the platform layer, and the type-ahead for editable combo
 * boxes, which takes the first item that begins with the typed text.
 */
#include "app/core/ModfuncBasicas.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/forms.h"
#include "platform/shell.h"

namespace ModfuncBasicas {

void janelanotopo(QWidget* janela, const QString& modo) {
  if (modo == QStringLiteral("ativo"))
    forms::setStaysOnTop(janela, true);
  else if (modo == QStringLiteral("desativo"))
    forms::setStaysOnTop(janela, false);
}

void abrirarquivo(const QString& caminho, QWidget* /*janela*/) { shell::openFile(caminho); }

void autocompletar(int tecla, QComboBox* caixa) {
  if (!caixa || !caixa->isEditable()) return;
  const QString texto = caixa->currentText();
  // An empty text is a prefix of every item and would pick the first one.
  if (texto.isEmpty()) return;
  // Editing and navigation keys never complete; the space bar does.
  if (tecla >= 1 && tecla <= 47 && tecla != 32) return;
  const qsizetype n = texto.size();
  const QString procurado = texto.toLower();
  for (int i = 0; i < caixa->count(); ++i) {
    const QString item = caixa->itemText(i);
    if (item.left(n).toLower() != procurado) continue;
    caixa->setCurrentIndex(i);
    caixa->setEditText(item);
    // The added part is selected so that the next typed character replaces it: "ca" completed to
    // "Caixa" selects the 3 characters from position 2.
    caixa->lineEdit()->setSelection(static_cast<int>(n), static_cast<int>(item.size() - n));
    return;
  }
}

}  // namespace ModfuncBasicas
