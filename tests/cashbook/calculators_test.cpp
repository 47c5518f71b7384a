// The two financial calculators: the interest/discount window and the instalment window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string_view>

#include "app/cashbook/calculators.h"
#include "app/cashbook/frmjurosdesconto.h"
#include "app/cashbook/frmjurosparcelado.h"
#include "app/core/appearance.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/controls/listview.h"
#include "platform/msgbox.h"
#include "tests/support/scripted.h"
#include "tests/support/windowtest.h"

namespace {

// Background of the input that holds the focus, in both windows. White is what the instalment
// inputs return to, while the interest window's inputs return to appearance::windowColour().
const QColor kYellow(255, 255, 192);
const QColor kWhite(Qt::white);

// Reads the Base role, the palette entry Qt uses behind editable text, so the colour tests compare
// palettes and not painted pixels.
QColor background(QWidget* field) { return field->palette().color(QPalette::Base); }

// The control of `window` that holds the focus (a date field or list for their inner parts).
QString focusedControl(QWidget* window) {
  // Starts at the widget that really has the focus and climbs until it reaches a direct child of
  // `window`. With no focus, or focus in another window, the climb runs out of parents and the
  // result is an empty string.
  QWidget* widget = QApplication::focusWidget();
  while (widget && widget->parentWidget() != window) widget = widget->parentWidget();
  return widget ? widget->objectName() : QString();
}

// The controls the focus visits from `first` on, pressing Tab `steps` times.
QStringList tabWalk(QWidget* window, QWidget* first, int steps) {
  // The starting control is recorded before the first Tab, so the list holds steps + 1 names. A
  // full circle therefore ends with the name it began with.
  first->setFocus(Qt::TabFocusReason);
  QStringList visited{focusedControl(window)};
  for (int i = 0; i < steps; ++i) {
    // The key must go to the widget focused at this moment, which can be an inner part of a
    // control, so it is looked up again on every turn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focusedControl(window);
  }
  return visited;
}

// Base of both fixtures. Windows come from forms::shared, so each test closes them on the way out;
// otherwise the texts and focus left by one test could reach the next.
class CalculatorTest : public ::testing::Test {
 protected:
  void TearDown() override { closeAllWindows(); }

  // Shows the window modeless and waits until it is active, because QApplication::focusWidget()
  // and the focus colours mean nothing before that. The wait uses EXPECT and not ASSERT, since
  // gtest's fatal assertions only compile in functions returning void.
  template <class Window>
  Window& open() {
    Window& window = forms::shared<Window>();
    forms::showModeless(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
  }
  // Finds a control by object name and type at any depth. Callers use the result without checking
  // it, so the names are a contract with the windows: after renaming a control, change the name
  // here too. The failure text carries the name that was not found.
  template <class T = QWidget>
  static T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // As a fixture member it exists before SetUp opens a window and outlives TearDown. Its count
  // accumulates within a test, so loops that expect exactly one message clear it before each case.
  ScriptedMessageBoxes boxes;
};

// --- interest and discount ----------------------------------------------------------------

class JurosDescontoTest : public CalculatorTest {
 protected:
  void SetUp() override { w = &open<frmjurosdesconto>(); }

  QComboBox* cboorigem() { return control<QComboBox>(*w, "cboorigem"); }
  QLineEdit* box(const char* name) { return control<QLineEdit>(*w, name); }
  QString label(const char* name) { return control<QLabel>(*w, name)->text(); }
  // Fills the two inputs directly, without key events, and clicks the button. The operation is not
  // a parameter: it is whatever text the combo holds at the time, so set that first.
  void calculate(const QString& total, const QString& rate) {
    box("txttotal")->setText(total);
    box("txtporcentagem")->setText(rate);
    QTest::mouseClick(control<controls::Button>(*w, "cmdcalcular"), Qt::LeftButton);
  }

