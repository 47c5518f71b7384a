/*
 * Drives the network-mode window with simulated mouse clicks and checks what its controls show,
 * which settings are stored, and which boxes and dialogs it asked for. The stored mode and path
 * are read when the window loads, so tests that need a given state save the settings before
 * calling open(). A dialog's answer is likewise scripted before the click that asks for it. Tests
 * that load the window repeatedly unload it between rows, because the shared instance would
 * otherwise keep its old state.
 */
#include "app/core/frmrede.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <optional>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "platform/ado/connection.h"
#include "platform/controls/button.h"
#include "platform/settings.h"
#include "tests/support/datafixture.h"
#include "tests/support/pixels.h"
#include "tests/support/scripted.h"

namespace {

// The marker default makes a key that was never written differ from one saved with an empty value,
// so a load that quietly stored something would show up in a before and after comparison.
QString storedSetting(const char* key) {
  return settings::GetSetting(config::kApplication, config::kSection, QString::fromLatin1(key),
                              QStringLiteral("<unset>"));
}

// The window as the program shows it, over a fresh data file; unloaded after each test.
class FrmRedeTest : public ::testing::Test {
 protected:
  // GoogleTest runs this before the fixture's members are destroyed, so the window goes away while
  // the data file and the scripted boxes still exist.
  void TearDown() override { forms::unload<frmrede>(); }

  // The instance is shared: settings saved after this call are not picked up by calling it again,
  // unless the window was unloaded in between.
  frmrede& open() {
    frmrede& window = forms::shared<frmrede>();
    forms::showModeless(&window);
    return window;
  }
  // These lookups go by object name and give null when no child of that type carries it, so
  // renaming a control crashes the test at the dereference and not at an expectation.
  QCheckBox* chkrede(frmrede& w) { return w.findChild<QCheckBox*>(QStringLiteral("chkrede")); }
  QLineEdit* txtbd(frmrede& w) { return w.findChild<QLineEdit*>(QStringLiteral("txtbd")); }
  controls::Button* button(frmrede& w, const char* name) {
    return w.findChild<controls::Button*>(QString::fromLatin1(name));
  }
  // Qt does not deliver mouse events to a disabled control, so clicking cmdlocal has an effect
  // only while network mode is ticked.
  void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  // Declared first, so the data file is built before the scripted helpers and destroyed after
  // them.
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  ScriptedFileDialogs dialogs;
};

TEST_F(FrmRedeTest, ShowsTheFixedWindowWithItsControls) {
  frmrede& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Trabalhar em rede"));
  // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  // The check box has no text of its own because its caption is painted by the window, which the
  // next test verifies.
  EXPECT_TRUE(chkrede(w)->text().isEmpty());
  EXPECT_TRUE(txtbd(w)->isReadOnly());
  EXPECT_EQ(button(w, "cmdlocal")->caption(), QStringLiteral(". . ."));
  EXPECT_EQ(button(w, "cmdtestabd")->caption(), QStringLiteral("Testar local"));
}

// The two captions are painted in white on the deep blue background, beside the box and above
// the path.
TEST_F(FrmRedeTest, PaintsItsCaptionsInWhite) {
  frmrede& w = open();
  const QImage picture = w.grab().toImage();
  const QRect box = chkrede(w)->geometry();
  const QRect path = txtbd(w)->geometry();
  // The first strip starts 8 pixels right of the box. The second starts 24 pixels above the path
  // and is 20 high, so it stops 4 pixels short of it. Moving a caption outside these strips fails
  // the test.
  for (const QRect& caption : {QRect(box.right() + 8, box.top(), 120, box.height()),
                               QRect(path.left(), path.top() - 24, 120, 20)}) {
    // The corner must be clearly not white, or a plain white background would satisfy the next
    // check without any caption.
    EXPECT_FALSE(nearColour(picture.pixelColor(caption.topLeft()), Qt::white, 64));
    EXPECT_TRUE(showsColour(picture, caption, Qt::white, 8));
  }
}

TEST_F(FrmRedeTest, LoadShowsTheStoredModeAndSavesNothing) {
  const QString local = datafile::localPath();
  // The unsaved row has to stay first: the rows share one settings store and nothing resets it
  // between them. The "2" and "x" rows show that just the text "1" means network mode; other
  // values fall back to the local path.
  struct Case {
    const char* emRede;  // nullptr: never saved
    const char* redeLocal;
    bool ticked;
    QString shown;
  } cases[] = {
      {nullptr, nullptr, false, local},
      {"0", "SemRede", false, local},
      {"1", "/mnt/rede/dados.tesmobd", true, QStringLiteral("/mnt/rede/dados.tesmobd")},
      {"2", "SemRede", false, local},
      {"x", "SemRede", false, local},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emRede ? c.emRede : "unset");
    if (c.emRede) config::save(config::EmRede, QString::fromLatin1(c.emRede));
    if (c.redeLocal) config::save(config::RedeLocal, QString::fromLatin1(c.redeLocal));
    // Taken after the row's own saves and before the window loads, so a difference later can come
    // only from loading it.
    const QString emRedeBefore = storedSetting("EmRede");
    const QString redeLocalBefore = storedSetting("RedeLocal");

    frmrede& w = open();
    EXPECT_EQ(chkrede(w)->isChecked(), c.ticked);
    EXPECT_EQ(txtbd(w)->text(), c.shown);
    EXPECT_EQ(txtbd(w)->isEnabled(), c.ticked);
    EXPECT_EQ(button(w, "cmdlocal")->isEnabled(), c.ticked);
    EXPECT_EQ(storedSetting("EmRede"), emRedeBefore);
    EXPECT_EQ(storedSetting("RedeLocal"), redeLocalBefore);
    // Without the unload, the next open() would return this same window and the new row's settings
    // would not be read.
    forms::unload(&w);
    // Deferred deletions normally wait for the event loop, which this loop does not return to, so
    // they are flushed by hand before the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FrmRedeTest, TickingKeepsTheLocalFileAndUntickingReturnsToIt) {
  frmrede& w = open();
  click(chkrede(w));
  EXPECT_TRUE(chkrede(w)->isChecked());
  // There is no separate save step: the tick alone stores the mode, and stores the local path as
  // the network path until another is chosen.
  EXPECT_EQ(storedSetting("EmRede"), QStringLiteral("1"));
  EXPECT_EQ(storedSetting("RedeLocal"), datafile::localPath());
  EXPECT_TRUE(txtbd(w)->isEnabled());
  EXPECT_TRUE(button(w, "cmdlocal")->isEnabled());
  // Network mode on the local file's full path still opens the same file.
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_EQ(boxes.count(), 0);

  // A different path is chosen first, so that the return to the local file below is a real change
  // and not a value that never moved.
  dialogs.choose(QStringLiteral("/mnt/rede/outro.tesmobd"));
  click(button(w, "cmdlocal"));
  click(chkrede(w));
  EXPECT_FALSE(chkrede(w)->isChecked());
  EXPECT_EQ(storedSetting("EmRede"), QStringLiteral("0"));
  EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("SemRede"));
  EXPECT_EQ(txtbd(w)->text(), datafile::localPath());
  EXPECT_FALSE(txtbd(w)->isEnabled());
  EXPECT_FALSE(button(w, "cmdlocal")->isEnabled());
}

