#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <random>

#include "app/cashbook/modgeral.h"
#include "app/core/config.h"
#include "app/core/controlregistration.h"
#include "app/core/frmcarregando.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "tests/support/cashbookfixture.h"
#include "tests/support/mainwindowview.h"

namespace {

const QString kEntriesTitle = "Carregando tesmarin";
const QString kEntriesText =
    "Por favor aguarde enquanto o software carrega os dados, este processo pode demorar "
    "dependendo do tamanho do banco de dados.";
const QString kAccountsTitle = "Carregando caixas e banco ...\nAtualizando saldo bancario ...";
const QString kAccountsText =
    "Aguarde enquanto o software carrega os bancos e caixas cadastros e atualiza o saldo "
    "disponível em cada banco, este processo pode demorar dependendo do tamanho do banco de "
    "dados.";
const QString kNoRows =
    "0 cadastros  -  DÉBITO: R$ 00,00  -  CRÉDITO: R$ 00,00  -  SALDO: R$ 00,00";

const QColor kWhite(255, 255, 255);
const QColor kLightRed(255, 192, 192);

// Every progress window shown while it is alive: its texts when it appeared, its bar when it
// went.
class ProgressWatcher : public QObject {
 public:
  struct Shown {
    QString title, text;
    double value = -1, max = -1;
  };
  ProgressWatcher() { qApp->installEventFilter(this); }
  ~ProgressWatcher() override { qApp->removeEventFilter(this); }
  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* window = qobject_cast<frmcarregando*>(watched)) {
      if (event->type() == QEvent::Show)
        shown.push_back({control<QLabel>(*window, "lbltitulo")->text(),
                         control<QLabel>(*window, "lbltexto")->text()});
      if (event->type() == QEvent::Hide && !shown.empty()) {
        const auto* bar = control<controls::ProgressBar>(*window, "progressobarra");
        shown.back().value = bar->value();
        shown.back().max = bar->max();
      }
    }
    return false;
  }
};

// The cash-book fixture on a later day of the same month (2024/05/17), so that "this week"
// and "this month" hold different entries.
class ListsTest : public CashBookTest {
 protected:
  void SetUp() override {
    CashBookTest::SetUp();
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 17), QTime(9, 30)));
  }

  MainWindowView window() { return MainWindowView(forms::shared<frmprincipal>()); }

  // The user chooses the item `text` of a filter box.
  static void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // The rows of a list, each its cells from column `first` (from 0) joined by "|".
  static QStringList rows(const controls::ListView* list, int first = 0) {
    QStringList result;
    for (int i = 1; i <= list->count(); ++i) {
      const controls::ListItem item = list->item(i);
      QStringList cells{item.text()};
      for (int k = 1; k < list->columnCount(); ++k) cells << item.subItem(k);
      result << cells.mid(first).join('|');
    }
    return result;
  }
  static QStringList descriptions(const controls::ListView* list) {
    QStringList result;
    for (int i = 1; i <= list->count(); ++i) result << list->item(i).subItem(2);
    return result;
  }
  static std::vector<QColor> colours(const controls::ListView* list) {
    std::vector<QColor> result;
    for (int i = 1; i <= list->count(); ++i) result.push_back(list->item(i).background());
    return result;
  }
};

TEST_F(ListsTest, EntriesShowRunningBalanceCellsAndTheTotalsLine) {
  addAccount("Caixa", "0,00");
  addEntry("Caixa", "2024/05/02", "aluguel", "100,00", "0,00");
  addEntry("Caixa", "2024/05/03", "venda", "", "30,00");
  const MainWindowView w = window();
  EXPECT_EQ(rows(w.lstpagar, 1), QStringList({"02/05/2024|aluguel|100,00|0,00|-100,00 D",
                                              "03/05/2024|venda||30,00|-70,00 D"}));
  EXPECT_EQ(w.lblpagarest->text(),
            "2 cadastros  -  DÉBITO: R$ 100,00 - CRÉDITO: R$ 30,00  -  SALDO: -R$ 70,00");
  // The hidden first column holds each entry's key.
  EXPECT_EQ(w.lstpagar->item(1).text(),
            data.rows("SELECT min(\"código\") AS k FROM pagar").text("k"));

  addEntry("Caixa", "2024/05/04", "acerto", "abc", "70,00");
  addEntry("Outra", "data ruim", "sem data", "1.000,5", "");
  modgeral::carregarpagar();
  EXPECT_EQ(rows(w.lstpagar, 1).mid(2), QStringList({"04/05/2024|acerto|abc|70,00|0,00 C",
                                                     "data ruim|sem data|1.000,50||-1.000,50 D"}));
  EXPECT_EQ(w.lblpagarest->text(),
            "4 cadastros  -  DÉBITO: R$ 1.100,50 - CRÉDITO: R$ 100,00  -  SALDO: -R$ 1.000,50");
}

