// The main window's cash-book lists: filling the entries and accounts lists, the account box,
// the stored filters and the row colours.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/controls/listview.h"
#include "platform/forms.h"
#include "platform/steps.h"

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
void connectFilterBoxes(frmprincipal& window) {
  static const char* const kConnected = "filterBoxConnected";
  for (QComboBox* box : {window.cbofiltrop, window.cbobanco}) {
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

// Columns after the first (ListItem::subItem): the entries list's SALDO, the accounts list's
// current balance.
constexpr int kRunningBalance = 5;
constexpr int kCurrentBalance = 1;

}  // namespace

// Restores the stored filters and fills both lists. Every step runs even when the one before it
// failed. Setting the boxes' texts starts no load and stores nothing.
void frmprincipal::CarregarDados() {
  connectFilterBoxes(*this);
  skipOnError([this] {
    cbofiltrop->setEditText(config::read(config::FiltroP));
    showTextStart(cbofiltrop);
  });
  skipOnError([this] {
    cbobanco->setEditText(config::read(config::BancoP));
    showTextStart(cbobanco);
  });
  skipOnError(modgeral::carregarpagar);
  forms::processPendingEvents();
  skipOnError(modgeral::carregarcaixabanco);
  forms::processPendingEvents();
  skipOnError([this] { CarregarConfigSoft(); });
}

// Stores the two filter texts as they stand, the period first.
void frmprincipal::salvartudopagar() {
  skipOnError([this] { config::save(config::FiltroP, cbofiltrop->currentText()); });
  skipOnError([this] { config::save(config::BancoP, cbobanco->currentText()); });
}

// Reopens the data file and refills the account box: every account in table order, then
// "Todos", which becomes its text. The entries list is not reloaded and nothing is stored. When
// the data file cannot be read (conectarbd has already said why), the box keeps what it had.
void frmprincipal::CarregarBancos() {
  try {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
    if (!conexao) return;
    const ado::Recordset accounts =
        conexao->query(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"));
    QStringList names;
    for (int i = 0; i < accounts.recordCount(); ++i)
      names << accounts.textAt(i, QStringLiteral("banco"));
    names << QStringLiteral("Todos");
    cbobanco->clear();
    cbobanco->addItems(names);
    cbobanco->setCurrentIndex(cbobanco->count() - 1);
  } catch (const ado::Error&) {
  }
}

void frmprincipal::carregarcorpagar() {
  paintRows(*lstpagar, [](const controls::ListItem& row) {
    return modgeral::runningBalanceIsNegative(row.subItem(kRunningBalance));
  });
}

void frmprincipal::carregarcorbanco() {
  paintRows(*lstcaixabanco, [](const controls::ListItem& row) {
    return modgeral::storedAmount(row.subItem(kCurrentBalance)).isNegative();
  });
}
