// The four exports of Faixel.ocx, the status-bar control library.
#include "controls/statusbar/centeloxpsb.h"
#include "platform/hosting/server.h"

HOSTING_CONTROL_MODULE_EXPORTS(CenteloXpSB)
