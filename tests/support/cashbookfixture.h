#pragma once

#include <QApplication>
#include <QDateTime>

#include "app/core/controlregistration.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "tests/support/windowtest.h"

// A data file with accounts and entries, and the main window that lists them, on a fixed day
// (2024/05/07).
class CashBookTest : public WindowTest {
 protected:
  void SetUp() override {
    ensureControlsRegistered();
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 7), QTime(10, 0)));
  }
  void TearDown() override {
    WindowTest::TearDown();
    Clock::setFixedNow(QDateTime());
  }

  void addAccount(const QString& name, const QString& saldo, const QString& notes = " ") {
    data.exec("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)",
              {name, saldo, notes});
  }
  // Returns the entry's key.
  qint64 addEntry(const QString& origem, const QString& day, const QString& description,
                  const QString& debit, const QString& credit) {
    data.exec(
        "INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES (?, ?, ?, ?, ?)",
        {origem, day, description, debit, credit});
    return data.rows("SELECT max(\"código\") AS k FROM pagar").value("k").toLongLong();
  }
  int countRows(const QString& table) {
    return data.rows("SELECT count(*) AS n FROM " + table).value("n").toInt();
  }

  // The main window, loaded (which fills both lists), shown and active.
  frmprincipal& mainWindow() {
    frmprincipal& window = forms::shared<frmprincipal>();
    forms::showModeless(&window);
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    return window;
  }
  // The main window's entries and accounts lists.
  controls::ListView* entriesList() {
    return control<controls::ListView>(mainWindow(), "lstpagar");
  }
  controls::ListView* accountsList() {
    return control<controls::ListView>(mainWindow(), "lstcaixabanco");
  }

  // The cells of row `i` (from 1) of a list.
  static QStringList cellsOf(const controls::ListView* list, int i) {
    QStringList cells;
    const controls::ListItem item = list->item(i);
    cells << item.text();
    for (int k = 1; k < list->columnCount(); ++k) cells << item.subItem(k);
    return cells;
  }
  // The rows of a list, one text each: its cells joined by "|", from column `first` (from 0).
  static QStringList rowsOf(const controls::ListView* list, int first = 0) {
    QStringList rows;
    for (int i = 1; i <= list->count(); ++i) rows << cellsOf(list, i).mid(first).join('|');
    return rows;
  }
  // The entries list without its hidden key column.
  QStringList shownEntries() { return rowsOf(entriesList(), 1); }
  // Makes exactly the rows `rows` (from 1) the selected rows.
  static void selectRows(controls::ListView* list, std::initializer_list<int> rows) {
    for (int i = 1; i <= list->count(); ++i) list->item(i).setSelected(false);
    for (int i : rows) list->item(i).setSelected(true);
  }
};
