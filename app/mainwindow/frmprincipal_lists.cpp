// The main window's cash-book lists: filling the entries and accounts lists, the account box,
// the stored filters and the row colours.
#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "app/cashbook/cashbookdata.h"
#include "app/cashbook/entrylist.h"
#include "app/cashbook/modgeral.h"
#include "app/core/config.h"
#include "app/core/database.h"
#include "app/core/listfailures.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "platform/steps.h"
#include "ui_frmprincipal.h"

namespace {

// Keeps typing out of a filter box: its text changes only by choosing an item, with the mouse or
// the arrow keys. Every key that types a character is dropped (Backspace and Enter too, and the
// clipboard and undo shortcuts); Delete, the arrows, Home, End, the page keys, F4 and Alt+Down
// still work, and so does pasting through the box's context menu. The mouse wheel does not
// change the box.
class TypingBlocker : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel) return true;
    if (event->type() == QEvent::KeyPress && typesACharacter(static_cast<QKeyEvent*>(event)))
      return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool typesACharacter(const QKeyEvent* key) {
    switch (key->key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return true;
      case Qt::Key_Delete:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Escape:
        return false;
      default:
        break;
    }
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::SelectAll})
      if (key->matches(editing)) return true;
    // Control characters come with Ctrl and a letter.
    return !key->text().isEmpty();
  }
};

// A box's text too long for it shows from its start.
void showTextStart(QComboBox* box) {
  if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
}

// Makes the period and account boxes reload the entries list and store both filters whenever
// the user chooses an item, and keeps typing out of them. Done once per window.
void connectFilterBoxes(frmprincipal& window, QComboBox* period, QComboBox* account) {
  static const char* const kConnected = "filterBoxConnected";
  for (QComboBox* box : {period, account}) {
    if (box->property(kConnected).toBool()) continue;
    box->setProperty(kConnected, true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* blocker = new TypingBlocker(box);
    box->installEventFilter(blocker);
    if (QLineEdit* edit = box->lineEdit()) {
      box->setCompleter(nullptr);
      edit->installEventFilter(blocker);
    }
    // `activated` comes from the user's choice only: texts set by the program start no load.
    QObject::connect(box, &QComboBox::activated, &window, [&window, box] {
      showTextStart(box);
      modgeral::carregarpagar();
      window.salvartudopagar();
    });
  }
}

// Gives every row of `list` its colour by the sign of its balance (`isNegative`): the colour
// setting CorFundo1 at zero and above, CorFundo2 below zero, read afresh for each painting. A
// setting that does not read as a colour leaves its rows on the list's own background. The last
// row ends up as the only selected row.
template <class IsNegative>
void paintRows(controls::ListView& list, IsNegative isNegative) {
  const QColor zeroOrAbove = modgeral::settingColour(config::CorFundo1);
  const QColor belowZero = modgeral::settingColour(config::CorFundo2);
  const int count = list.count();
  {
    controls::ListUpdate batch(list);
    for (int i = 1; i <= count; ++i) {
      controls::ListItem row = list.item(i);
      row.setBackground(isNegative(row) ? belowZero : zeroOrAbove);
    }
  }
  if (count > 0) list.setSelectedItem(count);
}

// Columns after the first (ListItem::subItem): the accounts list's current balance and notes.
constexpr int kCurrentBalance = 1;
constexpr int kNotes = 2;

}  // namespace

// Restores the stored filters and fills both lists. Every step runs even when the one before it
// failed. Setting the boxes' texts starts no load and stores nothing.
void frmprincipal::CarregarDados() {
  connectFilterBoxes(*this, ui->cbofiltrop, ui->cbobanco);
  skipOnError("restore the period filter", [this] {
    ui->cbofiltrop->setEditText(config::read(config::FiltroP));
    showTextStart(ui->cbofiltrop);
  });
  skipOnError("restore the account filter", [this] {
    ui->cbobanco->setEditText(config::read(config::BancoP));
    showTextStart(ui->cbobanco);
  });
  skipOnError("load the entries list", modgeral::carregarpagar);
  forms::processPendingEvents();
  skipOnError("load the accounts list", modgeral::carregarcaixabanco);
  forms::processPendingEvents();
  skipOnError("apply the display settings", [this] { CarregarConfigSoft(); });
}

