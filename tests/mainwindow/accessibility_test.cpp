// What a screen reader reads of the windows' fields.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmbanco.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/frmcalendario.h"
#include "app/core/frmconfigsoft.h"
#include "app/core/frmgerenciarlogin.h"
#include "app/core/frmlogin.h"
#include "app/core/frmloginsoft.h"
#include "app/core/frmrede.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/registers/frmcadcli.h"
#include "app/registers/frmcadcompromisso.h"
#include "app/registers/frmcadforn.h"
#include "app/registers/frmclientes.h"
#include "app/registers/frmcompromisso.h"
#include "app/registers/frmfornecedores.h"
#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmestforncli.h"
#include "app/reports/frmgerenciamento.h"
#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelacaodesluc.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/frmretcompromisso.h"
#include "app/reports/frmvenpormes.h"
#include "platform/controls/datefield.h"
#include "platform/forms.h"
#include "tests/support/windowtest.h"

namespace {

using OpenWindow = std::function<QWidget&()>;

template <class T>
OpenWindow shown() {
  return []() -> QWidget& {
    T& window = forms::shared<T>();
    window.show();
    return window;
  };
}

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

class AccessibilityTest : public WindowTest {};

// A date box is typed into through the box inside it, which has the focus: that box is read by
// the date field's label, or by the name the field carries.
TEST_F(AccessibilityTest, ADateBoxWithTheFocusIsReadByItsLabel) {
  const struct {
    OpenWindow open;
    const char* field;
    const char* name;
  } cases[] = {
      {shown<frmcadcli>(), "txtnascimento", "NASCIMENTO:"},
      {shown<frmconfrelatorio>(), "cbodatainicialp", "Data inicial:"},
      {shown<frmconfrelatorio>(), "cbodatafinalp", "Data final:"},
      {shown<frmcadcompromisso>(), "cbodata", "Data do compromisso"},
  };
  for (const auto& c : cases) {
    QWidget& window = c.open();
    QApplication::setActiveWindow(&window);
    auto* date = control<controls::DateField>(window, c.field);
    date->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), date->editor()) << c.field;
    EXPECT_EQ(accessibleName(QApplication::focusWidget()), c.name) << c.field;
  }
}

// Every box a user types into or chooses from, in every window, has a name a screen reader
// reads: its label's text, or a name of its own where it has no label.
TEST_F(AccessibilityTest, EveryFieldOfEveryWindowHasAName) {
  const OpenWindow windows[] = {
      shown<frmprincipal>(),      shown<frmadicionar>(),      shown<frmbanco>(),
      shown<frmeditarbanco>(),    shown<frmjurosdesconto>(),  shown<frmjurosparcelado>(),
      shown<frmconfigsoft>(),     shown<frmgerenciarlogin>(), shown<frmlogin>(),
      shown<frmloginsoft>(),      shown<frmrede>(),           shown<frmcalendario>(),
      shown<frmclientes>(),       shown<frmfornecedores>(),   shown<frmcadcli>(),
      shown<frmcadforn>(),        shown<frmcompromisso>(),    shown<frmcadcompromisso>(),
      shown<frmmovimento>(),      shown<frmrelatorio>(),      shown<frmconfrelatorio>(),
      shown<frmretcompromisso>(), shown<frmrelacaodesluc>(),  shown<frmvenpormes>(),
      shown<frmestforncli>(),     shown<frmgerenciamento>(),
  };
  // The box inside a date field, a combo or a spin box is read by the name of its field.
  const auto isField = [](QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<QLineEdit*>(widget))
      return !qobject_cast<const controls::DateField*>(parent) &&
             !qobject_cast<const QComboBox*>(parent) &&
             !qobject_cast<const QAbstractSpinBox*>(parent);
    return qobject_cast<controls::DateField*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTextEdit*>(widget) ||
           qobject_cast<QPlainTextEdit*>(widget);
  };
  QStringList unnamed;
  for (const OpenWindow& open : windows) {
    QWidget& window = open();
    for (QWidget* widget : window.findChildren<QWidget*>())
      if (isField(widget) && accessibleName(widget).isEmpty())
        unnamed << window.objectName() + "/" + widget->objectName();
  }
  EXPECT_EQ(unnamed, QStringList());
}

}  // namespace
