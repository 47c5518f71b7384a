// The hosting of control modules: the registration store, property bags, value conversions,
// creation by class identity, members by name and id, registration at start, definitions.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QJsonDocument>

#include "app/core/controlregistration.h"
#include "platform/hosting/controlsite.h"
#include "platform/hosting/conversions.h"
#include "platform/hosting/fontobject.h"
#include "tests/controls/control_modules.h"
#include "tests/support/folders.h"

using namespace hosting;

namespace {

// A plain literal in a QVariant would be stored as int; the cast to qint16 gives the 16-bit type
// that the tests need to tell apart from the 32-bit one.
QVariant int16(qint16 value) { return QVariant::fromValue(value); }

// The braces hold the same identity as kStatusBarClass. The two must stay in step, since the tests
// write a path under this key and then create the control by that class.
const QString kStatusBarServer =
    "HKEY_CLASSES_ROOT\\CLSID\\{4F3BE2ED-82CC-4EDB-8D77-9643C967BE62}\\InprocServer32";

// Opens its own Store, so it reports what other Store objects have saved. The empty value name
// addresses the key's default value, where the module path is kept.
QString registeredPath() {
  QString path;
  registry::Store().read(kStatusBarServer, "", &path);
  return path;
}

// The save is needed because neither ControlSite nor ensureControlsRegistered is handed this
// Store; they can learn of the path only through the saved registrations.
void registerPath(const QString& path) {
  registry::Store store;
  store.write(kStatusBarServer, "", path);
  store.save();
}

// ---- The registration store ----

TEST(RegistryStore, KeysAndValueNamesMatchWithoutRegardToCase) {
  // Declared before any Store, so that the registration file lies in the temporary configuration
  // folder, as the check for registry.ini confirms.
  TempProgramFolders folders;
  const QString run = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  {
    registry::Store store;
    store.write(run, "Tesmarin", "/usr/bin/tesmarin");
    store.write("HKEY_CURRENT_USER\\Software\\Tesmarin Extra", "", "outro");
    EXPECT_TRUE(store.save());
  }
  EXPECT_TRUE(QFile::exists(folders.configFolder() + "/registry.ini"));

  // The writing Store went out of scope above, so these reads depend on what was saved to the file
  // and not on values held in memory.
  registry::Store store;
  QString value;
  ASSERT_TRUE(store.read(run.toLower(), "TESMARIN", &value));
  EXPECT_EQ(value, "/usr/bin/tesmarin");
  // Forward slashes and a trailing separator name the same key as the backslash form.
  EXPECT_TRUE(store.read("hkey_current_user/software/microsoft/windows/currentversion/run/",
                         "tesmarin", &value));
  EXPECT_FALSE(store.read(run, "Outro", &value));
  // The key exists and holds a named value, but no default value was written to it, so reading the
  // empty name fails.
  EXPECT_FALSE(store.read(run, "", &value));

  // A write in another spelling replaces the value, keeping the stored spelling.
  store.write(run.toUpper(), "tesmarin", "/opt/tesmarin");
  store.save();
  // The QMap lookup is case-sensitive, so it finds the value only if the first spelling of both
  // key and name survived the upper-case write. QSettings lists keys with forward slashes.
  EXPECT_EQ(storeContents().value(
                "HKEY_CURRENT_USER/Software/Microsoft/Windows/CurrentVersion/Run/Tesmarin"),
            "/opt/tesmarin");

  // Removing a key takes its values and the keys below it, not a key that only starts alike.
  store.removeKey("hkey_current_user\\software\\microsoft");
  store.save();
  EXPECT_FALSE(store.read(run, "Tesmarin", &value));
  EXPECT_TRUE(store.read("HKEY_CURRENT_USER\\Software\\Tesmarin Extra", "", &value));
}

// ---- Property bags ----

TEST(PropertyBag, ValueEqualToItsDefaultIsLeftOutAndNamesIgnoreCase) {
  PropertyBag bag;
  EXPECT_EQ(bag.write("Caption", " StatusBar", " StatusBar"), S_OK);
  EXPECT_EQ(bag.write("BackColor", 255, 0), S_OK);
  EXPECT_EQ(bag.write("Enabled", false, false), S_OK);
  EXPECT_EQ(bag.names(), QStringList{"BackColor"});
  // Replaces the earlier entry instead of adding a second one. The bag takes over the latest
  // spelling, unlike the registration store, which keeps the first.
  EXPECT_EQ(bag.write("backcolor", 12, 0), S_OK);
  EXPECT_EQ(bag.names(), QStringList{"backcolor"});
  EXPECT_EQ(bag.write("BACKCOLOR", 0, 0), S_OK);  // back to its default: gone
  EXPECT_TRUE(bag.names().isEmpty());

  QVariant value = "default";
  bag.write("Caption", " Pronto", " StatusBar");
  // A missing name is no error: read returns S_OK and leaves the variable alone, so a caller puts
  // the default in it beforehand.
  EXPECT_EQ(bag.read("Missing", &value), S_OK);
  EXPECT_EQ(value, "default");
  EXPECT_EQ(bag.read("CAPTION", &value), S_OK);
  EXPECT_EQ(value, " Pronto");

  // A QPoint is not a kind of value the bag can hold. The refused write adds no entry, so Caption
  // remains the only name.
  EXPECT_EQ(bag.write("Image", QVariant::fromValue(QPoint(1, 1)), int16(0)), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(bag.names(), QStringList{"Caption"});
}

TEST(PropertyBag, SameValue) {
  QImage red(2, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  // QImage shares its pixels until one copy is changed; fill detaches blue, and red keeps its
  // colour.
  QImage blue = red;
  blue.fill(Qt::blue);
  QFont arial("Arial", 8.25);
  QFont arialLower("arial", 8.25);
  QFont bold = arial;
  bold.setBold(true);
  struct Case {
    QVariant a, b;
    bool same;
  };
  // Numbers compare across types, with true equal to -1, as in the integer conversions. Texts
  // compare exactly and never equal a number. Font families ignore case, images compare by
  // content, and a null image equals an empty value, though an empty value differs from 0.
  const Case cases[] = {
      {int16(0), 0, true},
      {0, 0.0, true},
      {false, 0, true},
      {true, -1, true},
      {255, 256, false},
      {"Pronto", "pronto", false},
      {"0", 0, false},
      {QDateTime(QDate(2005, 6, 25), QTime(10, 30)), QDateTime(QDate(2005, 6, 25), QTime(10, 30)),
       true},
      {QDateTime(QDate(2005, 6, 25), QTime(10, 30)), QDateTime(QDate(2005, 6, 25), QTime(0, 0)),
       false},
      {arial, arialLower, true},
      {arial, bold, false},
      {red, red.copy(), true},
      {red, blue, false},
      {QImage(), QVariant(), true},
      {QVariant(), 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sameValue(c.a, c.b), c.same) << c.a.toString().toStdString() << " / "
                                           << c.b.toString().toStdString();
}

TEST(PropertyBag, JsonFormKeepsEveryKindOfValue) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  QFont font("Arial", 8.25);
  font.setItalic(true);
  const QList<QPair<QString, QVariant>> values = {
      {"i2", int16(-3)},
      {"i4", 70000},
      {"r8", 3.5},
      {"bool", true},
      {"str", " Relatório"},
      {"date", QDateTime(QDate(2005, 6, 25), QTime(10, 30))},
      {"font", font},
      {"picture", picture},
  };
  PropertyBag bag;
  // The empty default differs from each of these values, so none is left out of the bag.
  for (const auto& [name, value] : values) bag.write(name, value, QVariant());
  // An empty value differs from the default 0 and is therefore stored.
  bag.write("empty", QVariant(), 0);

  PropertyBag back;
  ASSERT_EQ(PropertyBag::fromJson(bag.toJson(), &back), S_OK);
  EXPECT_EQ(back.toJson(), bag.toJson());
  for (const auto& [name, value] : values) {
    QVariant read;
    back.read(name, &read);
    // sameValue accepts a qint16 and an int of equal value, so the type is checked separately;
    // otherwise an i2 that came back as an i4 would pass.
    EXPECT_EQ(read.metaType(), value.metaType()) << name.toStdString();
    EXPECT_TRUE(sameValue(read, value)) << name.toStdString();
  }
  // Starting from 5 separates a stored empty value from a lost one: a missing name would leave the
  // 5 in place.
  QVariant empty = 5;
  back.read("empty", &empty);
  EXPECT_FALSE(empty.isValid());
}

TEST(PropertyBag, MalformedJsonIsRefused) {
  // The cases include an unknown type tag, two names differing only in case, 70000 in a 16-bit
  // field, a fraction in an integer, a bare value without a tag, two tags for one value, and a
  // font without all its parts.
  const char* malformed[] = {
      R"({"caption": {"text": "x"}})",
      R"({"caption": {"str": "x"}, "Caption": {"str": "y"}})",
      R"({"backstyle": {"i2": 70000}})",
      R"({"backcolor": {"i4": 2.5}})",
      R"({"caption": "x"})",
      R"({"caption": {"str": "x", "i2": 1}})",
      R"({"font": {"font": {"size": 8}}})",
      R"({"picture": {"picture": "bm90IGEgcGljdHVyZQ=="}})",
  };
  for (const char* json : malformed) {
    PropertyBag bag;
    // QJsonDocument turns unparsable text into an empty object, so each case has to be valid JSON
    // for the refusal to come from the bag's own checks.
    EXPECT_EQ(PropertyBag::fromJson(QJsonDocument::fromJson(json).object(), &bag), E_FAIL)
        << json;
  }
}

// ---- Conversions before a member is entered ----

TEST(Conversions, Integers) {
  struct Case {
    QVariant value;
    Status status;
    qint32 result;
  };
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. An empty value
  // converts to 0, but an empty text is a type mismatch. The result in a failing row is not
  // compared.
  const Case cases[] = {
      {int16(-7), S_OK, -7},
      {2.5, S_OK, 2},
      {3.5, S_OK, 4},
      {-2.5, S_OK, -2},
      {true, S_OK, -1},
      {QVariant(), S_OK, 0},
      {" 12 ", S_OK, 12},
      {"1,5", S_OK, 2},  // the program's decimal comma
      {"1.5", S_OK, 2},  // read again in the C locale
      {"doze", DISP_E_TYPEMISMATCH, 0},
      {"", DISP_E_TYPEMISMATCH, 0},
      {QVariant::fromValue(QPoint()), DISP_E_TYPEMISMATCH, 0},
      {32767, S_OK, 32767},
      {32768, DISP_E_OVERFLOW, 0},
      {-32769, DISP_E_OVERFLOW, 0},
  };
  for (const Case& c : cases) {
    // The 99 shows that a failed conversion leaves its output untouched.
    qint16 i2 = 99;
    const Status status = toI2(c.value, &i2);
    EXPECT_EQ(status, c.status) << c.value.toString().toStdString();
    EXPECT_EQ(i2, status == S_OK ? c.result : 99) << c.value.toString().toStdString();
  }
  qint32 i4 = 0;
  EXPECT_EQ(toI4(32768, &i4), S_OK);
  EXPECT_EQ(i4, 32768);
  EXPECT_EQ(toI4(3e9, &i4), DISP_E_OVERFLOW);
  // The range decides, not the source type: a 64-bit number at the lowest 32-bit value still fits.
  EXPECT_EQ(toI4(QVariant::fromValue<qlonglong>(-2147483648LL), &i4), S_OK);
}

TEST(Conversions, BooleansTextsAndDates) {
  bool flag = false;
  EXPECT_EQ(toBool("True", &flag), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(toBool(0, &flag), S_OK);
  EXPECT_FALSE(flag);
  EXPECT_EQ(toBool("talvez", &flag), DISP_E_TYPEMISMATCH);

  QString text;
  EXPECT_EQ(toText(3.5, &text), S_OK);
  EXPECT_EQ(text, "3,5");
  EXPECT_EQ(toText(true, &text), S_OK);
  EXPECT_EQ(text, "True");
  EXPECT_EQ(toText(QVariant::fromValue(QPoint()), &text), DISP_E_TYPEMISMATCH);

  QDateTime date;
  // An empty value becomes day zero of the automation date scale, just as it becomes 0 among
  // integers.
  EXPECT_EQ(toDate(QVariant(), &date), S_OK);
  EXPECT_EQ(date, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  EXPECT_EQ(toDate("2005-06-25T10:30:00", &date), S_OK);
  EXPECT_EQ(date, QDateTime(QDate(2005, 6, 25), QTime(10, 30)));
  EXPECT_EQ(toDate(QDate(2024, 2, 29), &date), S_OK);
  EXPECT_EQ(date, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
  // Automation dates begin with the year 100, so the last day of the year 99 is one day too early.
  EXPECT_EQ(toDate(QDate(99, 12, 31), &date), DISP_E_OVERFLOW);
  EXPECT_EQ(toDate("amanhã", &date), DISP_E_TYPEMISMATCH);
  // Still the date from the last successful call; neither failure above wrote to it.
  EXPECT_EQ(date, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

// ---- Creation by class identity and members ----

class HostTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the window and its child controls go before the
  // folders they were created under.
  TempProgramFolders folders;
  QWidget window;
};

TEST_F(HostTest, ClassWithoutAUsableRegistrationIsNotCreated) {
  const QString missing = folders.path("gone/Faixel.ocx");
  // The empty path comes first and is not written, so that round runs with no registration at all.
  // The bare file name is then refused although a module of that name lies beside the executable,
  // and the last path is absolute but names no file.
  for (const QString& path : {QString(), QString("Faixel.ocx"), missing}) {
    if (!path.isEmpty()) registerPath(path);
    // Reset to S_OK in each round, so the error must come from this call and not from the one
    // before.
    Status status = S_OK;
    EXPECT_EQ(ControlSite::create(kStatusBarClass, &window, nullptr, {2535, 390}, &status),
              nullptr)
        << path.toStdString();
    EXPECT_EQ(status, REGDB_E_CLASSNOTREG) << path.toStdString();
  }
}

TEST_F(HostTest, MembersByNameAndByIdRefuseWhatTheControlLacks) {
  ensureControlsRegistered();
  ControlSite* bar = ControlSite::create(kStatusBarClass, &window, nullptr, {2535, 390});
  ASSERT_NE(bar, nullptr);
  QVariant value;
  EXPECT_EQ(bar->get("CAPTION", &value), S_OK);
  EXPECT_EQ(value, " Barra de status");

  const qint32 caption = 0x68030002;
  struct Case {
    const char* what;
    Status status;
    Status expected;
  };
  // The calls run here, from top to bottom, while the table is built. An unknown name and an
  // unknown id give different errors; a known member used in the wrong way counts as not found,
  // and the right use with the wrong number of arguments gives a count error. The successful write
  // stands last.
  const Case cases[] = {
      {"unknown name", bar->get("Legenda", &value), DISP_E_UNKNOWNNAME},
      {"unknown id", bar->invoke(0x12345, Get, {}, &value), DISP_E_MEMBERNOTFOUND},
      {"property called", bar->invoke(caption, Method, {}, nullptr), DISP_E_MEMBERNOTFOUND},
      {"Font by value", bar->put("Font", value), DISP_E_MEMBERNOTFOUND},
      {"Caption by reference", bar->putRef("Caption", &window), DISP_E_MEMBERNOTFOUND},
      {"method read", bar->get("Refresh", &value), DISP_E_MEMBERNOTFOUND},
      {"read with an argument", bar->invoke(caption, Get, {1}, &value), DISP_E_BADPARAMCOUNT},
      {"write without one", bar->invoke(caption, Put, {}, nullptr), DISP_E_BADPARAMCOUNT},
      {"method with one", bar->invoke(0x6003000A, Method, {1}, nullptr), DISP_E_BADPARAMCOUNT},
      {"write by id", bar->invoke(caption, Put, {"Pronto"}, nullptr), S_OK},
  };
  for (const Case& c : cases) EXPECT_EQ(c.status, c.expected) << c.what;
  // Reading by name what was written by id shows that both reach the same property.
  EXPECT_EQ(bar->get("Caption", &value), S_OK);
  EXPECT_EQ(value, " Pronto");
}

// ---- Registration at start ----

// A registration counts only when it names the module shipped beside the program, so that the
// program never loads another build's library (a copy elsewhere, or the same file reached by
// another path, is registered anew).
TEST_F(HostTest, StartRegistersAMissingOrStaleModuleAndLeavesAGoodOneAlone) {
  const QString built = QFileInfo(modulePath("Faixel.ocx")).canonicalFilePath();
  ensureControlsRegistered();
  EXPECT_EQ(registeredPath(), built);

  // A real copy of the module, so it is its location that makes the registration stale, not a
  // missing file.
  const QString elsewhere = folders.path("Faixel.ocx");
  ASSERT_TRUE(QFile::copy(modulePath("Faixel.ocx"), elsewhere));
  // For a module in /a/b this gives /a/b/../b/Faixel.ocx: the same file, but a different text from
  // the canonical path.
  const QString roundabout =
      QFileInfo(built).absolutePath() + "/../" + QFileInfo(built).dir().dirName() + "/Faixel.ocx";
  for (const QString& stale : {folders.path("old/Faixel.ocx"), elsewhere, roundabout}) {
    registerPath(stale);
    ensureControlsRegistered();
    EXPECT_EQ(registeredPath(), built) << stale.toStdString();
  }

  // Compares the whole store, so a needless rewrite that changed any other value would show as
  // well.
  const QMap<QString, QString> before = storeContents();
  ensureControlsRegistered();
  EXPECT_EQ(storeContents(), before);
}

// ---- Window definitions ----

TEST_F(HostTest, EveryShippedDefinitionIsWellFormed) {
  const QStringList files = QDir(":/definitions").entryList({"*.controls.json"});
  // Without this check, an empty resource folder would let the loop pass without testing anything.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    QList<ControlDefinition> controls;
    // The window name is the part before the first dot: frmprincipal.controls.json gives
    // frmprincipal.
    EXPECT_EQ(readDefinitions(file.section('.', 0, 0), &controls), S_OK) << file.toStdString();
    EXPECT_FALSE(controls.isEmpty()) << file.toStdString();
  }
}

TEST_F(HostTest, MainWindowStatusBarComesFromItsDefinition) {
  ensureControlsRegistered();
  Status status = E_FAIL;
  ControlSite* bar = createFromDefinition(&window, "frmprincipal", "statusbar", &status);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(status, S_OK);
  EXPECT_EQ(bar->objectName(), "statusbar");
  EXPECT_EQ(bar->parentWidget(), &window);
  // A twip is 1/1440 inch, so at 96 dots per inch this is 792 by 26 pixels.
  EXPECT_EQ(bar->extentTwips(), QSize(11880, 390));
  QVariant caption;
  bar->get("Caption", &caption);
  EXPECT_EQ(caption, " Barra de status");
  // The Font property yields an object, not a QFont. The cast gives null both for a missing value
  // and for an object of another class.
  auto* font = qobject_cast<FontObject*>([&] {
    QVariant value;
    bar->get("Font", &value);
    return value.value<QObject*>();
  }());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->font().family(), "Arial");
  EXPECT_EQ(font->font().pointSizeF(), 8.25);

  // An unknown control in a known window and an unknown window both end in null with E_FAIL.
  EXPECT_EQ(createFromDefinition(&window, "frmprincipal", "outra", &status), nullptr);
  EXPECT_EQ(status, E_FAIL);
  EXPECT_EQ(createFromDefinition(&window, "frmnenhum", "statusbar", &status), nullptr);
  EXPECT_EQ(status, E_FAIL);
}

}  // namespace
