import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Nuralin

// The round counter in the middle of the reader's bar. It keeps no count of its
// own: the reader hands it today's count and target and acts on `tap` (count one)
// and `longPress` (reset). A held key counts once.
T.AbstractButton {
    id: counter
    objectName: "repetitionCounter"

    property int count: 0
    property int target: 1
    readonly property bool done: count >= target
    readonly property color fill: done ? AppRoot.palette.doneColour : AppRoot.palette.accentColour

    signal tap()
    signal longPress()

    implicitWidth: 84
    implicitHeight: 84
    padding: 0
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: ReaderText.counterLabel(count, target, AppRoot.english)
    Accessible.onPressAction: counter.tap()
    // The long press (reset) for screen readers: the count goes down, to zero.
    Accessible.onDecreaseAction: counter.longPress()

    onClicked: counter.tap()
    onPressAndHold: counter.longPress()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat && event.modifiers === Qt.NoModifier)
                counter.tap()
        }
    }
    // The button would otherwise click again on the key's release.
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            event.accepted = true
    }

    scale: pressed && !AppRoot.reduceMotion ? 0.96 : 1
    Behavior on scale {
        enabled: !AppRoot.reduceMotion
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    // Animated between accent and done; at once when motion is reduced.
    property color shownFill: fill
    Behavior on shownFill {
        enabled: !AppRoot.reduceMotion
        ColorAnimation { duration: 250 }
    }

    background: Item {
        CounterDial {
            anchors.centerIn: parent
            width: 84 + 2 * 28
            height: width
            fill: counter.shownFill
            ringColour: AppRoot.palette.onAccent
            value: ReaderText.ringValue(counter.count, counter.target)
        }
        Rectangle {
            objectName: "focusRing"
            anchors.centerIn: parent
            width: 96
            height: 96
            radius: 48
            visible: counter.visualFocus
            color: "transparent"
            border.width: 2
            border.color: AppRoot.palette.accentColour
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 0

            Icon {
                Layout.alignment: Qt.AlignHCenter
                visible: counter.done
                code: IconSet.Check
                size: 40
                color: AppRoot.palette.onAccent
            }
            Icon {
                Layout.alignment: Qt.AlignHCenter
                visible: !counter.done && counter.count === 0
                code: IconSet.TouchApp // touch
                size: 26
                color: AppRoot.palette.onAccent
            }
            Text {
                objectName: "counterValue"
                Layout.alignment: Qt.AlignHCenter
                visible: !counter.done && counter.count > 0
                text: Numerals.uiDigits(counter.count, AppRoot.english)
                color: AppRoot.palette.onAccent
                font.family: Fonts.plex
                font.pixelSize: 26
                font.weight: Font.ExtraBold
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.1 * font.pixelSize)
                Accessible.ignored: true
            }
            Text {
                objectName: "counterCaption"
                Layout.alignment: Qt.AlignHCenter
                visible: !counter.done
                text: ReaderText.counterCaption(counter.count, counter.target, AppRoot.english)
                color: Qt.alpha(AppRoot.palette.onAccent, 0.85)
                font.family: Fonts.plex
                font.pixelSize: 11
                Accessible.ignored: true
            }
        }
    }
}
