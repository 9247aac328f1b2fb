#pragma once

#include <QLoggingCategory>

// The program's logging categories. Qt's default message pattern puts the category
// before each message, and QT_LOGGING_RULES (e.g. "nuralin.reminders.debug=false")
// silences or enables one area without a rebuild.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // nuralin.platform: services that could not be set up
Q_DECLARE_LOGGING_CATEGORY(lcReminders) // nuralin.reminders: the schedule file and the agent
Q_DECLARE_LOGGING_CATEGORY(lcStartup) // nuralin.startup: the content, the engine, the window
Q_DECLARE_LOGGING_CATEGORY(lcStore) // nuralin.store: saving the preferences
