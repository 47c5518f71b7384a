// The four exports of Dialune.ocx, the month-calendar control library.
#include "controls/calendar/dialunecalendar.h"

using namespace hosting;

namespace {
ServerUsage usage;
ControlFactory<DialuneCalendar> factory(usage);
}  // namespace

extern "C" [[gnu::visibility("default")]] Status DllRegisterServer() noexcept {
  try {
    return registerServer(DialuneCalendar::info(),
                          modulePath(reinterpret_cast<const void*>(&DllRegisterServer)));
  } catch (...) {
    return SELFREG_E_CLASS;
  }
}

extern "C" [[gnu::visibility("default")]] Status DllUnregisterServer() noexcept {
  try {
    return unregisterServer(DialuneCalendar::info());
  } catch (...) {
    return SELFREG_E_CLASS;
  }
}

extern "C" [[gnu::visibility("default")]] Status DllGetClassObject(const QUuid* classId,
                                                                  const QUuid* iid,
                                                                  void** out) noexcept {
  return getClassObject(DialuneCalendar::info(), factory, classId, iid, out);
}

extern "C" [[gnu::visibility("default")]] Status DllCanUnloadNow() noexcept {
  return usage.canUnloadNow();
}