// Stores the two filter texts as they stand, the period first.
void frmprincipal::salvartudopagar() {
  skipOnError("store the period filter",
              [this] { config::save(config::FiltroP, ui->cbofiltrop->currentText()); });
  skipOnError("store the account filter",
              [this] { config::save(config::BancoP, ui->cbobanco->currentText()); });
}

// Reopens the data file and refills the account box: every account in table order, then
// "Todos", which becomes its text. The entries list is not reloaded and nothing is stored. When
// the accounts cannot be read, the box keeps what it had and the failure is shown (after
// conectarbd's own message when the data file did not open).
void frmprincipal::CarregarBancos() {
  try {
    database::reopen();
    QStringList names = cashbookdata::accountNames();
    names << QStringLiteral("Todos");
    ui->cbobanco->clear();
    ui->cbobanco->addItems(names);
    ui->cbobanco->setCurrentIndex(ui->cbobanco->count() - 1);
  } catch (const std::exception& error) {
    showListFailure(error);
  }
}

// The entries list's rows know the sign of their running balances: they are given the two
// colours, read afresh, and the last row is selected.
void frmprincipal::carregarcorpagar() {
  if (!entries_ || ui->lstpagar->count() == 0) return;
  entries_->setColours(modgeral::settingColour(config::CorFundo1),
                       modgeral::settingColour(config::CorFundo2));
  ui->lstpagar->setSelectedItem(ui->lstpagar->count());
  ui->lstpagar->refresh();
}

void frmprincipal::carregarcorbanco() {
  paintRows(*ui->lstcaixabanco, [](const controls::ListItem& row) {
    return modgeral::storedAmount(row.subItem(kCurrentBalance)).isNegative();
  });
}

// ---- The lists as the cash-book routines see them ----

QString frmprincipal::periodFilterText() const { return ui->cbofiltrop->currentText(); }

QString frmprincipal::accountFilterText() const { return ui->cbobanco->currentText(); }

void frmprincipal::clearEntries() {
  ui->lstpagar->clear();
  entries_.reset();
}

void frmprincipal::showEntries(std::shared_ptr<modgeral::EntryList> rows,
                               const QString& totalsLine) {
  if (rows && rows->rowCount() > 0) {
    entries_ = rows;
    ui->lstpagar->setRows(std::shared_ptr<const controls::RowSource>(std::move(rows)));
    skipOnError("paint the entries list", [this] { carregarcorpagar(); });
    ui->lstpagar->refresh();
  }
  ui->lblpagarest->setText(totalsLine);
}

void frmprincipal::clearAccounts() {
  ui->lstcaixabanco->clear();
  accounts_.reset();
}

void frmprincipal::showAccounts(std::vector<controls::ListRow> rows,
                                std::shared_ptr<const cashbookdata::ListedAccounts> listed) {
  accounts_ = std::move(listed);
  ui->lstcaixabanco->setRows(std::move(rows));
  carregarcorbanco();
}

int frmprincipal::entryCount() const { return ui->lstpagar->count(); }

std::optional<QString> frmprincipal::selectedEntryKey() const {
  if (ui->lstpagar->count() == 0) return std::nullopt;
  const controls::ListItem selected = ui->lstpagar->selectedItem();
  if (!selected) return std::nullopt;
  return selected.text();
}

modgeral::ListsWindow::SelectedEntries frmprincipal::selectedEntries() const {
  SelectedEntries selected;
  if (!entries_ || ui->lstpagar->count() == 0) return selected;
  selected.list = entries_;
  for (int row : ui->lstpagar->selectedRows()) selected.rows.push_back(row - 1);
  std::sort(selected.rows.begin(), selected.rows.end());
  return selected;
}

std::optional<modgeral::ListsWindow::AccountRow> frmprincipal::selectedAccount() const {
  if (ui->lstcaixabanco->count() == 0) return std::nullopt;
  const controls::ListItem selected = ui->lstcaixabanco->selectedItem();
  if (!selected) return std::nullopt;
  return AccountRow{selected.text(), selected.subItem(kCurrentBalance), selected.subItem(kNotes),
                    accounts_};
}