TEST_F(ListsTest, TotalsAddTheShownCentsWhileTheBalanceAddsFullAmounts) {
  // Each case: the debits of one day, the last SALDO cell and the totals line.
  struct Case {
    QStringList debits;
    QString lastBalance, totals;
  };
  const Case cases[] = {
      {{"0,00", "0,00"},
       "0,00 C",
       "2 cadastros  -  DÉBITO: R$ 0,00 - CRÉDITO: R$ 0,00  -  SALDO: R$ 0,00"},
      {{"0,005", "0,005"},
       "-0,01 D",
       "2 cadastros  -  DÉBITO: R$ 0,02 - CRÉDITO: R$ 0,00  -  SALDO: -R$ 0,02"},
      {{"0,004"},
       "0,00 D",
       "1 cadastros  -  DÉBITO: R$ 0,00 - CRÉDITO: R$ 0,00  -  SALDO: R$ 0,00"},
      // A step that would leave the range of the currency type is skipped; the row stays.
      {{"900.000.000.000.000,00", "900.000.000.000.000,00"},
       "-900.000.000.000.000,00 D",
       "2 cadastros  -  DÉBITO: R$ 900.000.000.000.000,00 - CRÉDITO: R$ 0,00  -  SALDO: "
       "-R$ 900.000.000.000.000,00"},
  };
  for (const Case& c : cases) {
    data.exec("DELETE FROM pagar");
    for (const QString& debit : c.debits) addEntry("Caixa", "2024/05/01", "x", debit, "0,00");
    modgeral::carregarpagar();
    const controls::ListView* list = window().lstpagar;
    EXPECT_EQ(list->item(list->count()).subItem(5), c.lastBalance);
    EXPECT_EQ(window().lblpagarest->text(), c.totals);
  }
}

TEST_F(ListsTest, AnEmptySelectionShowsTheNoRowsLineAndNoProgressWindow) {
  ProgressWatcher progress;
  const MainWindowView w = window();
  EXPECT_EQ(w.lstpagar->count(), 0);
  EXPECT_EQ(w.lblpagarest->text(), kNoRows);
  EXPECT_EQ(w.lstcaixabanco->count(), 0);
  EXPECT_EQ(w.cbobanco->count(), 1);
  EXPECT_EQ(w.cbobanco->currentText(), "Todos");

  addAccount("Caixa", "0,00");
  addEntry("Caixa", "2023/01/01", "antigo", "1,00", "0,00");
  choose(w.cbofiltrop, "Apenas deste ano");
  EXPECT_EQ(w.lstpagar->count(), 0);
  EXPECT_EQ(w.lblpagarest->text(), kNoRows);
  EXPECT_TRUE(progress.shown.empty());
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
}

TEST_F(ListsTest, LongLoadsShowTheProgressWindowAndUnloadIt) {
  addAccount("Caixa", "0,00");
  addAccount("Banco", "0,00");
  data.exec("BEGIN");
  for (int i = 1; i <= 250; ++i)
    addEntry("Caixa", QString("2024/05/%1").arg(i % 28 + 1, 2, 10, QChar('0')), "x", "1,00", "");
  data.exec("COMMIT");
  ProgressWatcher progress;
  window();
  ASSERT_EQ(progress.shown.size(), 2u);
  EXPECT_EQ(progress.shown[0].title, kEntriesTitle);
  EXPECT_EQ(progress.shown[0].text, kEntriesText);
  EXPECT_EQ(progress.shown[0].value, 250);
  EXPECT_EQ(progress.shown[0].max, 250);
  EXPECT_EQ(progress.shown[1].title, kAccountsTitle);
  EXPECT_EQ(progress.shown[1].text, kAccountsText);
  EXPECT_EQ(progress.shown[1].value, 2);
  EXPECT_EQ(progress.shown[1].max, 2);
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);
}

