import QtQuick
import QtQuick.Templates as T
import Nuralin

// The settings screen's on/off switch. It shows `value` and reports the user's choice
// with `switched(on)`, then follows `value` again, so a refused change springs back.
// Enter works it as Space does; assistive toggles arrive through checkedChanged.
T.Switch {
    id: toggle

    property bool value: false
    // Screen readers hear a refused switch as disabled, and cannot toggle it.
    property bool announcesDisabled: true

    signal switched(bool on)

    focusPolicy: Qt.StrongFocus
    checked: value
    implicitWidth: 52
    implicitHeight: 32

    Accessible.checkable: true
    Accessible.checked: checked
    Keys.onReturnPressed: toggle.toggle()
    Keys.onEnterPressed: toggle.toggle()
    Accessible.onToggleAction: if (toggle.enabled) toggle.toggle()
    Accessible.onPressAction: if (toggle.enabled) toggle.toggle()

    onCheckedChanged: {
        if (checked === value)
            return
        if (!enabled) {
            checked = Qt.binding(function () { return toggle.value })
            return
        }
        switched(checked)
        // Back to following the stored value, whatever the store made of it.
        checked = Qt.binding(function () { return toggle.value })
    }

    indicator: Rectangle {
        anchors.fill: parent
        radius: height / 2
        opacity: toggle.enabled ? 1 : 0.45
        color: toggle.checked ? AppRoot.palette.switchTrackOn : AppRoot.palette.switchTrackOff
        border.width: toggle.checked ? 0 : 1.5
        border.color: AppRoot.palette.outline

        Rectangle {
            width: 24
            height: 24
            radius: 12
            y: (parent.height - height) / 2
            x: 4 + toggle.visualPosition * (parent.width - width - 8)
            color: toggle.checked ? AppRoot.palette.switchThumbOn : AppRoot.palette.switchThumbOff
            Behavior on x {
                enabled: !AppRoot.reduceMotion
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
            Icon {
                anchors.centerIn: parent
                code: toggle.checked ? IconSet.Check : IconSet.Close
                size: 14
                color: toggle.checked ? AppRoot.palette.switchTrackOn : AppRoot.palette.switchTrackOff
            }
        }
    }

    background: Rectangle {
        objectName: "focusRing"
        x: -3
        y: -3
        width: toggle.width + 6
        height: toggle.height + 6
        radius: height / 2
        visible: toggle.visualFocus
        color: "transparent"
        border.width: 2
        border.color: AppRoot.palette.accentColour
    }
}
