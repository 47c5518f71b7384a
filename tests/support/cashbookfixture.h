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

  void addAccount(const QString& nome, const QString& saldo, const QString& info = " ") {
    data.exec("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)",
              {nome, saldo, info});
  }
  // Returns the entry's key.
  qint64 addEntry(const QString& origem, const QString& dia, const QString& descricao,
                  const QString& debito, const QString& credito) {
    data.exec(
        "INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES (?, ?, ?, ?, ?)",
        {origem, dia, descricao, debito, credito});
    return data.rows("SELECT max(\"código\") AS k FROM pagar").value("k").toLongLong();
  }
  int countRows(const QString& tabela) {
    return data.rows("SELECT count(*) AS n FROM " + tabela).value("n").toInt();
  }

  // The main window, loaded (which fills both lists), shown and active.
  frmprincipal& mainWindow() {
    frmprincipal& janela = forms::shared<frmprincipal>();
    forms::showModeless(&janela);
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
    return janela;
  }

  // The cells of row `i` (from 1) of a list.
  static QStringList cellsOf(const controls::ListView* lista, int i) {
    QStringList cells;
    const controls::ListItem item = lista->item(i);
    cells << item.text();
    for (int k = 1; k < lista->columnCount(); ++k) cells << item.subItem(k);
    return cells;
  }
  // The rows of a list, one text each: its cells joined by "|", from column `first` (from 0).
  static QStringList rowsOf(const controls::ListView* lista, int first = 0) {
    QStringList rows;
    for (int i = 1; i <= lista->count(); ++i) rows << cellsOf(lista, i).mid(first).join('|');
    return rows;
  }
  // The entries list without its hidden key column.
  QStringList shownEntries() { return rowsOf(mainWindow().lstpagar, 1); }
  // Makes exactly the rows `rows` (from 1) the selected rows.
  static void selectRows(controls::ListView* lista, std::initializer_list<int> rows) {
    for (int i = 1; i <= lista->count(); ++i) lista->item(i).setSelected(false);
    for (int i : rows) lista->item(i).setSelected(true);
  }
};