  // Not owned. It points at the shared window and goes stale once that window is closed, so a test
  // that reopens must assign it again before using any helper.
  frmjurosdesconto* w = nullptr;
};

TEST_F(JurosDescontoTest, OpensAsDesigned) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculo de juros e descontos"));
  // 15 twips make one pixel here: 5145 / 15 = 343 and 5130 / 15 = 342.
  EXPECT_EQ(w->size(), QSize(343, 342));  // 5145 x 5130 twips
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  // The mask is tested as a whole, so a single one of these flags being set fails the check.
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(cboorigem()->currentText(), QStringLiteral("Juros"));
  ASSERT_EQ(cboorigem()->count(), 2);
  EXPECT_EQ(cboorigem()->itemText(0), QStringLiteral("Juros"));
  EXPECT_EQ(cboorigem()->itemText(1), QStringLiteral("Desconto"));
  EXPECT_EQ(cboorigem()->toolTip(), QStringLiteral("Selecione a tipo de operação juros/desconto"));
  EXPECT_EQ(label("operationLabel"), QStringLiteral("Tipo de operação:"));
  EXPECT_EQ(label("totalLabel"), QStringLiteral("Valor total:"));
  EXPECT_EQ(label("lbltipo"), QStringLiteral("Juros:"));
  EXPECT_EQ(label("lblporcentagem"), QStringLiteral("Total de juros:"));
  EXPECT_EQ(label("lblnovovalor"), QStringLiteral("Novo valor:"));
  EXPECT_EQ(control<controls::Button>(*w, "cmdcalcular")->caption(), QStringLiteral("Calcular"));
  // The result boxes are read-only yet enabled, so they can still take the focus and appear in the
  // Tab order tested below. The totals of the instalment window are disabled instead.
  for (const char* result : {"txtresultado", "txtnovovalor"}) {
    EXPECT_TRUE(box(result)->isReadOnly()) << result;
    EXPECT_TRUE(box(result)->isEnabled()) << result;
    EXPECT_EQ(background(box(result)), kWhite) << result;
  }
}

TEST_F(JurosDescontoTest, ClosingUnloadsSoTheNextOpeningStartsAfresh) {
  // Every field is moved away from its opening state first, including both results through a
  // calculation; otherwise a window that was merely hidden and shown again would pass.
  cboorigem()->setEditText(QStringLiteral("Desconto"));
  calculate(QStringLiteral("200"), QStringLiteral("10"));
  w->close();
  // Lets events queued by the close run before asking whether the instance is gone.
  QApplication::processEvents();
  EXPECT_EQ(forms::loadedInstance<frmjurosdesconto>(), nullptr);

  // The helpers all go through w, which still refers to the closed window until this assignment.
  w = &open<frmjurosdesconto>();
  EXPECT_EQ(cboorigem()->currentText(), QStringLiteral("Juros"));
  for (const char* name : {"txttotal", "txtporcentagem", "txtresultado", "txtnovovalor"})
    EXPECT_TRUE(box(name)->text().isEmpty()) << name;
}

TEST_F(JurosDescontoTest, ComputesFromTheNumberAtTheStartOfEachBox) {
  // The part is total * rate / 100 and goes to txtresultado; the new value is the total plus or
  // minus that part and goes to txtnovovalor. For "1.234,56" at 10 the part is 0,1234 and the sum
  // 1,3574. Blanks inside a number are skipped, so " 2 00 reais" reads as 200, and an exponent
  // counts, so "1e1" is 10. For the halves, 0.0001 at 50 gives 0.00005, which goes down to 0,
  // while 0.0003 gives 0.00015, which goes up to 0,0002.
  struct Case {
    const char* operation;
    const char* total;
    const char* rate;
    const char* part;
    const char* newValue;
  } cases[] = {
      {"Juros", "200", "10", "R$ 20", "R$ 220"},
      {"Desconto", "200", "10", "R$ 20", "R$ 180"},
      // A comma ends the number: 1.234,56 is 1.234 and 10,5 is 10.
      {"Juros", "1.234,56", "10", "R$ 0,1234", "R$ 1,3574"},
      {"Juros", "200", "10,5", "R$ 20", "R$ 220"},
      {"Juros", "", "", "R$ 0", "R$ 0"},
      {"Juros", "abc", "x10", "R$ 0", "R$ 0"},
      {"Juros", " 2 00 reais", "1e1", "R$ 20", "R$ 220"},
      {"Desconto", "-200", "10", "R$ -20", "R$ -180"},
      // The rate is an amount of four decimals before it multiplies: 33.33333 is 33,3333.
      {"Juros", "100", "33.33333", "R$ 33,3333", "R$ 133,3333"},
      // The part rounds to four decimals, halves to even.
      {"Juros", "0.0001", "50", "R$ 0", "R$ 0,0001"},
      {"Juros", "0.0003", "50", "R$ 0,0002", "R$ 0,0005"},
      // Only the exact text "Juros" adds; anything else takes the part off.
      {"juros", "200", "10", "R$ 20", "R$ 180"},
      {"Juros ", "200", "10", "R$ 20", "R$ 180"},
      {"", "200", "10", "R$ 20", "R$ 180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.operation, c.total, c.rate).toStdString());
    // Sets the text without choosing a list entry, which is how texts that are not in the list,
    // such as "juros" or an empty one, can be tried.
    cboorigem()->setEditText(QString::fromUtf8(c.operation));
    calculate(QString::fromUtf8(c.total), QString::fromUtf8(c.rate));
    EXPECT_EQ(box("txtresultado")->text(), QString::fromUtf8(c.part));
    EXPECT_EQ(box("txtnovovalor")->text(), QString::fromUtf8(c.newValue));
  }
  // Empty or unreadable boxes count as 0 and are not an error, so no case above may raise a
  // message.
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(JurosDescontoTest, LabelsFollowAChoiceFromTheListOnly) {
  QComboBox* combo = cboorigem();
  combo->setFocus();
  // An arrow key picks an entry as a user would, and this is what updates the labels; setting the
  // text from code does not.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Desconto"));
  EXPECT_EQ(label("lbltipo"), QStringLiteral("Desconto:"));
  EXPECT_EQ(label("lblporcentagem"), QStringLiteral("Total de desconto:"));
  EXPECT_EQ(label("lblnovovalor"), QStringLiteral("Novo valor:"));

  // Typing is thrown away, Backspace included; Delete still clears the text.
  QTest::keyClicks(combo, QStringLiteral("Juros"));
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Desconto"));
  // Delete removes forwards, so the cursor has to be at the start. "Desconto" has eight letters,
  // hence eight presses.
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < 8; ++i) QTest::keyClick(combo, Qt::Key_Delete);
  EXPECT_EQ(combo->currentText(), QString());
  EXPECT_EQ(label("lbltipo"), QStringLiteral("Desconto:"));

  // The text alone decides the operation, whatever the labels show.
  combo->setEditText(QStringLiteral("Juros"));
  EXPECT_EQ(label("lbltipo"), QStringLiteral("Desconto:"));
  calculate(QStringLiteral("200"), QStringLiteral("10"));
  // 220 is the total with 20 added, although the labels still speak of a discount; a calculation
  // that followed the labels would give 180.
  EXPECT_EQ(box("txtnovovalor")->text(), QStringLiteral("R$ 220"));

  combo->setFocus();
  // Choosing from the list again brings the labels back in step with the text.
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Juros"));
  EXPECT_EQ(label("lbltipo"), QStringLiteral("Juros:"));
  EXPECT_EQ(label("lblporcentagem"), QStringLiteral("Total de juros:"));
}

TEST_F(JurosDescontoTest, ValuesOutsideTheCurrencyRangeShowOneMessage) {
  // The limit lies between 920000000000000, accepted as a total, and 929200000000000, refused as a
  // sum. 900000000000000 at 10 fails although its part would be only 90000000000000, because the
  // product is formed before the division by 100. 920000000000000 at 1 gets through that step, so
  // its part is already on show when the sum fails.
  struct Case {
    const char* total;
    const char* rate;
    const char* part;      // after the error
    const char* newValue;  // after the error
  } cases[] = {
      // The total or the rate is no amount at all.
      {"1e15", "1", "old part", "old new value"},
      {"1e400", "1", "old part", "old new value"},
      {"1", "-1e15", "old part", "old new value"},
      // The product overflows.
      {"900000000000000", "10", "old part", "old new value"},
      // The part is written; the sum that follows overflows and leaves the new value as it was.
      {"920000000000000", "1", "R$ 9200000000000", "old new value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    boxes.clear();
    // Marker texts that no calculation can produce, so the checks below can tell a box that was
    // left alone from one that was rewritten or cleared.
    box("txtresultado")->setText(QStringLiteral("old part"));
    box("txtnovovalor")->setText(QStringLiteral("old new value"));
    calculate(QString::fromUtf8(c.total), QString::fromUtf8(c.rate));
    // Must be fatal: the lines after it read the last message, which needs one to exist.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Valores muito autos para serem calculados!"));
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Erro"));
    EXPECT_EQ(box("txtresultado")->text(), QString::fromUtf8(c.part));
    EXPECT_EQ(box("txtnovovalor")->text(), QString::fromUtf8(c.newValue));
    EXPECT_TRUE(w->isVisible());
  }
}

TEST_F(JurosDescontoTest, KeysAndFocusColours) {
  // Six steps close the circle. The read-only result boxes are stops as well, because they are
  // enabled.
  EXPECT_EQ(tabWalk(w, cboorigem(), 6),
            (QStringList{"cboorigem", "txttotal", "txtporcentagem", "txtresultado", "txtnovovalor",
                         "cmdcalcular", "cboorigem"}));

  // Enter moves on from each input; the combo throws its Enter away, the boxes keep theirs.
  cboorigem()->setFocus();
  QTest::keyClick(cboorigem(), Qt::Key_Return);
  EXPECT_EQ(focusedControl(w), QStringLiteral("txttotal"));
  // Two entries and an unchanged text show that Enter neither added an item to the editable combo
  // nor altered the choice.
  EXPECT_EQ(cboorigem()->count(), 2);
  EXPECT_EQ(cboorigem()->currentText(), QStringLiteral("Juros"));
  QTest::keyClick(box("txttotal"), Qt::Key_Return);
  EXPECT_EQ(focusedControl(w), QStringLiteral("txtporcentagem"));

  // Taken from the appearance module and not written as a constant, so the test follows whatever
  // colour that module supplies for inputs without the focus.
  const QColor window = appearance::windowColour();
  EXPECT_EQ(background(box("txtporcentagem")), kYellow);
  EXPECT_EQ(background(box("txttotal")), window);
  EXPECT_EQ(background(cboorigem()), window);

  // Key_Enter is the keypad key and Key_Return the main one; the steps above used the latter, and
  // both must move on.
  QTest::keyClick(box("txtporcentagem"), Qt::Key_Enter);
  EXPECT_EQ(focusedControl(w), QStringLiteral("txtresultado"));
  EXPECT_EQ(background(box("txtporcentagem")), window);
  // This box now has the focus but stays white: the yellow marks inputs, not results.
  EXPECT_EQ(background(box("txtresultado")), kWhite);

  cboorigem()->setFocus();
  EXPECT_EQ(background(cboorigem()), kYellow);
  EXPECT_EQ(background(box("txttotal")), window);
}

// --- instalments ---------------------------------------------------------------------------

class JurosParceladoTest : public CalculatorTest {
 protected:
  void SetUp() override { w = &open<frmjurosparcelado>(); }

  QLineEdit* box(const char* name) { return control<QLineEdit>(*w, name); }
  // A composite control: its text and background are reached through editor(), while the focus
  // helper reports the outer name "txtdata".
  controls::DateField* txtdata() { return control<controls::DateField>(*w, "txtdata"); }
  controls::ListView* lstmeses() { return control<controls::ListView>(*w, "lstmeses"); }

  // The texts as a user would type them, with the start date as day/month/year. perInstalment
  // chooses how the rate applies: true charges it once per instalment, so 1000 at 2 over 3 gives
  // 1060; false charges it once on the whole, so 1000 at 10 gives 1100 whatever the count.
  struct Plan {
    const char* value;
    const char* count;
    const char* days;
    const char* rate;
    bool perInstalment;
    const char* start;
  };
  void calculate(const Plan& plan) {
    box("txtvalor")->setText(QString::fromUtf8(plan.value));
    box("txtparcelas")->setText(QString::fromUtf8(plan.count));
    box("txtdias")->setText(QString::fromUtf8(plan.days));
    box("txtjurosmes")->setText(QString::fromUtf8(plan.rate));
    control<QRadioButton>(*w, plan.perInstalment ? "optmes" : "optfixo")->setChecked(true);
    txtdata()->editor()->setText(QString::fromUtf8(plan.start));
    QTest::mouseClick(control<controls::Button>(*w, "cmdcalcular"), Qt::LeftButton);
  }
  // Collects the whole list as number, due date and value, so a comparison also catches surplus
  // rows. The list control counts its items from 1, not 0.
  QList<QStringList> rows() {
    QList<QStringList> all;
    for (int i = 1; i <= lstmeses()->count(); ++i) {
      const controls::ListItem row = lstmeses()->item(i);
      all << QStringList{row.text(), row.subItem(1), row.subItem(2)};
    }
    return all;
  }
  // The total including interest comes first, then the interest alone.
  QStringList totals() { return {box("txttotaljuros")->text(), box("txtvalorjuros")->text()}; }
  // Every refusal in this window ends the same way, even when an amount or the count is at fault:
  // one message about the date, and the focus on the date field. Clear `boxes` before the
  // calculation. A failing ASSERT leaves only this helper, not the test that called it.
  void expectTheMessage() {
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("A data digitada é invalida!"));
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Erro"));
    EXPECT_EQ(focusedControl(w), QStringLiteral("txtdata"));
  }

  frmjurosparcelado* w = nullptr;
};

TEST_F(JurosParceladoTest, OpensAsDesigned) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculo de juro em parcelas"));
  // At 15 twips to the pixel, 7695 / 15 = 513 and 7035 / 15 = 469.
  EXPECT_EQ(w->size(), QSize(513, 469));  // 7695 x 7035 twips
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  // Unlike the interest window, this one can be minimised.
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint));
  EXPECT_EQ(lstmeses()->columns(),
            (QStringList{"Parcela|1040|left", "Vencimento|1640|left", "Valor|1640|left"}));
  const std::pair<const char*, const char*> labels[] = {
      {"amountLabel", "Valor total"},          {"countLabel", "Numero de parcelas"},
      {"daysLabel", "Dias entre as parcelas"}, {"rateLabel", "Porcentagem de juros"},
      {"startLabel", "Data inicial"},          {"totalLabel", "Valor total(juros):"},
      {"interestLabel", "Total de juros:"}};
  for (const auto& [name, text] : labels)
    EXPECT_EQ(control<QLabel>(*w, name)->text(), QString::fromUtf8(text));
  EXPECT_EQ(control<QRadioButton>(*w, "optmes")->text(), QStringLiteral("Juros ao mês"));
  EXPECT_EQ(control<QRadioButton>(*w, "optfixo")->text(), QStringLiteral("Juros fixo"));
  EXPECT_TRUE(control<QRadioButton>(*w, "optfixo")->isChecked());
  EXPECT_EQ(control<controls::Button>(*w, "cmdcalcular")->caption(), QStringLiteral("Calcular"));
  EXPECT_FALSE(control<controls::Button>(*w, "cmdcalcular")->icon().isNull());
  for (const char* total : {"txttotaljuros", "txtvalorjuros"}) {
    EXPECT_FALSE(box(total)->isEnabled()) << total;
    EXPECT_TRUE(box(total)->isReadOnly()) << total;
  }
  EXPECT_EQ(focusedControl(w), QStringLiteral("txtdata"));
}

