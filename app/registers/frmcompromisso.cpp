/*
 * Shows the appointments in a list and lets the user filter, add, edit, remove, print and save
 * them. Toolbar, popup menu and buttons lead to the same methods. Each load goes through fill(),
 * which keeps rows_ in step with the list, and selected() uses that match to turn the chosen row
 * into an appointment. Edits and removals check the row against the table first and reload the
 * list when it has changed. Printing and saving take the list and its caption as shown.
 */
#include "app/registers/frmcompromisso.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>

#include "app/core/appearance.h"
#include "app/core/c_relatorios.h"
#include "app/core/database.h"
#include "app/core/listfailures.h"
#include "app/core/reportsave.h"
#include "app/registers/appointmentlist.h"
#include "app/registers/appointmentprint.h"
#include "app/registers/frmcadcompromisso.h"
#include "platform/clock.h"
#include "platform/controls/datefield.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/toolbar.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmcompromisso.h"

namespace {

const QString kAllShown = QStringLiteral("Exibindo todos os compromissos");

// The right mouse button, as the list reports its buttons.
constexpr int kRightButton = 2;

}  // namespace

frmcompromisso::frmcompromisso() : ui(std::make_unique<Ui::frmcompromisso>()), dialogo(this) {
  ui->setupUi(this);
  forms::setFixedBorder(this, true);
  ui->cmdfiltrar->setFont(appearance::formFont(true));
  ui->cmdtudo->setFont(appearance::formFont(true));
  ui->mnupopup->setFont(appearance::agendaMenuFont());

  setAppointmentToolTips(*ui->tbrbarra);

  connect(ui->tbrbarra, &controls::Toolbar::buttonClicked, this,
          &frmcompromisso::tbrbarra_ButtonClick);
  connect(ui->mnuadicionar, &QAction::triggered, this, &frmcompromisso::adicionar);
  connect(ui->mnueditar, &QAction::triggered, this, &frmcompromisso::editar);
  connect(ui->mnuremover, &QAction::triggered, this, &frmcompromisso::remover);
  connect(ui->mnuimprimir, &QAction::triggered, this, &frmcompromisso::Imprimir);
  connect(ui->mnuhtml, &QAction::triggered, this, &frmcompromisso::HTML);
  connect(ui->mnutxt, &QAction::triggered, this, &frmcompromisso::TXT);
  connect(ui->cmdfiltrar, &QPushButton::clicked, this, &frmcompromisso::Carregarfiltro);
  connect(ui->cmdtudo, &QPushButton::clicked, this, &frmcompromisso::Carregartudo);
  connect(ui->lstcompromisso, &controls::ListView::doubleClicked, this, &frmcompromisso::editar);
  // The popup menu opens as the right button goes down, as the program's lists have it.
  connect(ui->lstcompromisso, &controls::ListView::mousePressed, this,
          [this](int button, int, int, int) {
            // The handler ignores the reported position and opens the menu at the mouse pointer,
            // which is already in screen coordinates as popup() needs.
            if (button == kRightButton) ui->mnupopup->popup(QCursor::pos());
          });
  forms::centerOnScreen(this);
}

frmcompromisso::~frmcompromisso() = default;

void frmcompromisso::formLoad() {
  // A picture that cannot be loaded must not stop the window from opening; background_ then stays
  // as it was, and paintEvent draws nothing while it is null.
  skipOnError("set the agenda's background picture", [this] {
    background_ = appearance::backgroundPicture(QStringLiteral("fundo.gif"),
                                                QStringLiteral(":/pictures/fundo.gif"));
  });
  // The exporter lives from load to unload and reports to this form's progress bar. save() passes
  // it on as a plain pointer, so it must exist before the first save.
  exportador = std::make_unique<c_relatorios>(ui->barraprogresso);
}

void frmcompromisso::formUnload() { exportador.reset(); }

void frmcompromisso::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

void frmcompromisso::tbrbarra_ButtonClick(const QString& key) {
  // These keys are the ones setAppointmentToolTips looks up, so a renamed toolbar key must change
  // in both places.
  if (key == QLatin1String("novo"))
    adicionar();
  else if (key == QLatin1String("editar"))
    editar();
  else if (key == QLatin1String("remover"))
    remover();
  else if (key == QLatin1String("imprimir"))
    Imprimir();
  else if (key == QLatin1String("html"))
    HTML();
  else if (key == QLatin1String("txt"))
    TXT();
  else if (key == QLatin1String("fechar"))
    forms::unload(this);
}

// Runs one query and shows its result. It is a template so that each caller can pass its own
// lambda; its definition can stay here because the callers are in this file too.
template <class Query>
void frmcompromisso::fill(Query query) {
  // The list and rows_ are emptied together before anything can fail, so a failed load cannot
  // leave old rows on show or let selected() return one of them.
  ui->lstcompromisso->clear();
  rows_.clear();
  database::reopen();
  try {
    rows_ = query();
  } catch (const std::exception& error) {
    showListFailure(error);
    return;
  }
  // Every row counts its days from the same today, read once per fill.
  PreencherCompromissos(rows_, *ui->lstcompromisso, Clock::today());
}

