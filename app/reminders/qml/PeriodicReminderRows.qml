pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nuralin

// The periodic reminder in the settings, under the daily ones: a row like theirs that
// turns it on and says when it speaks, then, while it is on, the period as a group of
// chips and the hours as two time buttons. Changes go out through the signals; the card
// stores them and the scheduler follows the stored settings.
ColumnLayout {
    id: rows

    required property bool reminderOn
    required property int period      // minutes
    required property int fromMinutes // after midnight
    required property int toMinutes

    signal switchRequested(bool on)
    signal periodRequested(int minutes)
    // `which` is "from" or "to".
    signal timeButtonPressed(string which, Item button)

    readonly property string name: qsTr("Remembrance through the day")
    readonly property string fromText: ReminderTexts.time(fromMinutes, AppRoot.english)
    readonly property string toText: ReminderTexts.time(toMinutes, AppRoot.english)
    readonly property string subtitle: reminderOn
            ? qsTr("Every %1, from %2 to %3").arg(ReminderTexts.period(period, AppRoot.english)).arg(fromText).arg(toText)
            : qsTr("Off")

    Layout.fillWidth: true
    spacing: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(72, content.implicitHeight + 16)

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 14
            spacing: 16

            Icon {
                objectName: "reminderIconP"
                Layout.alignment: Qt.AlignVCenter
                code: rows.reminderOn ? IconSet.NotificationsActive : IconSet.NotificationsOff
                size: 24
                color: rows.reminderOn ? AppRoot.palette.accentColour : AppRoot.palette.mutedText
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: rows.name
                    color: AppRoot.palette.text
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBodyLarge
                    font.weight: 600
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
                Text {
                    objectName: "reminderSubtitleP"
                    Layout.fillWidth: true
                    text: rows.subtitle
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.5 * font.pixelSize)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
            }

            SettingsSwitch {
                objectName: "reminderSwitchP"
                Layout.alignment: Qt.AlignVCenter
                value: rows.reminderOn
                Accessible.name: rows.name
                Accessible.description: rows.subtitle
                onSwitched: on => {
                    if (on && AppRoot.reminders)
                        AppRoot.reminders.ensureNotificationsReady()
                    rows.switchRequested(on)
                }
            }
        }
    }

    // How often: one chip per period the settings offer.
    Flow {
        objectName: "periodicPeriods"
        visible: rows.reminderOn
        Layout.fillWidth: true
        Layout.leftMargin: 56
        Layout.rightMargin: 16
        Layout.bottomMargin: 8
        spacing: 8

        Repeater {
            model: ReminderTexts.periods()
            delegate: ChoiceChip {
                id: periodChip
                required property int modelData
                objectName: "periodicPeriod" + modelData
                label: ReminderTexts.period(modelData, AppRoot.english)
                selected: rows.period === modelData
                Accessible.name: qsTr("Every %1").arg(label)
                onClicked: rows.periodRequested(periodChip.modelData)
            }
        }
    }

    // Between which hours: the two times through the same dial as the daily reminders.
    RowLayout {
        visible: rows.reminderOn
        Layout.fillWidth: true
        Layout.leftMargin: 56
        Layout.rightMargin: 14
        Layout.bottomMargin: 10
        spacing: 4

        Text {
            Layout.fillWidth: true
            text: qsTr("Hours")
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontSmall
            font.weight: 600
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        Repeater {
            model: [
                { which: "from", minutes: rows.fromMinutes, label: qsTr("From %1"), spoken: qsTr("Change when the reminders begin, %1") },
                { which: "to", minutes: rows.toMinutes, label: qsTr("To %1"), spoken: qsTr("Change when the reminders end, %1") }
            ]
            delegate: PressFeedback {
                id: hourButton
                required property var modelData
                readonly property string timeText: ReminderTexts.time(modelData.minutes, AppRoot.english)
                objectName: "periodicTime_" + modelData.which
                Layout.alignment: Qt.AlignVCenter
                text: modelData.spoken.arg(timeText)
                hoverEnabled: true
                onClicked: rows.timeButtonPressed(hourButton.modelData.which, hourButton)

                Rectangle {
                    implicitWidth: hourLabel.implicitWidth + 20
                    implicitHeight: 36
                    radius: 18
                    color: hourButton.pressed ? Qt.alpha(AppRoot.palette.accentColour, 0.16)
                         : hourButton.hovered ? Qt.alpha(AppRoot.palette.accentColour, 0.08) : "transparent"
                    Text {
                        id: hourLabel
                        anchors.centerIn: parent
                        text: hourButton.modelData.label.arg(hourButton.timeText)
                        color: AppRoot.palette.accentColour
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontSmall
                        font.weight: 600
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
