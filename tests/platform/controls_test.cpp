/*
 * Exercises the smaller window controls as live Qt widgets: keys and clicks are sent to them, and
 * the outcome is read from signal spies, property readers and rendered icons. Simple controls are
 * built inside a test, while those that need neighbours, focus or menus get a fixture whose window
 * is built afresh for each test. Tests that depend on focus or shortcuts make the window active
 * first, since Qt sends keyboard input to the active window. File dialogs are answered from a
 * script, except in one test that types into the real one. Many checks count signals across
 * several actions in a row, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/datefield.h"
#include "platform/controls/imagelist.h"
#include "platform/controls/menudecoration.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/tabstrip.h"
#include "platform/controls/toolbar.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"
#include "tests/support/scripted.h"
#include "tests/support/toolkitdialogs.h"

namespace {

// A flat 32 by 32 colour lets a single sampled pixel identify the picture, whatever size the icon
// is later drawn at.
QIcon squareIcon(const QColor& colour) {
  QPixmap pixmap(32, 32);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

// Returns void because ASSERT macros need it. A failure here leaves this helper and not its
// caller; when SetUp is the caller, googletest still skips the test body.
void showActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// ---- Button ----

TEST(ButtonControl, CaptionReadsBackExactlyAsWritten) {
  controls::Button button;
  // A single "&" marks a mnemonic and a doubled one shows a literal ampersand. Both must come back
  // as written, neither stripped nor folded.
  for (const QString caption : {"Adicionar", "Editar", "&Salvar", "Entrar ...", "A && B"}) {
    button.setCaption(caption);
    EXPECT_EQ(button.caption(), caption);
  }
  // A theme may put "&" into the shown text; the caption stays as written.
  button.setCaption("Adicionar");
  // setText goes past setCaption, so caption() cannot be worked out from the shown text: it has to
  // come from a value kept apart.
  button.setText("&Adicionar");
  EXPECT_EQ(button.caption(), "Adicionar");
}

TEST(ButtonControl, DisabledButtonRaisesNoClickByMouseOrKeyboard) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* other = new QLineEdit(&window);
  auto* button = new controls::Button("&Salvar", &window);
  layout->addWidget(other);
  layout->addWidget(button);
  showActive(window);
  QSignalSpy clicks(button, &QPushButton::clicked);

  // Enabled, the mnemonic and the mouse both click (so the checks below can fail).
  // (a mnemonic presses the button with a short animation, so its click comes later)
  other->setFocus();
  // The key goes to the line edit, not the button: Alt+S reaches the button as the window shortcut
  // made from "&Salvar".
  QTest::keyClick(other, Qt::Key_S, Qt::AltModifier);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::qWait(300);
  ASSERT_EQ(clicks.count(), 2);

  button->setEnabled(false);
  // Mnemonic, mouse, space bar and a direct click() are four separate ways to a click, and the
  // disabled state must stop them all.
  QTest::keyClick(other, Qt::Key_S, Qt::AltModifier);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(button, Qt::Key_Space);
  button->click();
  // The same wait as before: a late click from the mnemonic would otherwise arrive after the count
  // was read.
  QTest::qWait(300);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(ButtonControl, EnterInAFieldDoesNotPressIt) {
  controls::Button button("Entrar ...");
  // Enter in a dialog's field presses a button that is default or auto-default, so both properties
  // have to be off.
  EXPECT_FALSE(button.autoDefault());
  EXPECT_FALSE(button.isDefault());
}

// ---- ProgressBar ----

TEST(ProgressBarControl, ImpossibleLimitsAreRefusedAndTheStateKept) {
  // The limits keep min strictly below max. A call that would break this returns false and changes
  // nothing.
  controls::ProgressBar bar;
  EXPECT_EQ(bar.min(), 0);
  EXPECT_EQ(bar.max(), 100);
  EXPECT_EQ(bar.value(), 0);

  EXPECT_FALSE(bar.setMax(0));   // max equal to min
  EXPECT_FALSE(bar.setMax(-5));  // max below min
  EXPECT_EQ(bar.max(), 100);
  EXPECT_FALSE(bar.setMin(100));
  EXPECT_EQ(bar.min(), 0);

  // The load's sequence: Max = rows, Min = 1, then each row's position.
  ASSERT_TRUE(bar.setMax(3));
  // The limits are checked one call at a time against the other's present value: 3 is above the
  // old minimum 0, then 1 is below the new maximum 3.
  ASSERT_TRUE(bar.setMin(1));
  EXPECT_TRUE(bar.setValue(2));
  EXPECT_EQ(bar.value(), 2);
  EXPECT_FALSE(bar.setValue(4));  // out of range: ignored
  EXPECT_FALSE(bar.setValue(0));
  EXPECT_EQ(bar.value(), 2);
  // The fraction is cut, not rounded: 2.75 gives 2, although 3 would also be in range.
  EXPECT_TRUE(bar.setValue(2.75));  // a fraction is taken as a whole number
  EXPECT_EQ(bar.value(), 2);
  EXPECT_FALSE(bar.setMax(1));  // a one-row bar from 1 to 1 is refused too
  EXPECT_EQ(bar.max(), 3);
}

// ---- CommonDialog ----

TEST(CommonDialogControl, FiltersBecomeQtFilters) {
  // A filter alternates descriptions and patterns, split by "|". The patterns of a pair go into
  // brackets with ";" turned into a blank, and pairs are joined by ";;". A description without a
  // pattern yields nothing.
  const struct {
    const char* filter;
    const char* qt;
  } cases[] = {
      {"Backup do Tesmarin|*.tesmobd", "Backup do Tesmarin (*.tesmobd)"},
      {"Texto|*.txt|Página HTML|*.htm;*.html", "Texto (*.txt);;Página HTML (*.htm *.html)"},
      {"", ""},
      {"Só descrição", ""},
      // A description that already shows its pattern keeps it once.
      {"Arquivo de banco de dados(*.tesmobd)|*.tesmobd", "Arquivo de banco de dados(*.tesmobd)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(controls::CommonDialog::qtFilter(QString::fromUtf8(c.filter)),
              QString::fromUtf8(c.qt))
        << c.filter;
}

TEST(CommonDialogControl, CancelLeavesTheFileNameEmpty) {
  ScriptedFileDialogs dialogs;
  controls::CommonDialog dialog;
  // An old name is set first, so the empty result shows that a cancel clears it and does not
  // merely leave it alone.
  dialog.setFileName("antes.txt");
  dialogs.cancel();
  dialog.showOpen();
  EXPECT_EQ(dialog.fileName(), "");
  dialog.showSave();  // nothing scripted: a cancel as well
  EXPECT_EQ(dialog.fileName(), "");
}

TEST(CommonDialogControl, SaveRequestCarriesTitleFilterAndKind) {
  ScriptedFileDialogs dialogs;
  controls::CommonDialog dialog;
  dialog.setFileName("");
  dialog.setDialogTitle("Realizar Backup");
  dialog.setFilter("Backup|*.tesmobd");
  // The answer is queued before the dialog is asked for, because showSave returns with the choice
  // already made.
  dialogs.choose("/tmp/copia.tesmobd");
  dialog.showSave();
  EXPECT_EQ(dialog.fileName(), "/tmp/copia.tesmobd");
  ASSERT_EQ(dialogs.requests().size(), 1u);
  const controls::FileDialogRequest& request = dialogs.requests()[0];
  EXPECT_EQ(request.kind, controls::FileDialogRequest::Save);
  EXPECT_EQ(request.title, "Realizar Backup");
  // The request carries the filter as the program wrote it, before any change to Qt's form.
  EXPECT_EQ(request.filter, "Backup|*.tesmobd");
  // The request keeps the name from before the dialog, which was empty, even though the dialog
  // object now holds the chosen path.
  EXPECT_EQ(request.fileName, "");
}

// The real file dialog, used as a user does: `typed` typed into its name box, then its Save or
// Open button pressed. Each message box it opens is answered "Sim" (or OK) and its text kept in
// `boxes`; a dialog still open after that is cancelled and `stayedOpen` says so.
struct TypedAnswer {
  QString fileName;
  QStringList boxes;
  bool stayedOpen = false;
};

// The reaction to the dialog is set up before showSave or showOpen, because those calls return
// after the dialog has closed. The lambda therefore runs during the call and fills `answer` by
// reference, while the file name is read afterwards.
TypedAnswer typeIntoRealDialog(controls::CommonDialog& dialog,
                               controls::FileDialogRequest::Kind kind, const QString& typed) {
  // A named object and not a temporary, so it lives until the function returns and spans the
  // dialog call below.
  const RealService<controls::FileDialogPresenter> real(controls::fileDialogPresenter,
                                                        controls::setFileDialogPresenter);
  TypedAnswer answer;
  onceShown<QFileDialog>([&](QFileDialog* shown) {
    ToolkitBoxAnswers boxes;
    typeFileName(shown, typed,
                 kind == controls::FileDialogRequest::Save ? QDialogButtonBox::Save
                                                           : QDialogButtonBox::Open);
    answer.boxes = boxes.texts;
    // A dialog still visible has refused the name. Rejecting it lets the waiting call return; left
    // open, it would block the test.
    if (shown->isVisible()) {
      answer.stayedOpen = true;
      shown->reject();
    }
  });
  if (kind == controls::FileDialogRequest::Save)
    dialog.showSave();
  else
    dialog.showOpen();
  answer.fileName = dialog.fileName();
  return answer;
}

// The name typed into the dialog's name box is the file the program gets, whole, resolved
// against the folder the dialog shows: quotes, apostrophes and blanks are parts of a name (the
// dialog reads a double quote as the start of a list of names, and used to hand back a part of
// it, or a name in another folder), and no extension is added to it. Such a name is checked as
// any other: a save over an existing file is asked about first when the program asks for that,
// and a file to open that is not there is refused.
TEST(CommonDialogControl, TheRealDialogGivesTheNameTypedWhole) {
  QTemporaryDir dir;
  const QString shown = dir.filePath("pasta mostrada");
  const QString other = dir.filePath("Tesmarin");
  ASSERT_TRUE(QDir().mkpath(shown) && QDir().mkpath(other));
  // With a real file called "maio" in the folder, a dialog that split `copia "maio".tesmobd` at
  // its quotes would find a match for the piece between them and return the wrong path.
  writeFile(shown + "/maio", "outro arquivo");
  writeFile(shown + "/existente \"1\".tesmobd", "um backup antigo");

  const QString replace = "existente \"1\".tesmobd já existe.\nDeseja substituí-la?";
  const QString notFound =
      "sumido \"1\".tesmobd\nArquivo não encontrado.\nVerifique se foi "
      "indicado um nome correto para o arquivo.";
  const auto save = controls::FileDialogRequest::Save;
  const auto open = controls::FileDialogRequest::Open;
  // An empty `expected` stands for a refused name. The cases mix bare names, resolved against the
  // shown folder, with full paths into the other folder, which must not be redirected. A name
  // without an extension must not gain one from the filter.
  const struct {
    controls::FileDialogRequest::Kind kind;
    bool confirmOverwrite;
    QString typed;
    QString expected;
    QStringList boxes;
  } cases[] = {
      {save, false, "copia \"maio\".tesmobd", shown + "/copia \"maio\".tesmobd", {}},
      {save, false, "nome'aspas\".tesmobd", shown + "/nome'aspas\".tesmobd", {}},
      {save, false, other + "/x \"dados.tesmobd\"", other + "/x \"dados.tesmobd\"", {}},
      {save, false, "copia \"maio\"", shown + "/copia \"maio\"", {}},
      {save, false, "copia de maio.tesmobd", shown + "/copia de maio.tesmobd", {}},
      {save, false, other + "/copia.tesmobd", other + "/copia.tesmobd", {}},
      {save, true, "existente \"1\".tesmobd", shown + "/existente \"1\".tesmobd", {replace}},
      {open, false, "existente \"1\".tesmobd", shown + "/existente \"1\".tesmobd", {}},
      {open, false, "sumido \"1\".tesmobd", "", {notFound}},
  };
  for (const auto& c : cases) {
    controls::CommonDialog dialog;
    // The trailing slash gives the dialog a starting folder with no name filled in.
    dialog.setFileName(shown + "/");
    dialog.setFilter("Arquivo de banco de dados(*.tesmobd)|*.tesmobd");
    dialog.setConfirmOverwrite(c.confirmOverwrite);
    const TypedAnswer answer = typeIntoRealDialog(dialog, c.kind, c.typed);
    EXPECT_EQ(answer.fileName, c.expected) << c.typed.toStdString();
    EXPECT_EQ(answer.boxes, c.boxes) << c.typed.toStdString();
    // The dialog stays open exactly where no file is expected, after the "not found" box; an
    // accepted name closes it.
    EXPECT_EQ(answer.stayedOpen, c.expected.isEmpty()) << c.typed.toStdString();
  }
  // Agreeing to the replacement just hands the name back. The dialog itself writes nothing, so the
  // old contents are still there.
  EXPECT_EQ(contents(shown + "/existente \"1\".tesmobd"), "um backup antigo");
}

// ---- DateField ----

TEST(DateFieldControl, ValueIsWrittenAndReadAsText) {
  controls::DateField field;
  EXPECT_EQ(field.value(), "");

  // Both year-first and day-first text is accepted, with blanks around it, and reads back year
  // first. The return value separates a deliberate blank from a refused text, since value() is
  // empty after both.
  const struct {
    const char* written;
    bool accepted;
    const char* read;
  } cases[] = {
      {"2024/05/07", true, "2024/05/07"},
      {"07/05/2024", true, "2024/05/07"},
      {" 2024/12/31 ", true, "2024/12/31"},
      {"", true, ""},
      {"   ", true, ""},
      {"2024/02/30", false, ""},
      {"lixo", false, ""},
  };
  for (const auto& c : cases) {
    // Starting from a real date shows that refused text empties the field; without it, an empty
    // result could be a leftover.
    field.setValue("2000/01/01");
    EXPECT_EQ(field.setValue(c.written), c.accepted) << c.written;
    EXPECT_EQ(field.value(), c.read) << c.written;
  }
  field.setValue("07/05/2024");
  // The box shows the day first while value() gives the year first: 07/05/2024 is 7 May, not 5
  // July.
  EXPECT_EQ(field.editor()->text(), "07/05/2024");
  EXPECT_EQ(field.date(), QDate(2024, 5, 7));
}

TEST(DateFieldControl, TypedDatesReadBackInTheStoredForm) {
  controls::DateField field;
  field.show();
  // A complete, real date comes back year first. Otherwise value() returns the box's text as it
  // stands, so a caller can tell an unfinished or impossible date from a blank one.
  const struct {
    const char* typed;
    const char* read;
  } cases[] = {
      {"07052024", "2024/05/07"},
      {"0705", "07/05/"},          // a day typed in part is no date
      {"31022024", "31/02/2024"},  // nor is a day that does not exist
  };
  for (const auto& c : cases) {
    field.editor()->clear();
    // The typed digits fill the places between the slashes, so typing has to start at the first
    // position.
    field.editor()->setCursorPosition(0);
    QTest::keyClicks(field.editor(), c.typed);
    EXPECT_EQ(field.value(), c.read) << c.typed;
  }
  // Cleared by keyboard: blank again.
  field.editor()->selectAll();
  QTest::keyClick(field.editor(), Qt::Key_Delete);
  EXPECT_EQ(field.value(), "");
}

// Puts the date field between two line edits. Tab order follows the order of creation, so Tab
// enters the field from `before` and leaves it to `after`. Focus starts in `before`, outside the
// field.
class DateFieldInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    before = new QLineEdit(&window);
    field = new controls::DateField(&window);
    after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(field);
    layout->addWidget(after);
    showActive(window);
    before->setFocus();
  }

  // The window owns the widgets below it as children; the pointers are just for access and are
  // never deleted here.
  QWidget window;
  QLineEdit* before;
  controls::DateField* field;
  QLineEdit* after;
};

TEST_F(DateFieldInWindow, FocusGainedAndLostOnlyWhenTheFocusReallyMoves) {
  // The spies start after SetUp has placed the focus, so the first Tab is the first event they can
  // see.
  QSignalSpy gained(field, &controls::DateField::focusGained);
  QSignalSpy lost(field, &controls::DateField::focusLost);

  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(field->editor()->hasFocus());
  EXPECT_EQ(gained.count(), 1);

  // Picking a day from the calendar keeps the focus in the field.
  field->showCalendar();
  ASSERT_NE(field->calendar(), nullptr);
  // The key must go to the part of the calendar that holds the focus; the calendar itself is used
  // when no inner widget does.
  QTest::keyClick(field->calendar()->focusWidget() ? field->calendar()->focusWidget()
                                                   : field->calendar(),
                  Qt::Key_Return);
  // Picking a day closes the calendar, and calendar() is null again. The opening and closing moved
  // the focus within the field's own widgets, so neither signal may fire.
  EXPECT_EQ(field->calendar(), nullptr);
  EXPECT_FALSE(field->value().isEmpty());
  EXPECT_EQ(lost.count(), 0);
  EXPECT_EQ(gained.count(), 1);

  QTest::keyClick(field->editor(), Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  EXPECT_EQ(lost.count(), 1);

  // Focus given to the field ends up in its editor and counts as a second gain.
  field->setFocus();  // SetFocus after an invalid date
  EXPECT_TRUE(field->editor()->hasFocus());
  EXPECT_EQ(gained.count(), 2);
}

TEST_F(DateFieldInWindow, KeyPressHookMovesOnEnterAndSwallowsOrReplacesKeys) {
  // The handler receives the key code by reference and decides its fate: 0 swallows the key,
  // another code replaces it, and an untouched one goes through. Code 13 is Enter.
  QObject::connect(field, &controls::DateField::keyPressed, field, [this](int& key) {
    if (key == 13) {  // as Tab would
      // Sent straight to the editor from inside the handler, so the focus moves while the Enter
      // key is still being handled.
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(field->editor(), &tab);
    }
    if (key == 'x') key = 0;
    if (key == '9') key = '1';
  });
  field->setFocus();
  field->editor()->setCursorPosition(0);
  // "0x705" leaves 0705 once the x is dropped, and "2094" becomes 2014. The box then holds
  // 07/05/2014, read back as 2014/05/07.
  QTest::keyClicks(field->editor(), "0x705");  // "x" swallowed
  QTest::keyClicks(field->editor(), "2094");   // "9" typed as "1"
  EXPECT_EQ(field->value(), "2014/05/07");
  QTest::keyClick(field->editor(), Qt::Key_Return);
  EXPECT_TRUE(after->hasFocus());
}

TEST_F(DateFieldInWindow, BackgroundColourReachesTheTypingBox) {
  const QColor yellow(0xFF, 0xFF, 0xC0);
  field->setBackColor(yellow);
  EXPECT_EQ(field->backColor(), yellow);
  // The colour has to arrive in the inner editor's palette, since that is the box the user sees.
  // The change to white shows that a later colour replaces the first.
  EXPECT_EQ(field->editor()->palette().color(QPalette::Base), yellow);
  field->setBackColor(Qt::white);
  EXPECT_EQ(field->editor()->palette().color(QPalette::Base), QColor(Qt::white));

  field->setFontName("Arial");
  field->setFontSize(9.75);
  EXPECT_EQ(field->fontName(), "Arial");
  EXPECT_DOUBLE_EQ(field->editor()->font().pointSizeF(), 9.75);
}

// ---- TabStrip ----

class MainTabs : public ::testing::Test {
 protected:
  void SetUp() override {
    strip = new controls::TabStrip(&window);
    // Attached before the pages are added, so a signal raised by adding them would be counted.
    spy = std::make_unique<QSignalSpy>(strip, &controls::TabStrip::tabSwitched);
    page0 = new QWidget;
    page1 = new QWidget;
    list0 = new QLineEdit(page0);
    list1 = new QLineEdit(page1);
    strip->addTab(page0, "Tesmarin - DÉBITO X CRÉDITO");
    strip->addTab(page1, "Cadastro de Bancos e Caixas");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(strip);
    showActive(window);
  }

  // Clicks the middle of the tab in the tab bar's own coordinates, the way a user switches.
  void clickTab(int index) {
    QTabBar* bar = strip->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  QWidget window;
  controls::TabStrip* strip;
  QWidget* page0;
  QWidget* page1;
  QLineEdit* list0;
  QLineEdit* list1;
  // Declared last and so destroyed first, while the strip it listens to still exists. It is a
  // pointer because a spy needs its sender when it is built, and SetUp creates that.
  std::unique_ptr<QSignalSpy> spy;
};

TEST_F(MainTabs, OnlyTheUserSwitchingTabsRaisesTabSwitched) {
  EXPECT_EQ(spy->count(), 0) << "adding pages is no switch";
  EXPECT_EQ(strip->activeTab(), 0);

  // A switch made by the program changes the active tab but leaves the count at 0, through either
  // call.
  strip->setActiveTab(1);
  EXPECT_EQ(strip->activeTab(), 1);
  strip->setCurrentIndex(0);  // as a window definition does
  EXPECT_EQ(spy->count(), 0);

  clickTab(1);
  EXPECT_EQ(strip->activeTab(), 1);
  EXPECT_EQ(spy->count(), 1);
  clickTab(1);  // the tab already active: no switch
  EXPECT_EQ(spy->count(), 1);

  list1->setFocus();
  // Ctrl+Tab moves on from the last of two tabs, so it wraps round to tab 0. It is a user's switch
  // and raises the count to 2.
  QTest::keyClick(list1, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(strip->activeTab(), 0);
  EXPECT_EQ(spy->count(), 2);

  // Tabs count from 0, so 5 lies beyond the two present.
  strip->setActiveTab(5);  // no such tab: nothing changes
  EXPECT_EQ(strip->activeTab(), 0);
}

// A screen reader presses a tab through the tab bar's accessible child: a switch made by the
// user. A page added or removed moves the active tab without one.
TEST_F(MainTabs, ATabPressedThroughAccessibilityIsTheUsersSwitch) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(strip->tabBar());
  ASSERT_NE(bar, nullptr);
  QAccessibleActionInterface* press = bar->child(1)->actionInterface();
  ASSERT_NE(press, nullptr);
  // No mouse or key event is involved here, so telling a user's switch from the program's cannot
  // rest on those events alone.
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(strip->activeTab(), 1);
  EXPECT_TRUE(list1->isVisible());
  EXPECT_EQ(spy->count(), 1);

  // Removing the active tab makes tab 0 active. The insertion at 0 then pushes that page to index
  // 1, and setCurrentIndex(0) moves to the new one. The active tab changed twice, yet the count
  // stays at 1.
  strip->removeTab(1);
  EXPECT_EQ(strip->activeTab(), 0);
  strip->insertTab(0, new QWidget, "Nova");
  strip->setCurrentIndex(0);
  EXPECT_EQ(strip->activeTab(), 0);
  EXPECT_EQ(spy->count(), 1);
}

TEST_F(MainTabs, ControlsOfATabShowOnlyWhileItIsActive) {
  EXPECT_TRUE(list0->isVisible());
  EXPECT_FALSE(list1->isVisible());
  clickTab(1);
  EXPECT_FALSE(list0->isVisible());
  EXPECT_TRUE(list1->isVisible());
}

// ---- Toolbar and ImageList ----

class MainToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    images = new controls::ImageList(&window);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
      images->add(squareIcon(colour));
    images->setObjectName("imglista");
    toolbar = new controls::Toolbar(&window);
    window.addToolBar(toolbar);
    // The toolbar refers to its pictures by object name; imageList() must later return this same
    // object.
    toolbar->setImageListName("imglista");
    // A button is caption, key and picture number, with pictures counted from 1. "-" is a
    // separator, and an entry starting with ">" belongs to the menu of the button before it, so
    // "Relatório" becomes a drop-down with two items.
    toolbar->setButtons({"Clientes|clientes|1", "Fornecedores|fornecedores|2", "-",
                         "Relatório||3", ">Tesmarin|rettesmo", ">Clientes|retclientes", "-",
                         "Sem chave||", "Sair|sair|3"});
    showActive(window);
    clicked = std::make_unique<QSignalSpy>(toolbar, &controls::Toolbar::buttonClicked);
    menuClicked = std::make_unique<QSignalSpy>(toolbar, &controls::Toolbar::buttonMenuClicked);
  }

  // Looks through the toolbar's own actions and returns the first match, or null. The drop-down's
  // items are not among them, so "Clientes" finds the button and not the menu item of the same
  // caption.
  QAction* buttonCaptioned(const QString& caption) {
    for (QAction* action : toolbar->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }

  void click(const QString& caption) {
    QAction* action = buttonCaptioned(caption);
    ASSERT_NE(action, nullptr) << caption.toStdString();
    QTest::mouseClick(toolbar->buttonWidget(action), Qt::LeftButton);
  }

  QMainWindow window;
  controls::ImageList* images;
  controls::Toolbar* toolbar;
  std::unique_ptr<QSignalSpy> clicked;
  std::unique_ptr<QSignalSpy> menuClicked;
};

TEST_F(MainToolbar, ButtonsRaiseTheirKeysExactly) {
  click("Clientes");
  click("Sair");
  click("Sem chave");
  // Three clicks give two signals: a button with an empty key raises nothing.
  ASSERT_EQ(clicked->count(), 2);
  EXPECT_EQ(clicked->at(0)[0].toString(), "clientes");
  EXPECT_EQ(clicked->at(1)[0].toString(), "sair");
  EXPECT_EQ(menuClicked->count(), 0);

  QToolButton* widget = toolbar->buttonWidget(buttonCaptioned("Clientes"));
  EXPECT_EQ(widget->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_FALSE(widget->icon().isNull());
  EXPECT_EQ(toolbar->imageList(), images);
  // Picture number 1 is the first one added, the red square. The sample is the middle of a 16
  // pixel rendering.
  EXPECT_EQ(buttonCaptioned("Clientes")->icon().pixmap(16).toImage().pixelColor(8, 8),
            QColor(Qt::red));
  EXPECT_EQ(toolbar->buttonByKey("fornecedores"), buttonCaptioned("Fornecedores"));
}

TEST_F(MainToolbar, DropDownButtonOpensItsMenuAndItsItemsRaiseTheirKeys) {
  QToolButton* dropDown = toolbar->buttonWidget(buttonCaptioned("Relatório"));
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(dropDown->popupMode(), QToolButton::InstantPopup);

  // The menu opens modally on the click; choose "Clientes" in it once it shows.
  QString openMenuItems;
  // The click below does not return while the menu is open. A timer of 0 fires inside the menu's
  // own event loop, where the item can be chosen.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If no menu came up, nothing is chosen and the count check further down reports the failure.
    if (!menu) return;
    for (QAction* item : menu->actions()) openMenuItems += item->text() + ";";
    QAction* item = menu->actions().value(1);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
  QTest::mouseClick(dropDown, Qt::LeftButton);
  // Polls for up to 100 * 10 ms, about a second, and stops as soon as the signal has arrived.
  for (int i = 0; i < 100 && menuClicked->count() == 0; ++i) QTest::qWait(10);
  ASSERT_EQ(menuClicked->count(), 1);
  EXPECT_EQ(openMenuItems, "Tesmarin;Clientes;");
  EXPECT_EQ(menuClicked->at(0)[0].toString(), "retclientes");
  EXPECT_EQ(clicked->count(), 0) << "the drop-down button itself raises nothing";
}

TEST(ImageListControl, PicturesCountFromOne) {
  controls::ImageList images;
  // add() returns the number under which the picture is found again. With two pictures, 0 and 3
  // lie just outside the range and give a null icon instead of an error.
  EXPECT_EQ(images.add(squareIcon(Qt::red)), 1);
  EXPECT_EQ(images.add(squareIcon(Qt::blue)), 2);
  EXPECT_TRUE(images.icon(0).isNull());
  EXPECT_TRUE(images.icon(3).isNull());
  EXPECT_EQ(images.icon(2).pixmap(8).toImage().pixelColor(4, 4), QColor(Qt::blue));
}

// ---- MenuDecoration ----

class DecoratedWindow : public ::testing::Test {
 protected:
  // The object names are the keys by which pictures are assigned. A submenu carries its name on
  // the QMenu, while its picture appears on the menu's action, so the tests read that icon through
  // menuAction().
  void SetUp() override {
    QMenu* principal = window.menuBar()->addMenu("Principal");
    principal->setObjectName("mnuprincipal");
    clientes = principal->addAction("Cadastro de Clientes");
    clientes->setObjectName("mnuclientes");
    sair = principal->addAction("Sair");
    sair->setObjectName("mnusair");
    genlogin = principal->addMenu("Gerenciador de login");
    genlogin->setObjectName("mnugenlogin");
    bloquear = genlogin->addAction("Bloquear software");
    bloquear->setObjectName("mnubloquearsoft");
    menu = principal;
  }

  QMainWindow window;
  QMenu* menu;
  QMenu* genlogin;
  QAction* clientes;
  QAction* sair;
  QAction* bloquear;
};

TEST_F(DecoratedWindow, ACheckedItemWithAPictureShowsItsTick) {
  clientes->setCheckable(true);
  // The item is made checkable first, and its icon is then read in both the On and Off states.
  new controls::MenuDecoration(&window, {{"mnuclientes", squareIcon(Qt::red)}}, 24);
  const QImage off = clientes->icon().pixmap(24, 24, QIcon::Normal, QIcon::Off).toImage();
  const QImage on = clientes->icon().pixmap(24, 24, QIcon::Normal, QIcon::On).toImage();
  EXPECT_EQ(off.pixelColor(20, 20), QColor(Qt::red));
  // The tick is drawn into the On picture, so the two images differ, while the corner pixel stays
  // red because the tick covers just a part of it.
  EXPECT_NE(on, off);
  EXPECT_EQ(on.pixelColor(2, 2), QColor(Qt::red)) << "the picture stays visible";
}

TEST_F(DecoratedWindow, NamedItemsGetPicturesDrawnAtTheGivenSize) {
  // Beside ordinary items the table names a menu bar title, which must stay without a picture, and
  // a name that no item has, which must simply be ignored.
  new controls::MenuDecoration(&window,
                               {{"mnuclientes", squareIcon(Qt::red)},
                                {"mnugenlogin", squareIcon(Qt::green)},
                                {"mnubloquearsoft", squareIcon(Qt::blue)},
                                {"mnuprincipal", squareIcon(Qt::gray)},
                                {"mnunaoexiste", squareIcon(Qt::black)}},
                               24);
  EXPECT_FALSE(clientes->icon().isNull());
  EXPECT_TRUE(sair->icon().isNull());
  EXPECT_FALSE(genlogin->menuAction()->icon().isNull());
  EXPECT_FALSE(bloquear->icon().isNull());
  EXPECT_TRUE(menu->menuAction()->icon().isNull()) << "a menu bar item keeps its caption";

  // The size is asked of the style with the menu passed along, because it belongs to one window's
  // menus. The submenu must give the same answer as its parent.
  EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), 24);
  EXPECT_EQ(genlogin->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, genlogin), 24);
  EXPECT_GE(menu->actionGeometry(clientes).height(), 24);

  // Another window (the popup holder) draws its pictures larger; this one keeps 24.
  QWidget holder;
  auto* pop = new QMenu("contas a pagar", &holder);
  pop->setObjectName("poppagar");
  QAction* adicionar = pop->addAction("Adicionar");
  adicionar->setObjectName("popadicionarpagar");
  new controls::MenuDecoration(&holder, {{"popadicionarpagar", squareIcon(Qt::red)}}, 32);
  EXPECT_EQ(pop->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, pop), 32);
  EXPECT_GE(pop->actionGeometry(adicionar).height(), 32);
  // Asked again after the second decoration exists: its 32 must not replace the 24 of the first
  // window.
  EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), 24);
}

TEST_F(DecoratedWindow, WindowDefinitionFormAppliesOnceTheWindowIsBuilt) {
  QTemporaryDir dir;
  const QString picture = dir.filePath("clientes.png");
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::red);
  ASSERT_TRUE(pixmap.save(picture));

  // As a window definition builds it: created, then its properties written.
  auto* decoration =
      new controls::MenuDecoration(window.centralWidget() ? window.centralWidget() : &window);
  // Size and pictures arrive after construction, so the constructor cannot apply them yet. The
  // icons are therefore checked after events have been processed.
  decoration->setPictureSize(24);
  // Each usable entry is an item name and a picture file split by "|". A name without an item and
  // an entry without a separator must do no harm to the valid one.
  decoration->setPictures({"mnuclientes|" + picture, "mnuoutro|" + picture, "semseparador"});
  EXPECT_EQ(decoration->pictureSize(), 24);
  EXPECT_FALSE(decoration->isVisible());
  // Gives the event loop a turn, after which the pictures and the menu's icon size are in place.
  QCoreApplication::processEvents();
  EXPECT_FALSE(clientes->icon().isNull());
  EXPECT_TRUE(sair->icon().isNull());
  EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), 24);
}

}  // namespace
