import QtQuick
import QtQuick.Templates as T
import Nuralin

// Makes its one child a button: it gives way slightly under the pointer, runs
// `clicked` on a completed tap, on Enter or Space, and on a screen reader's press.
// `text` is the accessible name.
T.AbstractButton {
    id: control

    default property Item child
    // The focus ring's colour: the accent, or what stands out on the button's backdrop
    // (white on a header's accent gradient).
    property color focusColour: AppRoot.palette.accentColour

    contentItem: child
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus

    scale: control.pressed && !AppRoot.reduceMotion ? 0.97 : 1
    Behavior on scale {
        enabled: !AppRoot.reduceMotion
        NumberAnimation {
            duration: 140
            easing.type: Easing.Bezier
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    // The focus ring sits just outside the child so an opaque child cannot hide it.
    topInset: -3
    bottomInset: -3
    leftInset: -3
    rightInset: -3
    background: Rectangle {
        objectName: "focusRing"
        visible: control.visualFocus
        color: "transparent"
        radius: 12
        border.width: 2
        border.color: control.focusColour
    }
}
