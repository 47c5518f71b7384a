#include "app/cashbook/frmadicionar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/listfailures.h"
#include "platform/clock.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/format.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmadicionar.h"

using ModfuncBasicas::janelanotopo;

frmadicionar::frmadicionar() : ui(std::make_unique<Ui::frmadicionar>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);

  setFont(appearance::formFont(true));
  ui->txtdescricao->setFont(appearance::formFont(false));

  // The account is picked from the list; its text cannot be typed over, but it can still show
  // a name that the list does not hold (an entry whose account was removed).
  ui->cboorigem->lineEdit()->setReadOnly(true);
  forms::enterMovesFocus(ui->cboorigem, true);
  forms::focusColours(ui->cboorigem, appearance::fieldFocusColour(), appearance::windowColour());

  // The description completes from its own list (autocompletar), not from Qt's completer.
  ui->txtdescricao->setCompleter(nullptr);
  // The list can hold a hundred thousand descriptions: it is handed over whole to a model of
  // plain texts, and its drop-down list lays them out as rows of one height.
  descriptions_ = new QStringListModel(ui->txtdescricao);
  ui->txtdescricao->setModel(descriptions_);
  if (auto* list = qobject_cast<QListView*>(ui->txtdescricao->view()))
    list->setUniformItemSizes(true);
  // Typing reaches the box itself (its edit part takes its key releases straight from the box,
  // unseen by filters); a release sent to the edit part goes no further. Both are watched.
  ui->txtdescricao->installEventFilter(this);
  ui->txtdescricao->lineEdit()->installEventFilter(this);
  appearance::dataField(ui->txtdescricao);

  // While the date is being picked the window is not kept on top, so that the calendar shows.
  connect(ui->txtdata, &controls::DateField::focusGained, this, [this] {
    ui->txtdata->setBackColor(appearance::fieldFocusColour());
    janelanotopo(this, QStringLiteral("desativo"));
  });
  connect(ui->txtdata, &controls::DateField::focusLost, this, [this] {
    ui->txtdata->setBackColor(appearance::windowColour());
    janelanotopo(this, QStringLiteral("ativo"));
  });
  connect(ui->txtdata, &controls::DateField::keyPressed, this, [this](int& key) {
    if (key == 13) focusNextChild();
  });

  connect(ui->cmdinserir, &QPushButton::clicked, this, &frmadicionar::cmdinserir_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, &frmadicionar::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmadicionar::~frmadicionar() = default;

void frmadicionar::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void frmadicionar::formLoad() {
  skipOnError("keep the entry window on top",
              [this] { janelanotopo(this, QStringLiteral("ativo")); });
  ui->txtdata->setValue(format::storedDate(Clock::today()));
  skipOnError("open the data file", database::reopen);
  skipOnError("fill the description list",
              [this] { descriptions_->setStringList(cashbookdata::entryDescriptions()); });
  // Filling the list does not choose a description.
  ui->txtdescricao->setCurrentIndex(-1);
  ui->txtdescricao->setEditText(QString());
}

void frmadicionar::carregarbanco() {
  skipOnError("open the data file", database::reopen);
  QStringList accounts;
  const bool read = skipOnError("read the accounts for the account box",
                                [&] { accounts = cashbookdata::accountNames(); });
  ui->cboorigem->clear();
  if (!read) return;
  ui->cboorigem->addItems(accounts);
  if (!accounts.isEmpty()) {
    ui->cboorigem->setCurrentIndex(0);
    ui->cboorigem->setEditText(accounts.first());
  }
}

void frmadicionar::openToAdd() {
  forms::showModeless(this);
  setWindowTitle(QStringLiteral("Adicionar"));
  ui->cmdinserir->setCaption(QStringLiteral("Adicionar"));
  carregarbanco();
}

void frmadicionar::openToEdit(const cashbookdata::LoadedEntry& loaded) {
  forms::showModeless(this);
  editedRow_ = loaded.row;
  carregarbanco();
  const cashbookdata::Entry& entry = loaded.entry;
  ui->cboorigem->setEditText(entry.origem);
  ui->txtdata->setValue(entry.data);
  ui->txtdescricao->setEditText(entry.descricao);
  ui->txtcredito->setText(format::formatAmountText(entry.credito, format::kListAmount));
  ui->txtdebito->setText(format::formatAmountText(entry.debito, format::kListAmount));
  setWindowTitle(QStringLiteral("Editando tesmarin"));
  ui->cmdinserir->setCaption(QStringLiteral("Editar"));
}

void frmadicionar::offerNewAccount(const QString& name) {
  if (!isVisible()) return;
  skipOnError("refill the entry window's account box", [this] { carregarbanco(); });
  const int position =
      ui->cboorigem->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (position >= 0) ui->cboorigem->setCurrentIndex(position);
  ui->cboorigem->setEditText(name);
  janelanotopo(this, QStringLiteral("ativo"));
  raise();
}

bool frmadicionar::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui->txtdescricao || watched == ui->txtdescricao->lineEdit()) &&
      event->type() == QEvent::KeyRelease) {
    ModfuncBasicas::autocompletar(keys::virtualKeyCode(static_cast<QKeyEvent*>(event)),
                                  ui->txtdescricao);
  }
  return QWidget::eventFilter(watched, event);
}

QString frmadicionar::blankRequiredData() const {
  QString missing;
  // A date typed only in part, or one that does not exist, is no date.
  if (ui->txtdata->value().trimmed().isEmpty() || !ui->txtdata->date().isValid())
    missing += QStringLiteral("\nData");
  if (ui->txtdescricao->currentText().trimmed().isEmpty())
    missing += QStringLiteral("\nDescrição");
  return missing;
}

void frmadicionar::cmdinserir_Click() {
  const QString missing = blankRequiredData();
  if (!missing.isEmpty()) {
    appearance::showError(this, QStringLiteral("Os seguintes dados estão em branco: ") +
                                    QStringLiteral("\n") + missing);
    return;
  }
  if (refuseInvalidAmount(this, ui->txtdebito) || refuseInvalidAmount(this, ui->txtcredito)) return;
  const bool adding = ui->cmdinserir->caption().toLower() == QStringLiteral("adicionar");
  try {
    database::reopen();
    const cashbookdata::Entry entry{
        ui->cboorigem->currentText(),
        format::storedDate(ui->txtdata->date()),
        ui->txtdescricao->currentText(),
        format::formatAmountText(ui->txtdebito->text(), format::kAmount),
        format::formatAmountText(ui->txtcredito->text(), format::kAmount),
    };
    if (adding)
      cashbookdata::addEntry(entry);
    else
      cashbookdata::updateEntry(editedRow_, entry);
  } catch (const std::exception& error) {
    if (isStaleRow(error)) {
      // The entry is gone or was changed meanwhile: the lists show what is stored now, and the
      // window keeps what was typed.
      appearance::whileSteppedDown(this, [this] {
        showStaleRow(windowTitle());
        modgeral::reloadLists(true);
      });
      return;
    }
    appearance::showError(
        this, QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: "), error);
    return;
  }
  // Stored: the window closes whatever the lists' reload comes to.
  hide();
  modgeral::reloadAfterSave(this, true);
  forms::unload(this);
}

void frmadicionar::cmdcancelar_Click() { forms::unload(this); }
