import QtQuick
import Nuralin

// The time picker's clock face: twelve labels round the rim (and an inner ring for
// hours counted to 24), the hand and its knob. Touches and drags move the hand; the
// arrow keys move it one hour or minute. The face is a clock in either language, so it
// is never mirrored.
Item {
    id: dial

    required property TimePickerState pick

    readonly property real radius: Math.min(width, height) / 2
    readonly property real outerRadius: radius - 28
    readonly property real innerRadius: radius - 64
    readonly property real handRadius: dial.pick.handInner ? innerRadius : outerRadius
    readonly property real handAngle: dial.pick.handPosition * 360 / dial.pick.handSteps

    implicitWidth: 256
    implicitHeight: 256
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    activeFocusOnTab: true

    Accessible.role: Accessible.Dial
    Accessible.name: dial.pick.dialValueText
    Accessible.focusable: true
    Accessible.onIncreaseAction: dial.pick.step(1)
    Accessible.onDecreaseAction: dial.pick.step(-1)
    Keys.onUpPressed: dial.pick.step(1)
    Keys.onRightPressed: dial.pick.step(1)
    Keys.onDownPressed: dial.pick.step(-1)
    Keys.onLeftPressed: dial.pick.step(-1)

    Rectangle {
        id: face
        anchors.centerIn: parent
        width: dial.radius * 2
        height: width
        radius: width / 2
        color: AppRoot.palette.chipBackground
        border.width: dial.activeFocus ? 2 : 0
        border.color: AppRoot.palette.accentColour
    }

    // The hand from the centre to the knob.
    Rectangle {
        x: dial.width / 2 - width / 2
        y: dial.height / 2 - height
        width: 2
        height: dial.handRadius
        color: AppRoot.palette.accentColour
        antialiasing: true
        transform: Rotation {
            origin.x: 1
            origin.y: dial.handRadius
            angle: dial.handAngle
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: AppRoot.palette.accentColour
    }
    Rectangle {
        objectName: "dialKnob"
        readonly property real a: dial.handAngle * Math.PI / 180
        width: 40
        height: 40
        radius: 20
        x: dial.width / 2 + dial.handRadius * Math.sin(a) - width / 2
        y: dial.height / 2 - dial.handRadius * Math.cos(a) - height / 2
        color: AppRoot.palette.accentColour
    }

    // Each label as its delegate draws it: text, centre and whether the knob is on it.
    function ring(labels: var, ringRadius: real, inner: bool): var {
        return labels.map((text, i) => {
            const a = i * 30 * Math.PI / 180
            const position = dial.pick.choosingMinutes && !inner ? i * 5 : i
            return {
                text: text,
                centreX: dial.width / 2 + ringRadius * Math.sin(a),
                centreY: dial.height / 2 - ringRadius * Math.cos(a),
                selected: dial.pick.handInner === inner && dial.pick.handPosition === position,
                small: inner
            }
        })
    }

    Repeater {
        model: dial.ring(dial.pick.outerLabels, dial.outerRadius, false)
        delegate: DialLabel {}
    }
    Repeater {
        model: dial.ring(dial.pick.innerLabels, dial.innerRadius, true)
        delegate: DialLabel {}
    }

    component DialLabel: Text {
        required property var modelData
        x: modelData.centreX - width / 2
        y: modelData.centreY - height / 2
        width: 40
        height: 40
        text: modelData.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: modelData.selected ? AppRoot.palette.onAccent : AppRoot.palette.text
        font.family: Fonts.plex
        font.pixelSize: modelData.small ? 13 : 16
        Accessible.ignored: true
    }

    MouseArea {
        anchors.fill: parent
        function pick(mouse, release) {
            const dx = mouse.x - dial.width / 2
            const dy = mouse.y - dial.height / 2
            const degrees = Math.atan2(dx, -dy) * 180 / Math.PI
            const inner = Math.sqrt(dx * dx + dy * dy) < (dial.outerRadius + dial.innerRadius) / 2
            dial.pick.pickAt(degrees, inner, release)
        }
        onPressed: mouse => { dial.forceActiveFocus(); pick(mouse, false) }
        onPositionChanged: mouse => pick(mouse, false)
        onReleased: mouse => pick(mouse, true)
    }
}