TEST_F(JurosParceladoTest, ListsTheInstalmentsAndTotals) {
  using Rows = QList<QStringList>;
  // Each row shows total / count, and row n falls n * days after the start. With a count of 2.5
  // and 10 fixed, 1100 / 2.5 = 440 appears on two rows. At 2 per instalment the interest is 2 *
  // 2.5 = 5 percent, so the total is 1050 and each row 420. A count of -2 turns the interest
  // negative: 1000 - 40 = 960. With half a day, row 2 lands on midnight and shows no time, while
  // rows 1 and 3 show 12:00:00.
  struct Case {
    Plan plan;
    Rows rows;
    QStringList totals;
  } cases[] = {
      {{"1000", "3", "30", "10", false, "01/08/2009"},
       {{"1ª", "31/08/2009", "R$ 366,6667"},
        {"2ª", "30/09/2009", "R$ 366,6667"},
        {"3ª", "30/10/2009", "R$ 366,6667"}},
       {"1100", "100"}},
      {{"1000", "3", "30", "2", true, "01/08/2009"},
       {{"1ª", "31/08/2009", "R$ 353,3333"},
        {"2ª", "30/09/2009", "R$ 353,3333"},
        {"3ª", "30/10/2009", "R$ 353,3333"}},
       {"1060", "60"}},
      // A comma ends the count; a fractional count lists its whole rows, each total / count.
      {{"1000", "3,5", "30", "10", false, "01/08/2009"},
       {{"1ª", "31/08/2009", "R$ 366,6667"},
        {"2ª", "30/09/2009", "R$ 366,6667"},
        {"3ª", "30/10/2009", "R$ 366,6667"}},
       {"1100", "100"}},
      {{"1000", "2.5", "1", "10", false, "31/12/2009"},
       {{"1ª", "01/01/2010", "R$ 440"}, {"2ª", "02/01/2010", "R$ 440"}},
       {"1100", "100"}},
      {{"1000", "2.5", "1", "2", true, "31/12/2009"},
       {{"1ª", "01/01/2010", "R$ 420"}, {"2ª", "02/01/2010", "R$ 420"}},
       {"1050", "50"}},
      // No rows for a count of 0 or less, but the totals are filled.
      {{"1000", "0", "30", "10", false, "01/08/2009"}, {}, {"1100", "100"}},
      {{"1000", "-2", "30", "2", true, "01/08/2009"}, {}, {"960", "-40"}},
      {{"", "", "", "", false, "01/08/2009"}, {}, {"0", "0"}},
      // A day's fraction is a time of day; no days or negative days are taken as they come.
      {{"300", "3", "0.5", "0", false, "01/08/2009"},
       {{"1ª", "01/08/2009 12:00:00", "R$ 100"},
        {"2ª", "02/08/2009", "R$ 100"},
        {"3ª", "02/08/2009 12:00:00", "R$ 100"}},
       {"300", "0"}},
      {{"100", "2", "0", "0", false, "29/02/2024"},
       {{"1ª", "29/02/2024", "R$ 50"}, {"2ª", "29/02/2024", "R$ 50"}},
       {"100", "0"}},
      {{"100", "2", "-1", "0", false, "01/03/2024"},
       {{"1ª", "29/02/2024", "R$ 50"}, {"2ª", "28/02/2024", "R$ 50"}},
       {"100", "0"}},
      // Nothing rounds before the division.
      {{"0.01", "3", "1", "0", false, "01/01/2020"},
       {{"1ª", "02/01/2020", "R$ 0,0033"},
        {"2ª", "03/01/2020", "R$ 0,0033"},
        {"3ª", "04/01/2020", "R$ 0,0033"}},
       {"0,01", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(c.plan.value, c.plan.count, c.plan.days, c.plan.rate, c.plan.start)
                     .toStdString());
    // All cases run in the same window, so a run must replace the rows of the one before. The
    // cases that expect no rows rely on this, as the first of them follows a case that listed two.
    calculate(c.plan);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(totals(), c.totals);
  }
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(JurosParceladoTest, AnUnreadableStartDateKeepsThePreviousPlan) {
  // A valid plan first, so that keeping the old state can be told apart from having nothing to
  // show.
  calculate({"1000", "3", "30", "10", false, "01/08/2009"});
  const QList<QStringList> before = rows();
  ASSERT_EQ(before.size(), 3);

  // An empty date, a day that does not exist and a date without its year.
  for (const char* start : {"", "31/02/2024", "01/08/"}) {
    SCOPED_TRACE(start);
    boxes.clear();
    // Every value differs from the first plan, so even a partial update of the rows or totals
    // would be noticed.
    calculate({"500", "5", "10", "1", true, start});
    expectTheMessage();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(totals(), (QStringList{"1100", "100"}));
    // The field is yellow because the refusal moved the focus into it.
    EXPECT_EQ(background(txtdata()->editor()), kYellow);
  }
}

TEST_F(JurosParceladoTest, RefusesMoreThan9999InstalmentsBeforeChangingAnything) {
  calculate({"1000", "3", "30", "10", false, "01/08/2009"});
  const QList<QStringList> before = rows();

  // A thousand million instalments on the same day would never reach the calendar's end.
  QElapsedTimer clock;
  clock.start();
  // One above the limit, far above it, and a number too large for a double. With 0 days between
  // instalments the dates never advance, so only the check on the count can stop the run.
  for (const char* count : {"10000", "1e9", "1e400"}) {
    SCOPED_TRACE(count);
    boxes.clear();
    calculate({"1000", count, "0", "10", false, "01/08/2009"});
    expectTheMessage();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(totals(), (QStringList{"1100", "100"}));
  }
  // Five seconds is generous for three refusals but far too short for a run that builds the rows
  // first. The clock is read before the accepted plan below, whose 9999 rows are not part of the
  // measurement.
  EXPECT_LT(clock.elapsed(), 5000);

  boxes.clear();
  // The largest count still accepted; 9999 over 9999 instalments makes each one exactly 1.
  calculate({"9999", "9999", "0", "0", false, "01/08/2009"});
  EXPECT_EQ(boxes.count(), 0);
  ASSERT_EQ(lstmeses()->count(), 9999);
  const controls::ListItem last = lstmeses()->item(9999);
  EXPECT_EQ(last.text(), QStringLiteral("9999ª"));
  EXPECT_EQ(last.subItem(2), QStringLiteral("R$ 1"));
}

TEST_F(JurosParceladoTest, ADueDatePastTheYear9999OrAHugeValueStopsWithTheMessage) {
  calculate({"1000", "3", "30", "10", false, "01/08/2009"});

  // The rows before the failing one stay; the totals keep their old text.
  boxes.clear();
  // Day 200 after 01/01/9999 is 20/07/9999, still valid; day 400 falls in the year 10000 and stops
  // the run at the second row. Rows are written as they are worked out and the totals only after
  // the last, so one new row stands beside the first plan's totals.
  calculate({"300", "3", "200", "0", false, "01/01/9999"});
  expectTheMessage();
  EXPECT_EQ(rows(), (QList<QStringList>{{"1ª", "20/07/9999", "R$ 100"}}));
  EXPECT_EQ(totals(), (QStringList{"1100", "100"}));

  // An amount, a rate and a gap in days that are each too large, then a gap of -1000000 days,
  // which leads from 2020 to before the year 1. All of them fail without completing a row.
  const Plan plans[] = {
      {"1e20", "2", "1", "0", false, "01/01/2020"},
      {"1000", "1", "1", "1e300", true, "01/01/2020"},
      {"1000", "2", "1e300", "0", false, "01/01/2020"},
      {"1000", "2", "-1e6", "0", false, "01/01/2020"},
  };
  for (const Plan& plan : plans) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(plan.value, plan.rate, plan.days).toStdString());
    boxes.clear();
    calculate(plan);
    expectTheMessage();
    // Here the old rows are gone, unlike after an unreadable date or too high a count: those are
    // refused before the list is emptied, these after it.
    EXPECT_EQ(lstmeses()->count(), 0);
  }
}

