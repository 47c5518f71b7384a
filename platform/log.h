#pragma once

#include <QLoggingCategory>

// The program's logging category ("tesmarin"): steps that the program skips on failure, and
// other failures it carries on past, are written here with qCWarning. Nothing logged here ever
// holds a password or a key.
Q_DECLARE_LOGGING_CATEGORY(lcTesmarin)
