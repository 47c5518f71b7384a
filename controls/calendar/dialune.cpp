// The four exports of Dialune.ocx, the month-calendar control library.
#include "controls/calendar/dialunecalendar.h"
#include "platform/hosting/server.h"

HOSTING_CONTROL_MODULE_EXPORTS(DialuneCalendar)