void frmcompromisso::Carregartudo() {
  fill([] { return appointments::all(); });
  ui->lbltopo->setText(kAllShown);
}

void frmcompromisso::Carregarfiltro() {
  // A date typed only in part, or one that does not exist, is no date either.
  const QDate first = ui->cbodata1->date();
  const QDate last = ui->cbodata2->date();
  // Both ends are required. The check comes before fill(), so a refused filter leaves the current
  // list and caption in place.
  if (!first.isValid() || !last.isValid()) {
    msgbox::MsgBox(QStringLiteral("As datas devem ser preenchidas!"), msgbox::vbExclamation,
                   QStringLiteral("Erro"));
    return;
  }
  // The dates are compared as text, which works because year, month and day stand in that order
  // with fixed widths. A first date later than the last matches no row.
  fill([&] { return appointments::between(format::storedDate(first), format::storedDate(last)); });
  // daysTo gives the distance between the dates, not the number of days covered: from the 1st to
  // the 31st of a month it says 30, although both ends are included.
  ui->lbltopo->setText(QStringLiteral("Filtrando dados entre as datas de ") +
                       format::shownDate(first) + QStringLiteral(" e ") + format::shownDate(last) +
                       QStringLiteral(" - ") + QString::number(first.daysTo(last)) +
                       QStringLiteral(" dias"));
}

std::optional<appointments::Appointment> frmcompromisso::selected() const {
  const controls::ListItem item = ui->lstcompromisso->selectedItem();
  // List rows count from 1 and rows_ from 0, so index 3 reads rows_.at(2). No selection, or an
  // index beyond rows_, gives nothing, and the callers then do nothing.
  if (!item || item.index() > rows_.size()) return std::nullopt;
  // Returned as a copy, so it stays usable when a later reload clears rows_.
  return rows_.at(item.index() - 1);
}

void frmcompromisso::reloadStale() {
  // The message comes first, while the list still shows the row the user chose; the reload then
  // replaces it.
  showStaleRow(windowTitle());
  Carregartudo();
}

void frmcompromisso::editar() {
  const std::optional<appointments::Appointment> listed = selected();
  if (!listed) return;
  // The form opens only on an appointment still stored as listed: a confirm must never rewrite
  // another one.
  std::optional<appointments::Appointment> appointment;
  try {
    // Besides checking the row, find() reads the description and adds it to the stored values. The
    // edit save compares that column too, so the list's own copy would not be enough for it.
    appointment = appointments::find(*listed);
  } catch (const std::exception& error) {
    showListFailure(error);
    return;
  }
  // An empty result is not an engine failure: the row is gone or holds other values, so the list
  // itself is out of date.
  if (!appointment) {
    reloadStale();
    return;
  }
  forms::shared<frmcadcompromisso>().showForEdit(*appointment);
}

void frmcompromisso::remover() {
  const std::optional<appointments::Appointment> listed = selected();
  if (!listed) return;
  if (msgbox::MsgBox(
          QStringLiteral("Tem certeza que deseja remover o item selecionado do banco de dados?"),
          msgbox::vbQuestion | msgbox::vbYesNo, QStringLiteral("Remover")) != msgbox::vbYes)
    return;
  // Any other failure is shown, and still lists every appointment again; a reason that keeps
  // the list from loading too is said once.
  ListFailureReport report;
  try {
    // The delete matches the row's id and its listed values, so a row changed since the list was
    // loaded is kept and reported as stale.
    appointments::remove(*listed);
  } catch (const std::exception& error) {
    if (isStaleRow(error)) {
      // reloadStale() already lists everything again, so returning here avoids a second load.
      reloadStale();
      return;
    }
    showListFailure(error);
  }
  Carregartudo();
}

void frmcompromisso::adicionar() { forms::shared<frmcadcompromisso>().showForAdd(); }

void frmcompromisso::TXT() { save(reportsave::SaveFormat::Text); }

void frmcompromisso::HTML() { save(reportsave::SaveFormat::Html); }

void frmcompromisso::save(reportsave::SaveFormat format) {
  // The caption and rows come from the controls, so a filtered agenda is saved filtered, with the
  // caption that names its dates.
  reportsave::saveList(format, reportsave::agendaValues(ui->lbltopo->text(), ui->lstcompromisso),
                       this, dialogo, ui->barraprogresso, exportador.get());
}

void frmcompromisso::Imprimir() {
  appointmentprint::printAppointments(*ui->lstcompromisso, ui->lbltopo->text());
}

// Uses the shared window, so a second call brings up the same agenda. Loading everything each time
// also replaces a filter that was still on show.
void openAgenda() {
  frmcompromisso& agenda = forms::shared<frmcompromisso>();
  forms::showModeless(&agenda);
  agenda.Carregartudo();
}
