/*
 * Loads each stored setting into its control and writes changes back as the user makes them. The
 * three colour groups share one path: a ColourGroup ties a set of swatches to two keys, and
 * swatch_Click stores both the index, which this window reads back, and the colour number. The two
 * combos are saved by the event filter when they lose the focus. Loading reuses the click
 * handlers, so showing a stored choice also applies it again.
 */
#include "app/core/frmconfigsoft.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QToolButton>

#include "app/core/appearance.h"
#include "app/core/choicebox.h"
#include "app/core/mainwindowlink.h"
#include "app/core/modregistro.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/steps.h"
#include "ui_frmconfigsoft.h"

namespace {

// The number holds red in its lowest byte and blue in its highest: 33023 is 255 + 128 × 256,
// orange, and 8388608 is 128 × 65536, navy blue.
struct Swatch {
  qint64 number;
  const char* name;  // for assistive technology
};

// The twelve colours every group offers, by index.
constexpr Swatch kSwatches[12] = {
    {16777215, "branco"},       {12648447, "amarelo claro"}, {12640511, "laranja claro"},
    {16761024, "azul claro"},   {12632319, "vermelho claro"}, {14737632, "cinza claro"},
    {12648384, "verde claro"},  {16744576, "azul médio"},     {16777152, "ciano claro"},
    {0, "preto"},               {33023, "laranja"},           {8388608, "azul-marinho"},
};

// Finds the buttons by object name, from prefix_0 to prefix_11, so renaming one in the form drops
// it from its group. The button's id is its index in kSwatches, which is what idClicked later
// passes to swatch_Click.
QButtonGroup* makeGroup(QWidget* window, const QString& prefix) {
  auto* group = new QButtonGroup(window);
  group->setObjectName(prefix);
  group->setExclusive(true);
  for (int i = 0; i < 12; ++i) {
    auto* swatch = window->findChild<QToolButton*>(prefix + QLatin1Char('_') + QString::number(i));
    if (!swatch) continue;
    appearance::colourSwatch(swatch, colors::colorFromNumber(kSwatches[i].number));
    swatch->setAccessibleName(QString::fromUtf8(kSwatches[i].name));
    group->addButton(swatch, i);
  }
  return group;
}

}  // namespace

frmconfigsoft::frmconfigsoft() : ui(std::make_unique<Ui::frmconfigsoft>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  setWindowIcon(appearance::programIcon());

  optcorfundo1 = {makeGroup(this, QStringLiteral("optcorfundo1")), config::Corescolhida,
                  config::CorFundo1};
  optcorfundo2 = {makeGroup(this, QStringLiteral("optcorfundo2")), config::Corescolhida2,
                  config::CorFundo2};
  optcorfonte = {makeGroup(this, QStringLiteral("optcorfonte")), config::Corescolhidafonte,
                 config::Corfonte};
  // The lambda copies a pointer to a member of this window, not the group itself, so it sees the
  // member's current keys and must not outlive the window; using `this` as context ties the
  // connection to it.
  for (const ColourGroup* group : {&optcorfundo1, &optcorfundo2, &optcorfonte})
    connect(group->swatches, &QButtonGroup::idClicked, this,
            [this, group](int index) { swatch_Click(*group, index); });

  for (QComboBox* combo : {ui->cboftamanho, ui->cboffonte}) {
    choicebox::refuseTyping(combo);
    combo->installEventFilter(this);
  }
  connect(ui->chkiniciar, &QCheckBox::clicked, this, &frmconfigsoft::chkiniciar_Click);
  connect(ui->cmdsair, &QPushButton::clicked, this, &frmconfigsoft::cmdsair_Click);
  forms::centerOnScreen(this);
}

frmconfigsoft::~frmconfigsoft() {
  // The combos are child widgets, deleted after `ui` is gone; unhooking them here keeps a focus
  // loss during teardown from being saved.
  for (QComboBox* combo : {ui->cboftamanho, ui->cboffonte}) combo->removeEventFilter(this);
}

qint64 frmconfigsoft::swatchColour(int index) {
  // No swatch has a negative number, so -1 can mean "no such swatch", and swatch_Click then stores
  // nothing.
  if (index < 0 || index > 11) return -1;
  return kSwatches[index].number;
}

void frmconfigsoft::paintEvent(QPaintEvent*) {
  appearance::paintPanelBackground(this);
}

void frmconfigsoft::formLoad() {
  using namespace config;
  // Each setting is shown in a step of its own, so that one that cannot be read does not keep the
  // others from appearing.
  skipOnError("show the start-with-session setting", [this] {
    if (read(Iniciar) == QStringLiteral("1")) {
      // setChecked does not emit clicked, so the handler is called by hand.
      ui->chkiniciar->setChecked(true);
      chkiniciar_Click();
    }
  });
  skipOnError("show the first row colour", [this] { selectStoredSwatch(optcorfundo1); });
  skipOnError("show the second row colour", [this] { selectStoredSwatch(optcorfundo2); });
  // The fonts are listed before the stored name is shown, because pegarfontes clears the combo.
  skipOnError("list the screen's fonts", [this] { pegarfontes(); });
  skipOnError("show the font size and name", [this] {
    choicebox::showText(ui->cboftamanho, read(TamanhoFonte));
    choicebox::showText(ui->cboffonte, read(Fontenome));
  });
  skipOnError("show the text colour", [this] { selectStoredSwatch(optcorfonte); });
}

void frmconfigsoft::pegarfontes() {
  ui->cboffonte->clear();
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  ui->cboffonte->addItems(families);
}

// A stored index of 9 checks the black swatch and saves "9" and "0" again, which brings the colour
// key back in line with the index. An index that is no number or lies outside 0 to 11 selects and
// writes nothing.
void frmconfigsoft::selectStoredSwatch(const ColourGroup& group) {
  const std::optional<qint32> index = numbers::textToLong(config::read(group.indexKey));
  if (!index || *index < 0 || *index > 11) return;
  QAbstractButton* swatch = group.swatches->button(*index);
  // makeGroup skips a button the form lacks, so an index in range may still have none.
  if (!swatch) return;
  swatch->setChecked(true);
  swatch_Click(group, *index);
}

// Both keys are written together and must agree: index 10 stores "10" and "33023".
void frmconfigsoft::swatch_Click(const ColourGroup& group, int index) {
  const qint64 colour = swatchColour(index);
  if (colour < 0) return;
  config::save(group.indexKey, QString::number(index));
  config::save(group.colourKey, QString::number(colour));
}

void frmconfigsoft::chkiniciar_Click() {
  // The state is read from the box, so the handler serves both a click and the call from formLoad.
  const bool on = ui->chkiniciar->isChecked();
  mainWindowLink().showStartWithSession(on);
  modregistro::setStartWithSession(on);
}

void frmconfigsoft::cmdsair_Click() { forms::unload(this); }

bool frmconfigsoft::eventFilter(QObject* watched, QEvent* event) {
  // Each combo saves its value when it loses the focus; opening its own list is not a loss.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == ui->cboffonte)
      config::save(config::Fontenome, ui->cboffonte->currentText());
    else if (watched == ui->cboftamanho)
      config::save(config::TamanhoFonte, ui->cboftamanho->currentText());
  }
  return QWidget::eventFilter(watched, event);
}
