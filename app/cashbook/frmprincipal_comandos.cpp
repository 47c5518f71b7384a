// The main window's commands: what each button, list click, menu item and toolbar key runs.
#include <QAction>

#include "app/cashbook/edicao.h"
#include "app/cashbook/frmprincipal.h"
#include "app/core/frmconfigsoft.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"

void frmprincipal::connectCommands() {
  // The entries tab.
  connect(cmdadicionard, &QPushButton::clicked, this, &frmprincipal::adicionarpagar);
  connect(cmdalterard, &QPushButton::clicked, this, [] { modgeral::editarpagar(); });
  connect(lstpagar, &ListView::doubleClicked, this, [] { modgeral::editarpagar(); });
  connect(cmdremoverd, &QPushButton::clicked, this, [] { modgeral::removerpagar(); });
  connect(cmdconfigsoft, &QPushButton::clicked, this,
          [] { forms::showModeless(&forms::shared<frmconfigsoft>()); });

  // The accounts tab.
  connect(cmdadicionarb, &QPushButton::clicked, this, &frmprincipal::adicionarbanco);
  connect(cmdalterarb, &QPushButton::clicked, this, [] { modgeral::editarcaixabanco(); });
  connect(lstcaixabanco, &ListView::doubleClicked, this, [] { modgeral::editarcaixabanco(); });
  connect(cmdremoverb, &QPushButton::clicked, this, [] { modgeral::removercaixabanco(); });

  // Menu items that run a button's click.
  connect(mnucaddespesas, &QAction::triggered, cmdadicionard, &QPushButton::click);
  connect(mnucadbancos, &QAction::triggered, cmdadicionarb, &QPushButton::click);
}