TEST_F(FrmRedeTest, BrowsingSavesAChosenFileAtOnceAndCancelChangesNothing) {
  config::save(config::EmRede, QStringLiteral("1"));
  config::save(config::RedeLocal, QStringLiteral("/mnt/a/dados.tesmobd"));
  frmrede& w = open();

  // The cancelled dialog runs first, against a known path, so a handler that stored an empty
  // result would lose "/mnt/a/dados.tesmobd" here.
  dialogs.cancel();
  click(button(w, "cmdlocal"));
  EXPECT_EQ(txtbd(w)->text(), QStringLiteral("/mnt/a/dados.tesmobd"));
  EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("/mnt/a/dados.tesmobd"));

  dialogs.choose(QStringLiteral("/mnt/b/dados.tesmobd"));
  click(button(w, "cmdlocal"));
  EXPECT_EQ(txtbd(w)->text(), QStringLiteral("/mnt/b/dados.tesmobd"));
  EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("/mnt/b/dados.tesmobd"));

  // The cancelled request counts too. A fatal check is used because back() on an empty list is
  // undefined.
  ASSERT_EQ(dialogs.requests().size(), 2u);
  const controls::FileDialogRequest& asked = dialogs.requests().back();
  EXPECT_EQ(asked.kind, controls::FileDialogRequest::Open);
  EXPECT_EQ(asked.title, QStringLiteral("Abrir Banco de dados em rede"));
  EXPECT_EQ(asked.filter, QStringLiteral("Arquivos de Banco de dados do software|*.tesmobd"));
  // The dialog opens without a proposed name, even though a path was already stored and shown.
  EXPECT_TRUE(asked.fileName.isEmpty());
}

