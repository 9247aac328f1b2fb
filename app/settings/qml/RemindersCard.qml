import QtQuick
import QtQuick.Layouts
import Nuralin

// The reminders section's card: the note, then the morning, evening and sleep rows,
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

    TimePickerDialog {
        id: picker
        property ReminderRow row: null
        function openFor(reminderRow: ReminderRow, button: Item) {
            row = reminderRow
            returnFocusTo = button
            show(reminderRow.minutes)
        }
        onChosen: minutes => {
            if (row)
                row.timeChosen(minutes)
        }
    }
}
