#include "app/core/frmcarregando.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/core/ModfuncBasicas.h"
#include "ui_frmcarregando.h"

frmcarregando::frmcarregando() : ui(std::make_unique<Ui::frmcarregando>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
  QPainter painter(this);
  QLinearGradient fundo(0, 0, 0, height());
  fundo.setColorAt(0, Qt::white);
  fundo.setColorAt(1, QColor(0xd6, 0xe6, 0xf8));
  painter.fillRect(rect(), fundo);
}
