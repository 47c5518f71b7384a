#include "app/core/frmcalendario.h"

#include <QPixmap>

#include "platform/clock.h"
#include "platform/hosting/controlsite.h"
#include "ui_frmcalendario.h"

frmcalendario::frmcalendario() : ui(std::make_unique<Ui::frmcalendario>()) {
  ui->setupUi(this);
  // A fixed single border with a minimise button but no maximise button, and no icon: an
  // empty one would fall back to the program's.
  forms::setFixedBorder(this, true);
  QPixmap noIcon(16, 16);
  noIcon.fill(Qt::transparent);
  setWindowIcon(QIcon(noIcon));

  Calendar1 = hosting::createFromDefinition(this, QStringLiteral("frmcalendario"),
                                            QStringLiteral("Calendar1"));
  if (Calendar1) ui->content->addWidget(Calendar1);
  forms::centerOnScreen(this);
}

frmcalendario::~frmcalendario() = default;

void frmcalendario::formLoad() {
  if (Calendar1) Calendar1->put(QStringLiteral("SelectedDate"), Clock::now());
}
