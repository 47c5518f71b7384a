#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "app/cashbook/moneylineedit.h"
#include "platform/colors.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "tests/support/amounttexts.h"

namespace {

// A window with a plain and a currency box between two ordinary boxes, in that tab order.
class MoneyFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    antes = new QLineEdit(window.get());
    simples = new MoneyLineEdit(window.get());
    moeda = new MoneyLineEdit(window.get());
    moeda->setCurrencyForm(true);
    depois = new QLineEdit(window.get());
    for (QWidget* w : std::initializer_list<QWidget*>{antes, simples, moeda, depois})
      layout->addWidget(w);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The box takes the focus from another control, holding `text` (typed or pasted before).
  void enter(MoneyLineEdit* box, const QString& text) {
    antes->setFocus(Qt::OtherFocusReason);
    box->setText(text);
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
  }
  void enter(MoneyLineEdit* box) { enter(box, box->text()); }
  void leave(MoneyLineEdit* box) {
    depois->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(box->hasFocus());
  }
  // Puts `text` into the plain box with the caret at `caret` (and `selected` characters
  // selected from there), then types `keys`.
  QString typeKeys(const QString& text, int caret, int selected, const QString& keys) {
    enter(simples, "");
    simples->setText(text);
    if (selected > 0)
      simples->setSelection(caret, selected);
    else
      simples->setCursorPosition(caret);
    QTest::keyClicks(simples, keys);
    return simples->text();
  }

  std::unique_ptr<QWidget> window;
  QLineEdit* antes = nullptr;
  MoneyLineEdit* simples = nullptr;
  MoneyLineEdit* moeda = nullptr;
  QLineEdit* depois = nullptr;
};

TEST_F(MoneyFieldTest, RewritesItsTextWhenItGainsAndLosesTheFocus) {
  struct Case {
    QString antes;      // text put into the box (typed or pasted)
    QString aoEntrar;   // shown once it has the focus
    QString simples;    // shown after the focus left the plain box
    QString moeda;      // ... the currency box
  };
  const Case casos[] = {
      {"", "", "0,00", "R$ 0,00"},
      {"1234,5", "1.234,50", "1.234,50", "R$ 1.234,50"},
      {"1.2.3", "123,00", "123,00", "R$ 123,00"},
      {",5", "0,50", "0,50", "R$ 0,50"},
      {".", ".", "0,00", "R$ 0,00"},
      {"abc", "abc", "abc", "abc"},
      {"1,234", "1,23", "1,23", "R$ 1,23"},
      {"-5", "-5,00", "-5,00", "-R$ 5,00"},
      {"R$ 1.234,56", "1.234,56", "1.234,56", "R$ 1.234,56"},
      {"R$ -5,00", "-5,00", "-5,00", "-R$ 5,00"},
  };
  for (const Case& caso : casos) {
    for (MoneyLineEdit* box : {simples, moeda}) {
      enter(box, caso.antes);
      EXPECT_EQ(box->text(), caso.aoEntrar) << caso.antes.toStdString();
      leave(box);
      EXPECT_EQ(box->text(), box == simples ? caso.simples : caso.moeda)
          << caso.antes.toStdString();
    }
  }
  // Back in the box, the currency form edits the bare amount again.
  enter(moeda);
  EXPECT_EQ(moeda->text(), "-5,00");
}

// The box judges a whole text as the rest of the program reads it: whether it can be saved, and
// what it becomes once the box has the focus.
TEST_F(MoneyFieldTest, JudgesEveryTextAsTheProgramReadsIt) {
  for (const AmountText& c : kAmountTexts) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(c.text);
    simples->setText(text);
    // An empty or blank box is left to the window to judge.
    EXPECT_EQ(simples->holdsStorableAmount(), c.units.has_value() || text.trimmed().isEmpty());
    enter(simples, text);
    EXPECT_EQ(simples->text(),
              c.units
                  ? format::formatAmount(currency::Currency::fromUnits(*c.units), format::kAmount)
                  : text);
  }
}

