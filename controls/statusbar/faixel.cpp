// The four exports of Faixel.ocx, the status-bar control library.
#include "controls/statusbar/centeloxpsb.h"

using namespace hosting;

namespace {
ControlModule<CenteloXpSB> server;
}  // namespace

extern "C" [[gnu::visibility("default")]] Status DllRegisterServer() noexcept {
  return server.registerServer(reinterpret_cast<const void*>(&DllRegisterServer));
}

extern "C" [[gnu::visibility("default")]] Status DllUnregisterServer() noexcept {
  return server.unregisterServer();
}

extern "C" [[gnu::visibility("default")]] Status DllGetClassObject(const QUuid* classId,
                                                                  const QUuid* iid,
                                                                  void** out) noexcept {
  return server.getClassObject(classId, iid, out);
}

extern "C" [[gnu::visibility("default")]] Status DllCanUnloadNow() noexcept {
  return server.canUnloadNow();
}
