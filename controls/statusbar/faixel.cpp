// The four exports of Faixel.ocx, the status-bar control library.
#include "controls/statusbar/centeloxpsb.h"

using namespace hosting;

namespace {
ServerUsage usage;
ControlFactory<CenteloXpSB> factory(usage);
}  // namespace

extern "C" [[gnu::visibility("default")]] Status DllRegisterServer() noexcept {
  try {
    return registerServer(CenteloXpSB::info(),
                          modulePath(reinterpret_cast<const void*>(&DllRegisterServer)));
  } catch (...) {
    return SELFREG_E_CLASS;
  }
}

extern "C" [[gnu::visibility("default")]] Status DllUnregisterServer() noexcept {
  try {
    return unregisterServer(CenteloXpSB::info());
  } catch (...) {
    return SELFREG_E_CLASS;
  }
}

extern "C" [[gnu::visibility("default")]] Status DllGetClassObject(const QUuid* classId,
                                                                  const QUuid* iid,
                                                                  void** out) noexcept {
  return getClassObject(CenteloXpSB::info(), factory, classId, iid, out);
}

extern "C" [[gnu::visibility("default")]] Status DllCanUnloadNow() noexcept {
  return usage.canUnloadNow();
}