TEST_F(MoneyFieldTest, IsYellowOnlyWhileItHasTheFocus) {
  const QColor janela = colors::colorFromNumber(0x80000005LL);
  EXPECT_EQ(simples->palette().color(QPalette::Base), QColor(Qt::white));
  enter(simples);
  EXPECT_EQ(simples->palette().color(QPalette::Base), QColor(255, 255, 192));
  leave(simples);
  EXPECT_EQ(simples->palette().color(QPalette::Base), janela);
  EXPECT_EQ(simples->toolTip(), "Digite o valor");
}

TEST_F(MoneyFieldTest, LeavingTheWindowIsNotLeavingTheBox) {
  enter(simples, "");
  simples->setText("12");
  QWidget outra;
  outra.show();
  QApplication::setActiveWindow(&outra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
  EXPECT_EQ(simples->text(), "12");
  EXPECT_EQ(simples->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_F(MoneyFieldTest, LetsOnlyAnAmountBeTyped) {
  struct Case {
    QString texto;
    int cursor;
    int selecionados;
    QString teclas;
    QString resultado;
  };
  const Case casos[] = {
      {"", 0, 0, "12a -+x3", "123"},       // letters, blank and signs refused
      {"12,34", 5, 0, "5.", "12,34"},      // two decimals: digits and dots refused
      {"12,34", 2, 0, "5", "125,34"},      // in front of the comma: accepted
      {"12,34", 3, 0, "9", "12,34"},       // right after the comma counts as after it
      {"12,3", 4, 0, "45", "12,34"},       // the second decimal, then no third
      {"12,34", 3, 2, "9", "12,34"},       // replacing the decimals is refused too
      {"12,34", 1, 3, "9", "194"},         // a selection counts from its start
      {"12,34", 0, 0, ",", "12,34"},       // a second comma, wherever the caret stands
      {"12,34", 2, 1, ",", "12,34"},       // even over the first one
      {"", 0, 0, ",5", ",5"},              // the first comma anywhere, also first
      {"1234", 1, 0, ",5", "1,5234"},      // three or more after the comma do not block
      {"1.000", 5, 0, "..2", "1.000..2"},  // dots are neither counted nor placed
  };
  for (const Case& caso : casos)
    EXPECT_EQ(typeKeys(caso.texto, caso.cursor, caso.selecionados, caso.teclas), caso.resultado)
        << caso.texto.toStdString() << " + " << caso.teclas.toStdString();
}

TEST_F(MoneyFieldTest, BackspaceDeleteAndTheKeypadWork) {
  typeKeys("12,34", 3, 2, "");
  QTest::keyClick(simples, Qt::Key_Backspace);
  EXPECT_EQ(simples->text(), "12,");
  QTest::keyClick(simples, Qt::Key_7, Qt::KeypadModifier);
  EXPECT_EQ(simples->text(), "12,7");
  QTest::keyClick(simples, Qt::Key_Home);
  QTest::keyClick(simples, Qt::Key_Delete);
  EXPECT_EQ(simples->text(), "2,7");
}

TEST_F(MoneyFieldTest, ClipboardShortcutsDoNothingButShiftInsertPastes) {
  QApplication::clipboard()->setText("abc");
  typeKeys("12", 2, 0, "");
  QTest::keyClick(simples, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(simples, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(simples, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(simples->text(), "12");
  QTest::keyClick(simples, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(simples->text(), "12abc");
  leave(simples);
  EXPECT_EQ(simples->text(), "12abc");  // unreadable text is left as it is
}

TEST_F(MoneyFieldTest, EnterMovesTheFocusOnAndTypesNothing) {
  enter(simples, "5");
  QTest::keyClick(simples, Qt::Key_Return);
  EXPECT_TRUE(moeda->hasFocus());
  EXPECT_EQ(simples->text(), "5,00");
  QTest::keyClick(moeda, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(depois->hasFocus());
  EXPECT_EQ(moeda->text(), "R$ 0,00");
}

}  // namespace
