/*
 * Gives appointment tests a pinned clock, direct writes to the compromisso table and ways to read
 * results back. Stored rows and list rows alike are flattened to one string each with "|" between
 * cells, so a test can compare a whole table with one QStringList. Controls are looked up by
 * object name inside the window the test passes in, so the static helpers hold no state of their
 * own.
 */
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "platform/controls/toolbar.h"
#include "tests/support/windowtest.h"

// Appointments in a fresh data file, on a fixed day, and what an appointment list shows.
class AgendaTest : public WindowTest {
 protected:
  void SetUp() override { fixToday(QDate(2024, 5, 7)); }
  void TearDown() override {
    // The fixed time stays in force while the base class tears down; the null QDateTime then
    // replaces it, so the day set here does not outlast the test.
    WindowTest::TearDown();
    Clock::setFixedNow(QDateTime());
  }

  static void fixToday(const QDate& day) { Clock::setFixedNow(QDateTime(day, QTime(10, 0))); }

  // Stores an appointment as the program would; returns its row.
  qint64 compromisso(const QVariant& dia, const QString& titulo, const QVariant& hora = "",
                     const QVariant& local = "", const QVariant& descricao = "") {
    data.exec(
        "INSERT INTO compromisso (data, hora, Titulo, local, descricao) "
        "VALUES (?, ?, ?, ?, ?)",
        {dia, hora, titulo, local, descricao});
    // SQLite gives a new row the largest rowid plus one, so the maximum is the row just inserted.
    return data.rows("SELECT max(rowid) AS id FROM compromisso").value("id").toLongLong();
  }
  // The stored appointments, one text each: data|hora|Titulo|local|descricao, in table order.
  QStringList armazenados() {
    const ado::Recordset rs =
        data.rows("SELECT data, hora, Titulo, local, descricao FROM compromisso ORDER BY rowid");
    QStringList rows;
    for (int i = 0; i < rs.recordCount(); ++i) {
      QStringList cells;
      for (const char* column : {"data", "hora", "Titulo", "local", "descricao"})
        cells << rs.textAt(i, column);
      rows << cells.join('|');
    }
    return rows;
  }

  template <class T>
  static T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    // ASSERT_NE works only in functions returning void, so a missing control is recorded as a
    // failure and null still goes to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static controls::ListView* lista(QWidget& window) {
    return control<controls::ListView>(window, "lstcompromisso");
  }
  static QString topo(QWidget& window) { return control<QLabel>(window, "lbltopo")->text(); }
  // The rows of the window's appointment list, one text each, cells joined by "|".
  static QStringList rowsOf(QWidget& window) {
    const controls::ListView* list = lista(window);
    QStringList rows;
    for (int i = 1; i <= list->count(); ++i) {
      const controls::ListItem item = list->item(i);
      QStringList cells{item.text()};
      // Items and subitems count from 1, and the first column is the item's own text. A list of
      // three columns thus gives text, subItem(1) and subItem(2).
      for (int k = 1; k < list->columnCount(); ++k) cells << item.subItem(k);
      rows << cells.join('|');
    }
    return rows;
  }
  static void clicarBotao(QWidget& window, const QString& key) {
    controls::Toolbar* bar = control<controls::Toolbar>(window, "tbrbarra");
    QAction* button = bar->buttonByKey(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    QTest::mouseClick(bar->buttonWidget(button), Qt::LeftButton);
  }
};
