import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The reminder time picker: a Material-style dialog with the chosen time above a clock
// dial, hours first and then minutes, with AM/PM where the interface language counts
// hours to 12. Arrow keys move the hand, digits type the time, Enter confirms and Esc
// dismisses; dismissing changes nothing. `chosen(minutes)` reports a confirmed time.
Popup {
    id: dialog
    objectName: "timePicker"

    property Item returnFocusTo: null

    signal chosen(int minutes)

    function show(minutes) {
        pick.english = AppRoot.english
        pick.minutes = minutes
        pick.choosingMinutes = false
        open()
        face.forceActiveFocus()
    }

    function confirm() {
        const minutes = pick.minutes
        close()
        dialog.chosen(minutes)
    }

    // Digits typed anywhere in the dialog, Western or Arabic-Indic.
    function typeText(text) {
        if (text.length !== 1)
            return false
        const code = text.charCodeAt(0)
        if (code >= 0x30 && code <= 0x39)
            return pick.typeDigit(code - 0x30)
        if (code >= 0x660 && code <= 0x669)
            return pick.typeDigit(code - 0x660)
        return false
    }

    parent: Overlay.overlay
    modal: true
    Overlay.modal: ModalVeil {}
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    padding: 24
    onClosed: if (returnFocusTo) returnFocusTo.forceActiveFocus()

    TimePickerState {
        id: pick
        objectName: "timePickerState"
    }

    background: Rectangle {
        radius: 22
        color: AppRoot.palette.surface
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder
    }

    // Its named parts make this assignment immediate, not deferred: accepted, it is built with the dialog anyway.
    contentItem: FocusScope { // qmllint disable deferred-property-id
        implicitWidth: layout.implicitWidth
        implicitHeight: layout.implicitHeight
        LayoutMirroring.enabled: !AppRoot.english
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                dialog.confirm()
                event.accepted = true
            } else if (dialog.typeText(event.text)) {
                event.accepted = true
            }
        }

        ColumnLayout {
            id: layout
            anchors.fill: parent
            spacing: 16

            Text {
                id: title
                Layout.fillWidth: true
                text: pick.choosingMinutes ? qsTr("Select minutes") : qsTr("Select hours")
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: 13
                font.weight: 600
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                // Hours and minutes read h:mm in both languages.
                RowLayout {
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    spacing: 4
                    TimeField {
                        objectName: "hourField"
                        text: pick.hourText
                        current: !pick.choosingMinutes
                        accessibleName: qsTr("Hour %1").arg(pick.hourText)
                        onClicked: pick.choosingMinutes = false
                    }
                    Text {
                        text: ":"
                        color: AppRoot.palette.text
                        font.family: Fonts.plex
                        font.pixelSize: 44
                        Accessible.ignored: true
                    }
                    TimeField {
                        objectName: "minuteField"
                        text: pick.minuteText
                        current: pick.choosingMinutes
                        accessibleName: qsTr("Minute %1").arg(pick.minuteText)
                        onClicked: pick.choosingMinutes = true
                    }
                }

                ColumnLayout {
                    visible: !pick.use24Hour
                    spacing: 0
                    PeriodButton {
                        objectName: "amButton"
                        text: pick.amText
                        checked: !pick.pm
                        onClicked: pick.pm = false
                    }
                    PeriodButton {
                        objectName: "pmButton"
                        text: pick.pmText
                        checked: pick.pm
                        onClicked: pick.pm = true
                    }
                }
            }

            ClockDial {
                id: face
                objectName: "clockDial"
                Layout.alignment: Qt.AlignHCenter
                pick: pick
                focus: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "timePickerCancel"
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                DialogButton {
                    objectName: "timePickerOk"
                    text: qsTr("OK")
                    onClicked: dialog.confirm()
                }
            }
        }
    }

    component TimeField: PressFeedback {
        id: field
        property bool current
        property string accessibleName
        Accessible.name: accessibleName
        Accessible.checkable: true
        Accessible.checked: current
        Rectangle {
            implicitWidth: 88
            implicitHeight: 72
            radius: 10
            color: field.current ? Qt.alpha(AppRoot.palette.accentColour, 0.18) : AppRoot.palette.chipBackground
            Text {
                anchors.centerIn: parent
                text: field.text
                color: field.current ? AppRoot.palette.accentColour : AppRoot.palette.text
                font.family: Fonts.plex
                font.pixelSize: 44
                Accessible.ignored: true
            }
        }
    }

    component PeriodButton: PressFeedback {
        id: period
        Accessible.checkable: true
        Accessible.checked: checked
        Rectangle {
            implicitWidth: 52
            implicitHeight: 36
            radius: 8
            color: period.checked ? Qt.alpha(AppRoot.palette.accentColour, 0.18) : "transparent"
            border.width: 1
            border.color: AppRoot.palette.outline
            Text {
                anchors.centerIn: parent
                text: period.text
                color: period.checked ? AppRoot.palette.accentColour : AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: 15
                font.weight: 600
                Accessible.ignored: true
            }
        }
    }

    component DialogButton: PressFeedback {
        id: button
        hoverEnabled: true
        Rectangle {
            implicitWidth: Math.max(72, label.implicitWidth + 24)
            implicitHeight: 40
            radius: 20
            color: button.pressed ? Qt.alpha(AppRoot.palette.accentColour, 0.16)
                 : button.hovered ? Qt.alpha(AppRoot.palette.accentColour, 0.08) : "transparent"
            Text {
                id: label
                anchors.centerIn: parent
                text: button.text
                color: AppRoot.palette.accentColour
                font.family: Fonts.plex
                font.pixelSize: 15
                font.weight: 600
                Accessible.ignored: true
            }
        }
    }
}
