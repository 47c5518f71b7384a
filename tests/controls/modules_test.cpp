// What both control libraries, Dialune.ocx and Faixel.ocx, offer as loadable modules: exactly
// their four exports, a registration that is written once and removed alone, and an unload
// count that follows every object they hand out.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QUuid>
#include <QWidget>

#include <tuple>
#include <vector>

#include "app/core/controlregistration.h"
#include "platform/hosting/controlsite.h"
#include "platform/hosting/server.h"
#include "platform/registry.h"
#include "tests/controls/control_modules.h"
#include "tests/support/folders.h"
#include "tests/support/printers.h"

using namespace hosting;

namespace {

// One registration value: its key, its name ("" for the key's default value) and its text.
// "{path}" stands for the module's own canonical path.
using Entry = std::tuple<QString, QString, QString>;

// One row of the test parameters: everything the tests expect to differ between the two modules.
// The file name serves twice, to locate the module and to name the test run.
struct Module {
  const char* file;
  QUuid classId;
  // Passed to createInstance, which must accept it as another way to ask for the control.
  QUuid defaultInterface;
  const char* className;
  // The values that registering must leave in the store. The test reads each of these back but
  // does not demand that they are the only ones written.
  std::vector<Entry> registration;
};

// A module reads as its file's name in GoogleTest's messages.
void PrintTo(const Module& module, std::ostream* out) { *out << module.file; }

// Must stay above kDialune and kFaixel: they are built from it when the program starts, and
// objects at namespace scope in one source file are initialised in the order they are defined.
const QString kRoot = "HKEY_CLASSES_ROOT\\";

const Module kDialune{
    "Dialune.ocx",
    kCalendarClass,
    QUuid("{703944EF-9203-11D2-8865-AD1268A0A52F}"),
    "DialuneCalendar",
    {
        {kRoot + "CLSID\\{703944F0-9203-11D2-8865-AD1268A0A52F}\\InprocServer32", "", "{path}"},
        {kRoot + "CLSID\\{703944F0-9203-11D2-8865-AD1268A0A52F}\\ProgID", "",
         "pvDialune.DialuneCalendar"},
        {kRoot + "CLSID\\{703944F0-9203-11D2-8865-AD1268A0A52F}\\MiscStatus", "", "139665"},
        {kRoot + "pvDialune.DialuneCalendar\\CLSID", "", "{703944F0-9203-11D2-8865-AD1268A0A52F}"},
        {kRoot + "TypeLib\\{703944EE-9203-11D2-8865-AD1268A0A52F}\\1.0", "",
         "»» Pluvem DialuneCalendar Control ««"},
        {kRoot + "TypeLib\\{703944EE-9203-11D2-8865-AD1268A0A52F}\\1.0", "HelpFile",
         "Dialune.hlp"},
        {kRoot + "TypeLib\\{703944EE-9203-11D2-8865-AD1268A0A52F}\\1.0", "Lcid", "409"},
        {kRoot + "Interface\\{703944EF-9203-11D2-8865-AD1268A0A52F}", "", "_DialuneCalendar"},
        {kRoot + "Interface\\{703944F2-9203-11D2-8865-AD1268A0A52F}", "", "__DialuneCalendar"},
    }};

const Module kFaixel{
    "Faixel.ocx",
    kStatusBarClass,
    QUuid("{0050DA6A-6036-4D8B-9ED7-EEC56B692125}"),
    "CenteloXpSB",
    {
        {kRoot + "CLSID\\{4F3BE2ED-82CC-4EDB-8D77-9643C967BE62}\\InprocServer32", "", "{path}"},
        {kRoot + "CLSID\\{4F3BE2ED-82CC-4EDB-8D77-9643C967BE62}\\ProgID", "", "lumo.CenteloXpSB"},
        {kRoot + "CLSID\\{4F3BE2ED-82CC-4EDB-8D77-9643C967BE62}\\MiscStatus", "", "164241"},
        {kRoot + "lumo.CenteloXpSB\\CLSID", "", "{4F3BE2ED-82CC-4EDB-8D77-9643C967BE62}"},
        {kRoot + "TypeLib\\{833F5E28-CA24-4D66-A4CA-388BE000C7D5}\\1.0", "", "lumo"},
        {kRoot + "Interface\\{61BC58A0-90EC-4A45-AE41-42FDFF0848E2}", "", "__CenteloXpSB"},
    }};

// Runs each test once per module. The temporary folders and the window are members, so they exist
// before SetUp registers the controls, and the window is destroyed before the folders.
class ControlModuleTest : public ::testing::TestWithParam<Module> {
 protected:
  void SetUp() override { ensureControlsRegistered(); }

  QString path() const { return modulePath(GetParam().file); }
  template <class Function>
  Function exported(const char* name) const {
    // The caller supplies the function's type. The tests assert that the results are not null
    // before they call through them.
    return moduleExport<Function>(GetParam().file, name);
  }

  TempProgramFolders folders;
  QWidget window;
};

TEST_P(ControlModuleTest, ExportsExactlyItsFourFunctions) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", path()});
  // waitForFinished also returns false when the program could not be started, so a machine without
  // nm skips this test instead of failing it.
  if (!nm.waitForFinished() || nm.exitCode() != 0) GTEST_SKIP() << "nm is not available";
  QStringList names;
  for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n')) {
    // A line reads "address type name". Everything from the third field on is the name, so
    // "0000000000001139 T DllCanUnloadNow" gives "DllCanUnloadNow". The empty piece after the last
    // line break gives an empty name, which is dropped below.
    const QString name = line.section(' ', 2);
    // The linker's own markers of the data segments are in every shared object.
    if (!name.isEmpty() && name != "__bss_start" && name != "_edata" && name != "_end")
      names << name;
  }
  // Sorted so that the comparison does not depend on the order in which nm prints; the expected
  // list is alphabetical.
  names.sort();
  EXPECT_EQ(names, (QStringList{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                "DllUnregisterServer"}));
}

