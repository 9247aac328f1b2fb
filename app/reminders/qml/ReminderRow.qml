import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// One daily reminder in the settings: its bell, name and when it fires, the time
// button that opens the dial and the on/off switch. The row shows the settings it is
// given and reports changes: `switched` from its switch, `timeChosen` from the dial
// its time button opened.
Item {
    id: row

    required property int slot         // 0 morning, 1 evening, 2 sleep
    required property bool reminderOn
    required property int minutes      // after midnight
    property string key                // "M", "E" or "S": names the row's controls

    signal switched(bool on)
    signal timeChosen(int minutes)
    signal timeButtonPressed(Item button)

    readonly property string name: ReminderTexts.name(slot, AppRoot.english)
    readonly property string timeText: ReminderTexts.time(minutes, AppRoot.english)
    readonly property string subtitle: ReminderTexts.subtitle(reminderOn, minutes, AppRoot.english)

    Layout.fillWidth: true
    implicitHeight: Math.max(72, content.implicitHeight + 16)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 14
        spacing: 16

        Icon {
            objectName: "reminderIcon" + row.key
            Layout.alignment: Qt.AlignVCenter
            code: row.reminderOn ? IconSet.NotificationsActive : IconSet.NotificationsOff
            size: 24
            color: row.reminderOn ? AppRoot.palette.accentColour : AppRoot.palette.mutedText
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.name
                color: AppRoot.palette.text
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBodyLarge
                font.weight: 600
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
            Text {
                objectName: "reminderSubtitle" + row.key
                Layout.fillWidth: true
                text: row.subtitle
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

        PressFeedback {
            id: timeButton
            objectName: "reminderTime" + row.key
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Change the time of %1, %2").arg(row.name).arg(row.timeText)
            hoverEnabled: true
            onClicked: row.timeButtonPressed(timeButton)

            Rectangle {
                implicitWidth: timeLabel.implicitWidth + 20
                implicitHeight: 36
                radius: 18
                color: timeButton.pressed ? Qt.alpha(AppRoot.palette.accentColour, 0.16)
                     : timeButton.hovered ? Qt.alpha(AppRoot.palette.accentColour, 0.08) : "transparent"
                Text {
                    id: timeLabel
                    anchors.centerIn: parent
                    text: row.timeText
                    color: AppRoot.palette.accentColour
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    font.weight: 600
                    Accessible.ignored: true
                }
            }
        }

        SettingsSwitch {
            objectName: "reminderSwitch" + row.key
            Layout.alignment: Qt.AlignVCenter
            value: row.reminderOn
            Accessible.name: row.name
            Accessible.description: row.subtitle
            onSwitched: on => {
                // The service is made ready before the first notification is asked for.
                if (on && AppRoot.reminders)
                    AppRoot.reminders.ensureNotificationsReady()
                row.switched(on)
            }
        }
    }
}
