/*
 * Hands the title, text and bar values it receives straight to the form's widgets and keeps no
 * count of its own, so the callers alone decide how far the bar has moved.
 */
#include "app/core/frmcarregando.h"

#include "app/core/appearance.h"
#include "app/core/ModfuncBasicas.h"
#include "ui_frmcarregando.h"

frmcarregando::frmcarregando() : ui(std::make_unique<Ui::frmcarregando>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  appearance::progressTitle(ui->lbltitulo);
  forms::centerOnScreen(this);
}

frmcarregando::~frmcarregando() = default;

void frmcarregando::setTitle(const QString& title) { ui->lbltitulo->setText(title); }
void frmcarregando::setText(const QString& text) { ui->lbltexto->setText(text); }
void frmcarregando::setMinimum(int minimum) { ui->progressobarra->setMin(minimum); }
void frmcarregando::setMaximum(int maximum) { ui->progressobarra->setMax(maximum); }
void frmcarregando::setValue(int value) { ui->progressobarra->setValue(value); }

// The place above the other windows is asked for at load, not in the constructor.
void frmcarregando::formLoad() { ModfuncBasicas::janelanotopo(this, QStringLiteral("ativo")); }

void frmcarregando::paintEvent(QPaintEvent*) {
  appearance::paintBackground(this);
}
