/*
 * Defines the logging categories that the header declares, each with its name.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "nuralin.platform")
Q_LOGGING_CATEGORY(lcReminders, "nuralin.reminders")
Q_LOGGING_CATEGORY(lcStartup, "nuralin.startup")
Q_LOGGING_CATEGORY(lcStore, "nuralin.store")