TEST_F(ListsTest, AccountsShowCurrentAndOpeningBalancesInTableOrder) {
  addAccount("Caixa", "100,00", "Ag 1234 ");
  addAccount("Devedor", "0,00");
  addAccount("Poupança", "abc", "notas ");
  addAccount("Vazio", "");
  addAccount("CAIXA", "1.000,00");  // a second account whose entries are those of "Caixa"
  addEntry("Caixa", "2001/01/01", "antes", "0,00", "50,00");
  addEntry("caixa", "2031/12/31", "depois", "80,00", "0,00");
  addEntry("Devedor", "2024/05/17", "conta", "5,00", "");
  addEntry("POUPANÇA", "2024/05/17", "juros", "", "0,10");
  addEntry("Poupanca", "2024/05/17", "outra conta", "", "1,00");
  addEntry("Sumida", "2024/05/17", "conta removida", "", "9,00");
  const MainWindowView w = window();
  EXPECT_EQ(rows(w.lstcaixabanco), QStringList({
                                       "Caixa|R$ 70,00|Ag 1234 |R$ 100,00",
                                       "Devedor|R$ -5,00| |R$ 0,00",
                                       "Poupança|R$ 0,10|notas |R$ abc",
                                       "Vazio|R$ 0,00| |R$ ",
                                       "CAIXA|R$ 970,00| |R$ 1.000,00",
                                   }));
  QStringList items;
  for (int i = 0; i < w.cbobanco->count(); ++i) items << w.cbobanco->itemText(i);
  EXPECT_EQ(items, QStringList({"Caixa", "Devedor", "Poupança", "Vazio", "CAIXA", "Todos"}));
  EXPECT_EQ(w.cbobanco->currentText(), "Todos");
  // The entry of the account that no longer exists is still listed under "Todos".
  EXPECT_TRUE(descriptions(w.lstpagar).contains("conta removida"));
}

TEST_F(ListsTest, RowsTakeTheColourOfTheirBalanceSignAndTheLastIsSelected) {
  addAccount("Zero", "0,00");
  addAccount("Negativa", "-5,00");
  addAccount("Positiva", "1,00");
  addEntry("Outra", "2024/05/01", "a", "0,00", "10,00");
  addEntry("Outra", "2024/05/02", "b", "10,00", "0,00");
  addEntry("Outra", "2024/05/03", "c", "0,01", "0,00");
  addEntry("Outra", "2024/05/04", "d", "0,00", "5,00");
  const MainWindowView w = window();
  EXPECT_EQ(colours(w.lstpagar), std::vector<QColor>({kWhite, kWhite, kLightRed, kWhite}));
  EXPECT_EQ(colours(w.lstcaixabanco), std::vector<QColor>({kWhite, kLightRed, kWhite}));
  EXPECT_EQ(w.lstpagar->selectedRows(), QList<int>({4}));
  EXPECT_EQ(w.lstcaixabanco->selectedRows(), QList<int>({3}));

  // Settings changed since the last load show at the next load of each list, in decimal or
  // "&H" form; a setting that is no number leaves its rows on the list's own background.
  config::save(config::CorFundo1, "&HFF0000");
  config::save(config::CorFundo2, "65280");
  EXPECT_EQ(colours(w.lstpagar)[0], kWhite);
  modgeral::carregarpagar();
  const QColor blue(0, 0, 255), green(0, 255, 0);
  EXPECT_EQ(colours(w.lstpagar), std::vector<QColor>({blue, blue, green, blue}));
  EXPECT_EQ(w.lstpagar->selectedRows(), QList<int>({4}));

  config::save(config::CorFundo2, "vermelho");
  modgeral::carregarcaixabanco();
  EXPECT_EQ(colours(w.lstcaixabanco), std::vector<QColor>({blue, QColor(), blue}));
  EXPECT_EQ(w.lstcaixabanco->selectedRows(), QList<int>({3}));
}

