/*
 * Gives the report tests registered controls, a fixed clock and short ways to fill the data file
 * and read windows back. Tests insert their accounts, movements, customers or suppliers through
 * `data` first and then open a report, since the rows must be there when it is built. The static
 * lookups then read the labels and lists of the window passed in, as plain texts that are easy to
 * compare.
 */
#pragma once

#include <QDateTime>
#include <QLabel>

#include "app/core/ModfuncBasicas.h"
#include "app/core/controlregistration.h"
#include "platform/clock.h"
#include "platform/controls/listview.h"
#include "tests/support/windowtest.h"

// A data file that the reports read, on a fixed day: 14 December 2026, 10:00.
class ReportsTest : public WindowTest {
 protected:
  void SetUp() override {
    ensureControlsRegistered();
    Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
  }
  void TearDown() override {
    WindowTest::TearDown();
    // The null date-time replaces the fixed day last, so the base teardown still runs at the fixed
    // time.
    Clock::setFixedNow(QDateTime());
  }

  void account(const QString& name) {
    data.exec("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, '0,00', ' ')", {name});
  }
  // Returns the movement's key as the reports show it.
  QString movement(const QString& day, const QString& description, const QString& debit,
                   const QString& credit, const QString& origin = "Caixa") {
    data.exec("INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES (?, ?, ?, ?, ?)",
              {origin, day, description, debit, credit});
    // Takes the highest key, which is the new row's as long as no larger one was there before.
    return data.rows("SELECT max(\"código\") AS k FROM pagar").text("k");
  }

  void customer(const QVariantList& values) {
    data.exec(
        "INSERT INTO cliente (cliente, cpf, nascimento, telefone, cep, estado, cidade, "
        "bairro, endereco, email, site) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
  }
  void supplier(const QVariantList& values) {
    data.exec(
        "INSERT INTO fornecedor (fornecedor, cpf, cep, telefone, estado, cidade, bairro, "
        "endereco, email, site, informacoes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
  }

  template <class T>
  static T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; callers
    // must still handle the null pointer.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QString labelText(QWidget& window, const char* name) {
    const QLabel* label = child<QLabel>(window, name);
    return label ? label->text() : QString();
  }
  // The rows of a list, one text each: its cells joined by "|", from column `first` (from 0).
  static QStringList rows(const controls::ListView* list, int first = 0) {
    QStringList texts;
    if (!list) return texts;
    for (int i = 1; i <= list->count(); ++i) {
      const controls::ListItem item = list->item(i);
      // The item's own text is column 0 and sub-items count from 1, so `first` = 1 turns
      // "1|14/12/2026|Luz" into "14/12/2026|Luz".
      QStringList cells{item.text()};
      for (int k = 1; k < list->columnCount(); ++k) cells << item.subItem(k);
      texts << cells.mid(first).join('|');
    }
    return texts;
  }
  static QStringList rows(QWidget& window, const char* list, int first = 0) {
    return rows(child<controls::ListView>(window, list), first);
  }
};
