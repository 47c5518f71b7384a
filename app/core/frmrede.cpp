/*
 * Shows and edits two settings, EmRede ("1" or "0") and RedeLocal (a path, or "SemRede" when
 * network mode is off), and tries out the data file named in the path box. formLoad fills the
 * controls from the settings, and the click handlers write them back. The test works on the path
 * shown in the box and changes neither setting.
 */
#include "app/core/frmrede.h"

#include <QLocale>
#include <QPainter>
#include <stdexcept>

#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmrede.h"

namespace {

const QString kNetworkCaption = QStringLiteral("TRABALHAR EM REDE");
const QString kLocationCaption = QStringLiteral("LOCAL DO BANCO DE DADOS");

}  // namespace

frmrede::frmrede() : ui(std::make_unique<Ui::frmrede>()), dialogo(this) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false, Qt::CustomizeWindowHint);
  // Only the user's clicks switch network mode; setting the box at load saves nothing.
  connect(ui->chkrede, &QCheckBox::clicked, this, &frmrede::chkrede_Click);
  connect(ui->cmdlocal, &QPushButton::clicked, this, &frmrede::cmdlocal_Click);
  connect(ui->cmdtestabd, &QPushButton::clicked, this, &frmrede::cmdtestabd_Click);
  forms::centerOnScreen(this);
}

frmrede::~frmrede() = default;

void frmrede::paintEvent(QPaintEvent*) {
  appearance::paintNetworkBackground(this);

  QPainter painter(this);
  painter.setFont(appearance::networkCaptionFont());
  painter.setPen(appearance::paintedCaptionColour());
  const QRect caixa = ui->chkrede->geometry();
  // The caption starts 8 pixels right of the check box and ends 20 short of the window's edge:
  // with the box's right at 40 in a window 400 wide, it starts at 48 and is 332 wide, ending at
  // 380.
  painter.drawText(
      QRect(caixa.right() + 8, caixa.top(), width() - caixa.right() - 28, caixa.height()),
      Qt::AlignLeft | Qt::AlignVCenter, kNetworkCaption);
  const QRect caminho = ui->txtbd->geometry();
  // A strip 20 high that starts 24 above the path box, which leaves a gap of 4 between caption and
  // box.
  painter.drawText(QRect(caminho.left(), caminho.top() - 24, width() - 40, 20),
                   Qt::AlignLeft | Qt::AlignBottom, kLocationCaption);
}

void frmrede::formLoad() {
  skipOnError("show the network setting", [this] {
    bool numero = false;
    const double emRede = QLocale::c().toDouble(config::read(config::EmRede).trimmed(), &numero);
    // Thrown before any control is touched, so a setting that is not a number leaves the check
    // box, path box and button as setupUi made them. A number other than 1 counts as off.
    if (!numero) throw std::runtime_error("EmRede is not a number");
    const bool ligado = emRede == 1;
    ui->chkrede->setChecked(ligado);
    ui->txtbd->setEnabled(ligado);
    ui->cmdlocal->setEnabled(ligado);
  });
  // Outside the step above, so the path is filled in even when EmRede could not be used. "SemRede"
  // is a marker, not a path, and is shown as the local data file.
  const QString local = config::read(config::RedeLocal);
  ui->txtbd->setText(local == QStringLiteral("SemRede") ? datafile::localPath() : local);
}

void frmrede::chkrede_Click(bool marcado) {
  if (marcado) {
    config::save(config::EmRede, QStringLiteral("1"));
    config::save(config::RedeLocal, ui->txtbd->text());
  } else {
    config::save(config::EmRede, QStringLiteral("0"));
    config::save(config::RedeLocal, QStringLiteral("SemRede"));
    // The box goes back to the local path, so switching network mode on again without choosing a
    // file stores that path in RedeLocal.
    ui->txtbd->setText(datafile::localPath());
  }
  ui->txtbd->setEnabled(marcado);
  ui->cmdlocal->setEnabled(marcado);
}

void frmrede::cmdlocal_Click() {
  dialogo.setDialogTitle(QStringLiteral("Abrir Banco de dados em rede"));
  dialogo.setFilter(QStringLiteral("Arquivos de Banco de dados do software|*.tesmobd"));
  // The dialog is a member and outlives the click; its name is emptied first because an empty name
  // afterwards is taken as no choice made.
  dialogo.setFileName(QString());
  dialogo.showOpen();
  if (dialogo.fileName().isEmpty()) return;
  ui->txtbd->setText(dialogo.fileName());
  config::save(config::RedeLocal, dialogo.fileName());
}

void frmrede::cmdtestabd_Click() {
  const QString caminho = ui->txtbd->text();
  bool conectou = false;
  bool ocupado = false;
  {
    // A connection of its own: `conexao` and the settings stay as they are.
    ado::Connection teste;
    skipOnError("open the chosen data file as a test", [&] {
      try {
        datafile::open(teste, caminho, config::databasePassword());
      } catch (const ado::Error& erro) {
        // Another copy of the program holding the file past the wait says nothing of the file.
        if (!erro.isBusy()) throw;
        // A busy file is noted and the step ends normally; other errors are rethrown to
        // skipOnError, leave both flags false and lead to the last message.
        ocupado = true;
        return;
      }
      // A file that opens is one of the program's data files from now on, whatever the
      // setting says afterwards.
      datafile::remember(caminho);
      // Set last, so success is reported only once the file has been opened and remembered.
      conectou = true;
    });
  }
  if (conectou)
    msgbox::MsgBox(QStringLiteral("Teste relizado com sucesso!"), msgbox::vbInformation,
                   QStringLiteral("Teste de banco de dados"));
  else if (ocupado)
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ") +
                       database::heldDescription(caminho),
                   msgbox::vbCritical, QStringLiteral("Erro"));
  else
    msgbox::MsgBox(QStringLiteral("Não foi possível conectar-se ao banco de dados da rede!"),
                   msgbox::vbCritical, QStringLiteral("Erro"));
}
