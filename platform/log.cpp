/*
 * Defines the logging category that the rest of the program writes to.
 */
#include "platform/log.h"

Q_LOGGING_CATEGORY(lcTesmarin, "tesmarin")
