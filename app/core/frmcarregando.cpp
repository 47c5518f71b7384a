#include "app/core/frmcarregando.h"

#include "app/core/appearance.h"
#include "app/core/ModfuncBasicas.h"
#include "ui_frmcarregando.h"

frmcarregando::frmcarregando() : ui(std::make_unique<Ui::frmcarregando>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  QFont titulo = ui->lbltitulo->font();
  titulo.setPointSizeF(13.5);
  ui->lbltitulo->setFont(titulo);
  lbltitulo = ui->lbltitulo;
  lbltexto = ui->lbltexto;
  progressobarra = ui->progressobarra;
  forms::centerOnScreen(this);
}

frmcarregando::~frmcarregando() = default;

void frmcarregando::formLoad() { ModfuncBasicas::janelanotopo(this, QStringLiteral("ativo")); }

void frmcarregando::paintEvent(QPaintEvent*) {
  appearance::paintBackground(this);
}