TEST_F(ListsTest, ChoosingAFilterReloadsTheListAndRemembersBothBoxes) {
  addAccount("Caixa", "0,00");
  addAccount("Banco", "0,00");
  addAccount("todos", "0,00");
  addEntry("Caixa", "2024/05/17", "hoje", "1,00", "");
  addEntry("CAIXA", "2024/05/10", "semana", "1,00", "");
  addEntry("Banco", "2024/05/09", "antes da semana", "1,00", "");
  addEntry("caixa", "2024/04/30", "abril", "1,00", "");
  addEntry("Caixa", "2023/05/17", "ano passado", "1,00", "");
  addEntry("todos", "2024/05/01", "conta todos", "1,00", "");
  const MainWindowView w = window();
  EXPECT_EQ(w.cbofiltrop->currentText(), "Todos os dados");
  EXPECT_EQ(w.lstpagar->count(), 6);

  struct Step {
    QComboBox* box;
    QString item;
    QStringList listed;
  };
  const Step steps[] = {
      {w.cbobanco, "Caixa", {"ano passado", "abril", "semana", "hoje"}},
      {w.cbofiltrop, "Ultimos 7 dias", {"semana", "hoje"}},
      {w.cbofiltrop, "Apenas do dia", {"hoje"}},
      {w.cbobanco, "Banco", {}},
      {w.cbofiltrop, "Ultimos 15 dias", {"antes da semana"}},
      {w.cbobanco, "todos", {"antes da semana", "semana", "hoje"}},
      {w.cbofiltrop, "Apenas deste mês", {"conta todos", "antes da semana", "semana", "hoje"}},
      {w.cbobanco, "Caixa", {"semana", "hoje"}},
  };
  for (const Step& step : steps) {
    choose(step.box, step.item);
    EXPECT_EQ(descriptions(w.lstpagar), step.listed) << step.item.toStdString();
    EXPECT_EQ(config::read(config::FiltroP), w.cbofiltrop->currentText());
    EXPECT_EQ(config::read(config::BancoP), w.cbobanco->currentText());
  }

  // Refilling the account box shows "Todos" without reloading the list or storing anything.
  w.window.CarregarBancos();
  EXPECT_EQ(w.cbobanco->currentText(), "Todos");
  EXPECT_EQ(descriptions(w.lstpagar), QStringList({"semana", "hoje"}));
  EXPECT_EQ(config::read(config::BancoP), "Caixa");

  // At the next start both boxes show the stored texts and the list is loaded with them.
  closeAllWindows();
  const MainWindowView again = window();
  EXPECT_EQ(again.cbofiltrop->currentText(), "Apenas deste mês");
  EXPECT_EQ(again.cbobanco->currentText(), "Caixa");
  EXPECT_EQ(descriptions(again.lstpagar), QStringList({"semana", "hoje"}));
}

TEST_F(ListsTest, APeriodTextOfNoItemRepeatsTheLastSelection) {
  addAccount("Caixa", "0,00");
  addAccount("Banco", "0,00");
  addEntry("Caixa", "2024/05/17", "caixa maio", "1,00", "");
  addEntry("Banco", "2024/05/17", "banco maio", "1,00", "");
  addEntry("Caixa", "2024/04/17", "caixa abril", "1,00", "");
  // A stored period of no item, before any selection was made in this run: nothing is listed.
  config::save(config::FiltroP, "Semana passada");
  modgeral::forgetEntrySelection();
  const MainWindowView w = window();
  EXPECT_EQ(w.lstpagar->count(), 0);
  EXPECT_EQ(w.lblpagarest->text(), kNoRows);

  choose(w.cbofiltrop, "Apenas deste mês");
  choose(w.cbobanco, "Caixa");
  EXPECT_EQ(descriptions(w.lstpagar), QStringList({"caixa maio"}));
  // Deleting the box's text changes it without a load; the next load repeats the recorded
  // selection, its account included, whatever the account box says.
  w.cbofiltrop->setEditText("");
  choose(w.cbobanco, "Todos");
  EXPECT_EQ(descriptions(w.lstpagar), QStringList({"caixa maio"}));
  EXPECT_EQ(config::read(config::FiltroP), "");
  // Even on another day: the recorded selection keeps its dates.
  Clock::setFixedNow(QDateTime(QDate(2024, 4, 20), QTime(8, 0)));
  modgeral::carregarpagar();
  EXPECT_EQ(descriptions(w.lstpagar), QStringList({"caixa maio"}));
}

TEST_F(ListsTest, TheFilterBoxesDropTypedCharacters) {
  addEntry("Caixa", "2024/05/17", "x", "1,00", "");
  const MainWindowView w = window();
  w.window.show();
  for (QComboBox* box : {w.cbofiltrop, w.cbobanco}) {
    const QString before = box->currentText();
    box->setFocus();
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), before);
    // Delete still removes text, and starts no load.
    box->lineEdit()->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->currentText(), before.mid(1));
  }
  EXPECT_EQ(config::read(config::FiltroP), "Todos os dados");
  // The arrow keys choose an item, which loads with the account text as it now stands.
  EXPECT_EQ(w.lstpagar->count(), 1);
  QTest::keyClick(w.cbofiltrop, Qt::Key_Down);
  EXPECT_EQ(w.cbofiltrop->currentText(), "Apenas do dia");
  EXPECT_EQ(config::read(config::FiltroP), "Apenas do dia");
  EXPECT_EQ(config::read(config::BancoP), "odos");
  EXPECT_EQ(w.lstpagar->count(), 0);
}