TEST_F(FrmRedeTest, TestButtonTellsABusyFileFromOneThatDoesNotOpenAndSavesNothing) {
  QFile junk(data.folders().path(QStringLiteral("lixo.tesmobd")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // This file exists and can be read, but its content is not a database, so failing on it needs
  // more than an existence check.
  junk.write(QByteArray(2048, 'z'));
  junk.close();
  const QString missing = data.folders().path(QStringLiteral("nada.tesmobd"));
  const QString empty = data.folders().path(QStringLiteral("vazio.tesmobd"));
  // Opening for writing creates a file of zero bytes, and the temporary closes it at the end of
  // the statement.
  QFile(empty).open(QIODevice::WriteOnly);
  const QString noTables = data.folders().path(QStringLiteral("sem tabelas.tesmobd"));
  {
    // The inner scope closes this connection before the window tries the file. What remains is a
    // database that opens with the right password but has no tables, and the button must still
    // refuse it.
    ado::Connection other;
    other.create(noTables, config::databasePassword());
  }
  const QString shared = data.folders().path(QStringLiteral("Comum.tesmobd"));
  ASSERT_TRUE(datafile::create(shared, config::databasePassword()));

  // The shared file appears twice, first held and then free. The path is the same, so the change
  // from the busy message to success can come only from the lock.
  struct Case {
    QString path;
    QString prompt;
    int icon;
    QString title;
    bool held = false;  // another copy of the program holds the file past the wait
  } cases[] = {
      {datafile::localPath(), QStringLiteral("Teste relizado com sucesso!"), msgbox::vbInformation,
       QStringLiteral("Teste de banco de dados")},
      {junk.fileName(), QStringLiteral("Não foi possível conectar-se ao banco de dados da rede!"),
       msgbox::vbCritical, QStringLiteral("Erro")},
      {missing, QStringLiteral("Não foi possível conectar-se ao banco de dados da rede!"),
       msgbox::vbCritical, QStringLiteral("Erro")},
      {empty, QStringLiteral("Não foi possível conectar-se ao banco de dados da rede!"),
       msgbox::vbCritical, QStringLiteral("Erro")},
      {noTables, QStringLiteral("Não foi possível conectar-se ao banco de dados da rede!"),
       msgbox::vbCritical, QStringLiteral("Erro")},
      {shared,
       QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: outra cópia do "
                      "programa está gravando no banco de dados \"%1\"; tente de novo em "
                      "instantes.")
           .arg(shared),
       msgbox::vbCritical, QStringLiteral("Erro"), true},
      {shared, QStringLiteral("Teste relizado com sucesso!"), msgbox::vbInformation,
       QStringLiteral("Teste de banco de dados")},
  };
  config::save(config::EmRede, QStringLiteral("1"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    config::save(config::RedeLocal, c.path);
    frmrede& w = open();
    // Kept to prove that the button tests the path over a connection of its own and leaves the
    // program's current one in place and open.
    const auto connection = ModfuncBasicas::conexao();
    // Anything shown while opening is dropped, so the count of one below belongs to the click
    // alone.
    boxes.clear();
    // Declared before the transaction, so the connection outlives it. The optional lets only the
    // held row take the lock.
    ado::Connection holder;
    std::optional<ado::Transaction> held;
    if (c.held) {
      holder.open(c.path, config::databasePassword());
      // The exclusive transaction stays open for the whole click, which does not return until the
      // button's handler has finished waiting.
      held.emplace(holder, ado::Transaction::Mode::Exclusive);
    }
    click(button(w, "cmdtestabd"));
    held.reset();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, c.prompt);
    EXPECT_EQ(boxes.last().icon(), c.icon);
    EXPECT_EQ(boxes.last().title, c.title);
    EXPECT_EQ(storedSetting("EmRede"), QStringLiteral("1"));
    EXPECT_EQ(storedSetting("RedeLocal"), c.path);
    EXPECT_EQ(ModfuncBasicas::conexao(), connection);
    EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
    forms::unload(&w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Testing a path that does not exist must not create a database there as a side effect.
  EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
