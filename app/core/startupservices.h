#pragma once

class SettingsStore;

// Seams the entry point calls after a successful start. The reminder scheduler and
// the update controller implement them; tests pass recording fakes.
class ReminderScheduling {
public:
    virtual ~ReminderScheduling() = default;
    // Failures are the implementation's to swallow: the program runs without reminders.
    virtual void rescheduleReminders(const SettingsStore &settings) = 0;
};

class DailyUpdateCheck {
public:
    virtual ~DailyUpdateCheck() = default;
    virtual void runDailyUpdateCheck() = 0;
};
