#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "app/registers/frmcadcli.h"
#include "app/registers/frmcadforn.h"
#include "app/registers/frmclientes.h"
#include "app/registers/frmfornecedores.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/controls/listview.h"
#include "tests/support/windowtest.h"

// A fresh data file and the register windows reached as a user reaches them: by their controls'
// names.
class RegistersTest : public WindowTest {
 protected:
  // Stores a row straight into the data file; `values` in the table's column order (a null
  // QString stores NULL). Returns its rowid.
  qint64 store(const QString& table, const QStringList& values) {
    QStringList marks;
    QVariantList params;
    for (const QString& value : values) {
      marks << "?";
      params << (value.isNull() ? QVariant() : QVariant(value));
    }
    data.exec("INSERT INTO " + table + " VALUES (" + marks.join(", ") + ")", params);
    return data.rows("SELECT max(rowid) AS r FROM " + table).value("r").toLongLong();
  }
  // A customer or supplier stored with its name and the other columns given (the rest NULL).
  qint64 cliente(const QString& nome, const QStringList& others = {}) {
    return store("cliente", padded(nome, others));
  }
  qint64 fornecedor(const QString& nome, const QStringList& others = {}) {
    return store("fornecedor", padded(nome, others));
  }
  // The stored values of a row, in column order ("<NULL>" for a NULL).
  QStringList stored(const QString& table, qint64 rowid) {
    const ado::Recordset rs = data.rows("SELECT * FROM " + table + " WHERE rowid = ?", {rowid});
    QStringList values;
    if (rs.recordCount() == 0) return values;
    for (const QString& field : rs.fields()) {
      const QVariant value = rs.value(field);
      values << (value.isValid() ? value.toString() : QStringLiteral("<NULL>"));
    }
    return values;
  }
  // Exactly one message box was shown, with this text, icon and title.
  void expectOneBox(const QString& prompt, int icon, const QString& title) {
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, prompt);
    EXPECT_EQ(boxes.last().icon(), icon);
    EXPECT_EQ(boxes.last().title, title);
  }
  int count(const QString& table) {
    return data.rows("SELECT count(*) AS n FROM " + table).value("n").toInt();
  }
  // The names stored in the table, in table order.
  QStringList names(const QString& table) {
    const ado::Recordset rs = data.rows("SELECT " + table + " FROM " + table + " ORDER BY rowid");
    QStringList result;
    for (int i = 0; i < rs.recordCount(); ++i) result << rs.textAt(i, 0);
    return result;
  }

  // The list window shown and active, as the main window shows it.
  template <class Window>
  Window& listWindow() {
    Window& window = forms::shared<Window>();
    forms::showModeless(&window);
    activate(window);
    return window;
  }
  template <class Form>
  static Form* form() {
    Form* window = forms::loadedInstance<Form>();
    if (window) activate(*window);
    return window;
  }
  static void activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
  }

  template <class T = QWidget>
  static T* control(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void click(const QWidget& window, const char* button) {
    QTest::mouseClick(control<controls::Button>(window, button), Qt::LeftButton);
  }
  static QString caption(const QWidget& window, const char* button) {
    return control<controls::Button>(window, button)->caption();
  }
  // Types into a text box, a combo box or a date field, after clearing it.
  static void type(const QWidget& window, const char* field, const QString& keys) {
    QWidget* target = control(window, field);
    QLineEdit* box = qobject_cast<QLineEdit*>(target);
    if (auto* combo = qobject_cast<QComboBox*>(target)) box = combo->lineEdit();
    if (auto* date = qobject_cast<controls::DateField*>(target)) box = date->editor();
    ASSERT_NE(box, nullptr) << field;
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Typed key by key; a letter beyond ASCII (ã, a no-break space) arrives as the text of a key
    // that has no code of its own, as from a keyboard layout.
    for (const QChar ch : keys) {
      if (ch.unicode() < 0x80)
        QTest::keyClick(box, ch.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
  // What a field shows: a box's text, a combo's text, a date field's value.
  static QString text(const QWidget& window, const char* field) {
    QWidget* target = control(window, field);
    if (auto* box = qobject_cast<QLineEdit*>(target)) return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(target)) return combo->currentText();
    if (auto* date = qobject_cast<controls::DateField*>(target)) return date->value();
    return "<no field>";
  }
  static QStringList items(const QWidget& window, const char* combo) {
    QStringList result;
    const QComboBox* box = control<QComboBox>(window, combo);
    for (int i = 0; i < box->count(); ++i) result << box->itemText(i);
    return result;
  }

  static controls::ListView* list(const QWidget& window) {
    return control<controls::ListView>(window, "lstrelatorio");
  }
  // The rows of a list, each as its cells joined by "|".
  static QStringList rows(const QWidget& window) {
    const controls::ListView* view = list(window);
    QStringList result;
    for (int i = 1; i <= view->count(); ++i) {
      const controls::ListItem item = view->item(i);
      QStringList cells{item.text()};
      for (int k = 1; k < view->columnCount(); ++k) cells << item.subItem(k);
      result << cells.join('|');
    }
    return result;
  }
  // Makes exactly the rows `selected` (from 1) the selected rows.
  static void select(const QWidget& window, std::initializer_list<int> selected) {
    controls::ListView* view = list(window);
    for (int i = 1; i <= view->count(); ++i) view->item(i).setSelected(false);
    for (int i : selected) view->item(i).setSelected(true);
  }
  // A double click on the row's first cell (the row is wider than the list).
  static void doubleClick(const QWidget& window, int row) {
    controls::ListView* view = list(window);
    QTest::mouseDClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(20, view->rowRect(row).center().y()));
  }

 private:
  static QStringList padded(const QString& nome, const QStringList& others) {
    QStringList values{nome};
    values += others;
    while (values.size() < 11) values << QString();
    return values;
  }
};