// The list orders entries itself: by date, then id, as the engine's ORDER BY orders those
// columns whatever they hold (a missing date first, texts by their bytes, blobs last; ids that
// are no whole number), entries alike in both in the order they were made.
TEST_F(ListsTest, EntriesComeInTheEnginesOrderOfDateThenIdWhateverTheyHold) {
  struct Stored {
    QVariant data, id;
  };
  const Stored stored[] = {
      {"2024/05/07", 30},         {"2024/05/07", 10},          {"2024/05/07", 20},
      {"2023/12/31", 99},         {QVariant(), 5},             {"", 1},
      {"2024/5/7", 2},            {"17/05/2024", 3},           {"2024/05/07", 10},
      {QByteArray("2024/01/01"), 4}, {"Data", 6},              {"data", 7},
      {"2024/05/07", "abc"},      {"2024/05/07", 1.5},         {"2024/05/07", QVariant()},
      {"2024/05/07", QByteArray("x")}, {"2024/05/07", -1},     {"2024/05/07 ", 0},
  };
  data.exec("BEGIN");
  for (const Stored& row : stored) {
    data.exec("INSERT INTO pagar (origem, data, descricao, debito, credito) "
              "VALUES ('Caixa', ?, 'x', '1,00', '')",
              {row.data});
    data.exec("UPDATE pagar SET id = ? WHERE rowid = last_insert_rowid()", {row.id});
  }
  data.exec("COMMIT");
  QStringList engine;
  const ado::Recordset keys =
      data.rows("SELECT \"código\" AS k FROM pagar ORDER BY data, id, rowid");
  for (int i = 0; i < keys.recordCount(); ++i) engine << keys.textAt(i, "k");

  const MainWindowView w = window();
  QStringList listed;
  for (int i = 1; i <= w.lstpagar->count(); ++i) listed << w.lstpagar->item(i).text();
  EXPECT_EQ(listed, engine);
  // A missing date shows empty; a date kept as bytes comes last and shows as its text would.
  EXPECT_EQ(w.lstpagar->item(1).subItem(1), "");
  EXPECT_EQ(w.lstpagar->item(w.lstpagar->count()).subItem(1), "01/01/2024");
}

