import QtQuick
import QtQuick.Layouts
import Nuralin

// The reminders section's card: the note, then the morning, evening and sleep rows.
// A row's change stores its on flag and time in one update; the scheduler follows the
// stored settings and renews the notifications.
SettingsCard {
    id: card

    required property SettingsEditor editor

    Text {
        objectName: "remindersNote"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 14
        Layout.bottomMargin: 4
        text: AppRoot.english
              ? "All reminders are off until you turn them on, and can be disabled at any time."
              : "كل التذكيرات مطفأة إلى أن تشغّلها بنفسك، ويمكنك إطفاؤها في أي وقت."
        color: AppRoot.palette.mutedText
        font.family: Fonts.plex
        font.pixelSize: Math.round(13 * AppRoot.uiTextScale)
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(1.6 * font.pixelSize)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        model: [
            { slot: 0, key: "M" },
            { slot: 1, key: "E" },
            { slot: 2, key: "S" }
        ]
        delegate: ReminderRow {
            id: reminderRow
            required property var modelData
            slot: reminderRow.modelData.slot
            key: reminderRow.modelData.key
            reminderOn: reminderRow.slot === 0 ? AppRoot.settings.rM : reminderRow.slot === 1 ? AppRoot.settings.rE : AppRoot.settings.rS
            minutes: reminderRow.slot === 0 ? AppRoot.settings.tM : reminderRow.slot === 1 ? AppRoot.settings.tE : AppRoot.settings.tS
            onChangeRequested: (on, minutes) => card.editor.setReminder(reminderRow.key, on, minutes)
            onTimeButtonPressed: button => picker.openFor(reminderRow, button)
        }
    }

    PeriodicReminderRows {
        objectName: "periodicReminder"
        reminderOn: AppRoot.settings.rP
        period: AppRoot.settings.pEvery
        fromMinutes: AppRoot.settings.pFrom
        toMinutes: AppRoot.settings.pTo
        onSwitchRequested: on => card.editor.set("rP", on)
        onPeriodRequested: minutes => card.editor.set("pEvery", minutes)
        onTimeButtonPressed: (which, button) => picker.openForKey(which, button)
    }

    TimePickerDialog {
        id: picker
        property var row: null
        property string key: "" // a time setting of the periodic reminder, when no row
        function openFor(reminderRow, button) {
            row = reminderRow
            key = ""
            returnFocusTo = button
            show(reminderRow.minutes)
        }
        function openForKey(which, button) {
            row = null
            key = which
            returnFocusTo = button
            show(which === "pFrom" ? AppRoot.settings.pFrom : AppRoot.settings.pTo)
        }
        onChosen: minutes => {
            if (row)
                card.editor.setReminder(row.key, row.reminderOn, minutes)
            else if (key !== "")
                card.editor.set(key, minutes)
        }
    }
}
