#include "app/reports/frmestforncli.h"

#include <QPainter>

#include "app/core/c_relatorios.h"
#include "app/reports/reportsave.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/steps.h"
#include "ui_frmestforncli.h"

frmestforncli::frmestforncli() : ui(std::make_unique<Ui::frmestforncli>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  dialogo = new CommonDialog(this);
  connect(ui->cmdimprimir, &QPushButton::clicked, this, &frmestforncli::cmdimprimir_Click);
  connect(ui->cmdtxt, &QPushButton::clicked, this, &frmestforncli::cmdtxt_Click);
  connect(ui->cmdhtml, &QPushButton::clicked, this, &frmestforncli::cmdhtml_Click);
  connect(ui->cmdsair, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

frmestforncli::~frmestforncli() = default;

void frmestforncli::formLoad() {
  // A picture that cannot be read leaves the window's plain background, and says nothing.
  skipOnError("loading the background picture", [this] {
    picture = QPixmap(QStringLiteral(":/backgrounds/frmestforncli.gif"));
  });
  skipOnError("making the exporter", [this] {
    exportador = std::make_unique<c_relatorios>();
    exportador->Progresbar(ui->barraprogresso);
  });
}

void frmestforncli::formUnload() { exportador.reset(); }

void frmestforncli::paintEvent(QPaintEvent*) {
  if (!picture.isNull()) QPainter(this).drawPixmap(0, 0, picture);
}

void frmestforncli::cmdimprimir_Click() {}

void frmestforncli::cmdtxt_Click() { save(reports::SaveFormat::Text); }

void frmestforncli::cmdhtml_Click() { save(reports::SaveFormat::Html); }

void frmestforncli::save(reports::SaveFormat format) {
  reports::saveList(format,
                    reports::statisticsValues(windowTitle(), ui->lblgeral->text(), ui->lstcliente,
                                              ui->lstfornecedor),
                    this, *dialogo, ui->barraprogresso, exportador.get());
}