// A cash book of every kind of stored text, listed whole and for one account: each row, its
// order, running balance and colour, the totals line and every account's current balance are
// what the stored rows say, read one by one in the engine's order.
TEST_F(ListsTest, AVariedCashBookListsAsItsStoredRowsSay) {
  const QStringList names{"Caixa", "Banco Itaú", "Poupança", "Cofre"};
  const QStringList amounts{"",        "abc",    "0,00",  "1.234,56", "-5,00",   "1234,5",
                            "0,005",   " 7 ",    "R$ 3,00", "12,3456", "99.999,99", "1,2,3"};
  for (const QString& name : names) addAccount(name, amounts[name.size() % amounts.size()]);
  std::mt19937 random(20240517);
  data.exec("BEGIN");
  for (int i = 0; i < 1500; ++i) {
    QString origem = names[static_cast<int>(random() % names.size())];
    if (random() % 7 == 0) origem = origem.toUpper();
    if (random() % 23 == 0) origem = "Conta removida";
    QString date = QDate(2024, 3, 1).addDays(random() % 40).toString("yyyy/MM/dd");
    if (random() % 50 == 0) date = "sem data";
    addEntry(origem, date, QString("Movimento %1").arg(i),
          amounts[static_cast<int>(random() % amounts.size())],
          amounts[static_cast<int>(random() % amounts.size())]);
    if (random() % 9 == 0)
      data.exec("UPDATE pagar SET id = ? WHERE rowid = last_insert_rowid()",
                {static_cast<int>(random() % 2000)});
  }
  data.exec("COMMIT");

  // What the stored rows say, in the engine's order, for the entries of `account` (all when
  // empty).
  auto expectListed = [&](const MainWindowView& w, const QString& account) {
    const ado::Recordset stored = data.rows(
        "SELECT \"código\", data, descricao, debito, credito FROM pagar "
        "WHERE ? = '' OR origem = ? COLLATE CASELESS ORDER BY data, id, rowid",
        {account, account});
    QStringList expected;
    std::vector<QColor> expectedColours;
    currency::Currency running, debits, credits;
    for (int i = 0; i < stored.recordCount(); ++i) {
      const QString debit = stored.textAt(i, "debito"), credit = stored.textAt(i, "credito");
      running = running + modgeral::storedAmount(credit) - modgeral::storedAmount(debit);
      if (const auto d = currency::Currency::parseBrazilian(debit)) debits += d->roundedToCents();
      if (const auto c = currency::Currency::parseBrazilian(credit))
        credits += c->roundedToCents();
      expected << QStringList{stored.textAt(i, "código"),
                              format::showStoredDate(stored.textAt(i, "data")),
                              stored.textAt(i, "descricao"), modgeral::amountCell(debit),
                              modgeral::amountCell(credit),
                              modgeral::runningBalanceCell(running)}
                      .join('|');
      expectedColours.push_back(running.isNegative() ? kLightRed : kWhite);
    }
    ASSERT_GT(stored.recordCount(), 100);
    EXPECT_EQ(rows(w.lstpagar), expected);
    EXPECT_EQ(colours(w.lstpagar), expectedColours);
    EXPECT_EQ(w.lblpagarest->text(), modgeral::totalsLine(stored.recordCount(), debits, credits));
    EXPECT_EQ(w.lstpagar->selectedRows(), QList<int>({stored.recordCount()}));
  };
  auto expectBalances = [&](const MainWindowView& w) {
    QStringList expected;
    const ado::Recordset accounts = data.rows("SELECT banco, saldo FROM banco ORDER BY rowid");
    for (int k = 0; k < accounts.recordCount(); ++k) {
      const QString name = accounts.textAt(k, "banco");
      currency::Currency balance = modgeral::storedAmount(accounts.textAt(k, "saldo"));
      const ado::Recordset own = data.rows(
          "SELECT debito, credito FROM pagar WHERE origem = ? COLLATE CASELESS", {name});
      for (int i = 0; i < own.recordCount(); ++i)
        balance = balance + modgeral::storedAmount(own.textAt(i, "credito")) -
                  modgeral::storedAmount(own.textAt(i, "debito"));
      expected << name + "|" + modgeral::balanceCell(balance.roundedToCents());
    }
    QStringList shown;
    for (const QString& row : rows(w.lstcaixabanco)) shown << row.section('|', 0, 1);
    EXPECT_EQ(shown, expected);
  };

  const MainWindowView w = window();
  expectListed(w, "");
  expectBalances(w);
  choose(w.cbobanco, "Poupança");
  expectListed(w, "Poupança");
  modgeral::carregarcaixabanco();
  expectBalances(w);
}

// The accounts list takes the totals the entries list added up only while nothing has been
// written since, by this program or any other.
TEST_F(ListsTest, TheAccountsListCountsEveryWriteMadeAfterTheEntriesWereRead) {
  addAccount("Caixa", "0,00");
  addAccount("Banco", "0,00");
  addEntry("Caixa", "2024/05/01", "a", "", "10,00");
  const MainWindowView w = window();
  auto balances = [&] {
    QStringList shown;
    for (const QString& row : rows(w.lstcaixabanco)) shown << row.section('|', 1, 1);
    return shown;
  };
  EXPECT_EQ(balances(), QStringList({"R$ 10,00", "R$ 0,00"}));

  modgeral::carregarpagar();
  {
    ado::Connection other;
    other.open(data.path(), config::databasePassword());
    other.execute("INSERT INTO pagar (origem, data, debito, credito) VALUES ('Caixa', "
                  "'2024/05/02', '', '5,00')");
  }
  modgeral::carregarcaixabanco();
  EXPECT_EQ(balances(), QStringList({"R$ 15,00", "R$ 0,00"}));
  EXPECT_EQ(w.lstpagar->count(), 1);  // not reloaded

  modgeral::carregarpagar();
  addEntry("Banco", "2024/05/03", "b", "2,00", "");
  modgeral::carregarcaixabanco();
  EXPECT_EQ(balances(), QStringList({"R$ 15,00", "R$ -2,00"}));
}

}  // namespace