TEST_F(JurosParceladoTest, KeysAndFocusColours) {
  // The two options are one stop.
  EXPECT_EQ(tabWalk(w, txtdata(), 8),
            (QStringList{"txtdata", "txtjurosmes", "txtdias", "txtparcelas", "txtvalor", "optfixo",
                         "cmdcalcular", "lstmeses", "txtdata"}));

  // Enter walks the inputs from the date up.
  txtdata()->setFocus();
  // The key goes to the focused widget and not to a named control, because in the date field an
  // inner part holds the focus.
  for (const char* next : {"txtjurosmes", "txtdias", "txtparcelas", "txtvalor", "optfixo"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedControl(w), QString::fromLatin1(next));
  }

  box("txtdias")->setFocus();
  // Exactly one of the inputs may be yellow. The string_view makes == compare the characters;
  // between two plain char pointers it would compare addresses.
  for (const char* name : {"txtvalor", "txtparcelas", "txtdias", "txtjurosmes"})
    EXPECT_EQ(background(box(name)), std::string_view(name) == "txtdias" ? kYellow : kWhite)
        << name;
  EXPECT_EQ(background(txtdata()->editor()), kWhite);
  txtdata()->setFocus();
  EXPECT_EQ(background(txtdata()->editor()), kYellow);
  EXPECT_EQ(background(box("txtdias")), kWhite);
  // With the focus on the button, no input may keep the yellow, the date field included.
  control<QWidget>(*w, "cmdcalcular")->setFocus();
  EXPECT_EQ(background(txtdata()->editor()), kWhite);
  for (const char* name : {"txtvalor", "txtparcelas", "txtdias", "txtjurosmes"})
    EXPECT_EQ(background(box(name)), kWhite) << name;
}

}  // namespace