TEST_P(ControlModuleTest, RegisteringTwiceWritesTheSameAndUnregisteringRemovesOnlyItsOwn) {
  auto registerServer = exported<RegisterServerFunction>("DllRegisterServer");
  auto unregisterServer = exported<RegisterServerFunction>("DllUnregisterServer");
  ASSERT_TRUE(registerServer && unregisterServer);
  // SetUp has already registered the module, so it is taken out first. Otherwise the snapshot
  // below would hold its values and could not serve as the state to return to.
  ASSERT_EQ(unregisterServer(), S_OK);
  {
    // Beside the other module's registration: values of other programs and classes.
    registry::Store store;
    store.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                "Tesmarin", "/usr/bin/tesmarin");
    // Sits under the same CLSID key as the modules' own classes, so an unregistration that removed
    // the whole parent key would be noticed.
    store.write(kRoot + "CLSID\\{00000000-0000-0000-0000-000000000001}", "", "Outro");
    // Saved before the snapshot is taken and before the module's own functions work on the
    // registration.
    store.save();
  }
  // The baseline: everything except this module's registration. The test must end with exactly
  // this.
  const auto others = storeContents();

  ASSERT_EQ(registerServer(), S_OK);
  const auto once = storeContents();
  ASSERT_EQ(registerServer(), S_OK);
  EXPECT_EQ(storeContents(), once);

  // Opened only now, after both registrations, to read what they left behind.
  registry::Store store;
  for (const auto& [key, name, expected] : GetParam().registration) {
    QString value;
    EXPECT_TRUE(store.read(key, name, &value)) << key.toStdString();
    // The module registers its canonical path, with symbolic links resolved, so the expected text
    // is built the same way. Entries without "{path}" pass through the replacement unchanged.
    EXPECT_EQ(value, QString(expected).replace("{path}", QFileInfo(path()).canonicalFilePath()))
        << key.toStdString();
  }

  EXPECT_EQ(unregisterServer(), S_OK);
  // Equality in both directions: nothing of the module is left, and nothing of the others is gone.
  EXPECT_EQ(storeContents(), others);
  // Unregistering a module that is no longer registered still succeeds.
  EXPECT_EQ(unregisterServer(), S_OK);
}

TEST_P(ControlModuleTest, ClassObjectAndUnloadCount) {
  auto getClassObject = exported<GetClassObjectFunction>("DllGetClassObject");
  auto canUnloadNow = exported<CanUnloadNowFunction>("DllCanUnloadNow");
  ASSERT_TRUE(getClassObject && canUnloadNow);
  const QUuid& classId = GetParam().classId;

  // Only its own class, and only through the class factory interface.
  void* object = reinterpret_cast<void*>(1);
  // Each module is asked for the class of the other one: the Dialune run asks for the status bar,
  // the Faixel run for the calendar.
  const QUuid otherModulesClass = classId == kCalendarClass ? kStatusBarClass : kCalendarClass;
  const QUuid unknownClass = QUuid::createUuid();
  EXPECT_EQ(getClassObject(nullptr, &kClassFactoryInterface, &object), E_POINTER);
  for (const QUuid* other : {&otherModulesClass, &unknownClass}) {
    EXPECT_EQ(getClassObject(other, &kClassFactoryInterface, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    // The pointer starts as a non-null marker, so a null here was written by a refused call.
    EXPECT_EQ(object, nullptr);
  }
  // The class object is a factory, not a control, so the right class with the control interface is
  // still refused.
  EXPECT_EQ(getClassObject(&classId, &kControlInterface, &object), E_NOINTERFACE);
  ASSERT_EQ(getClassObject(&classId, &kClassFactoryInterface, &object), S_OK);
  // Holding the factory alone does not keep the module loaded: the next check still expects S_OK.
  auto* factory = static_cast<ClassFactory*>(object);

  // Every control handed out, and every lock, keeps the module loaded.
  EXPECT_EQ(canUnloadNow(), S_OK);
  // The class's default interface is another name for the control.
  ASSERT_EQ(factory->createInstance(GetParam().defaultInterface, &object), S_OK);
  auto* control = static_cast<Control*>(object);
  EXPECT_STREQ(control->typeInfo().className, GetParam().className);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  // createInstance hands over one reference. The count goes from 1 to 2 and back to 1 here, so the
  // module must stay; the last release below brings it to 0 and frees it.
  control->addRef();
  control->release();
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  control->release();
  EXPECT_EQ(canUnloadNow(), S_OK);

  factory->lockServer(true);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  factory->lockServer(false);
  EXPECT_EQ(canUnloadNow(), S_OK);

  // And so does a control on a window.
  Status status = E_FAIL;
  // Goes through the hosting layer instead of the factory above, yet the same unload count must
  // follow it.
  ControlSite* site = ControlSite::create(classId, &window, nullptr, QSize(2535, 390), &status);
  ASSERT_EQ(status, S_OK);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  // Deleted by hand because the count has to fall while the test is still running.
  delete site;
  EXPECT_EQ(canUnloadNow(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(ControlLibraries, ControlModuleTest, ::testing::Values(kDialune, kFaixel),
                         [](const ::testing::TestParamInfo<Module>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the ".ocx" is cut off: "Dialune.ocx" becomes "Dialune".
                           return QFileInfo(info.param.file).baseName().toStdString();
                         });

}  // namespace
