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

  calendar_ = hosting::createFromDefinition(this, QStringLiteral("frmcalendario"),
                                            QStringLiteral("Calendar1"));
  if (calendar_) ui->content->addWidget(calendar_);
  forms::centerOnScreen(this);
}

frmcalendario::~frmcalendario() = default;

void frmcalendario::formLoad() {
  if (calendar_) calendar_->put(QStringLiteral("SelectedDate"), Clock::now());
}
