import QtQuick
import QtQuick.Layouts
import Nuralin

// The reminders section's card: the note, the morning, evening and sleep rows, then the periodic one,
// each bound to its own settings. The scheduler follows the stored settings and renews
// the notifications.
SettingsCard {
    Text {
        objectName: "remindersNote"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 14
        Layout.bottomMargin: 4
        text: qsTr("All reminders are off until you turn them on, and can be disabled at any time.")
        color: AppRoot.palette.mutedText
        font.family: Fonts.plex
        font.pixelSize: Theme.fontSmall
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(1.6 * font.pixelSize)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ReminderRow {
        id: morningRow
        slot: 0
        key: "M"
        reminderOn: AppRoot.settings.morningReminder
        minutes: AppRoot.settings.morningTime
        onSwitched: on => AppRoot.settings.morningReminder = on
        onTimeChosen: minutes => AppRoot.settings.morningTime = minutes
        onTimeButtonPressed: button => picker.openFor(morningRow, button)
    }
    ReminderRow {
        id: eveningRow
        slot: 1
        key: "E"
        reminderOn: AppRoot.settings.eveningReminder
        minutes: AppRoot.settings.eveningTime
        onSwitched: on => AppRoot.settings.eveningReminder = on
        onTimeChosen: minutes => AppRoot.settings.eveningTime = minutes
        onTimeButtonPressed: button => picker.openFor(eveningRow, button)
    }
    ReminderRow {
        id: sleepRow
        slot: 2
        key: "S"
        reminderOn: AppRoot.settings.sleepReminder
        minutes: AppRoot.settings.sleepTime
        onSwitched: on => AppRoot.settings.sleepReminder = on
        onTimeChosen: minutes => AppRoot.settings.sleepTime = minutes
        onTimeButtonPressed: button => picker.openFor(sleepRow, button)
    }

    PeriodicReminderRows {
        objectName: "periodicReminder"
        reminderOn: AppRoot.settings.periodicReminder
        period: AppRoot.settings.periodicEvery
        fromMinutes: AppRoot.settings.periodicFrom
        toMinutes: AppRoot.settings.periodicTo
        onSwitchRequested: on => AppRoot.settings.periodicReminder = on
        onPeriodRequested: minutes => AppRoot.settings.periodicEvery = minutes
        onTimeButtonPressed: (which, button) => picker.openForHours(which, button)
    }

    TimePickerDialog {
        id: picker
        property ReminderRow row: null
        property string hoursEnd: "" // "from" or "to" of the periodic reminder's hours, when no row
        function openFor(reminderRow: ReminderRow, button: Item) {
            row = reminderRow
            hoursEnd = ""
            returnFocusTo = button
            show(reminderRow.minutes)
        }
        function openForHours(which: string, button: Item) {
            row = null
            hoursEnd = which
            returnFocusTo = button
            show(which === "from" ? AppRoot.settings.periodicFrom : AppRoot.settings.periodicTo)
        }
        onChosen: minutes => {
            if (row)
                row.timeChosen(minutes)
            else if (hoursEnd === "from")
                AppRoot.settings.periodicFrom = minutes
            else if (hoursEnd === "to")
                AppRoot.settings.periodicTo = minutes
        }
    }
}
