import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Nuralin

// A settings row with a slider that moves in whole stops (0…divisions). The caller
// turns a stop into the stored value; `valueText` labels the thumb while it is held
// and stands in the box at the end. `firstValue` and `valueStep` say what the stops
// read as (80, 100, … for a size in percent): the slider runs in those units, so
// screen readers hear the value and its range rather than a stop number.
Item {
    id: row

    property int iconCode: 0
    property string title
    property string valueText
    property int stop: 0
    property int divisions: 1
    property real firstValue: 0
    property real valueStep: 1
    property alias sliderName: slider.objectName

    signal stopChosen(int stop)

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 8

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 10
        anchors.topMargin: 8
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignVCenter
            code: row.iconCode
            size: 24
            color: AppRoot.palette.accentColour
        }
        Item { implicitWidth: 12 }
        Text {
            Layout.alignment: Qt.AlignVCenter
            text: row.title
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBodyLarge
            font.weight: 600
            Accessible.ignored: true
        }

        T.Slider {
            id: slider
            Layout.fillWidth: true
            Layout.minimumWidth: 80
            Layout.alignment: Qt.AlignVCenter
            from: row.firstValue
            to: row.firstValue + row.divisions * row.valueStep
            stepSize: row.valueStep
            snapMode: T.Slider.SnapAlways
            value: row.firstValue + row.stop * row.valueStep
            // The range as screen readers ask for it.
            readonly property real minimumValue: from
            readonly property real maximumValue: to
            function stopOf(v) { return Math.round((v - row.firstValue) / row.valueStep) }
            function choose(s) {
                s = Math.max(0, Math.min(row.divisions, s))
                if (s !== row.stop)
                    row.stopChosen(s)
            }
            live: true
            focusPolicy: Qt.StrongFocus
            leftPadding: 14
            rightPadding: 14
            implicitWidth: 200
            implicitHeight: 48

            Accessible.name: row.title
            Accessible.description: row.valueText
            Accessible.onIncreaseAction: choose(row.stop + 1)
            Accessible.onDecreaseAction: choose(row.stop - 1)

            // Every step of the thumb writes at once, not only on release.
            onMoved: choose(stopOf(value))

            background: Item {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - 2
                width: slider.availableWidth
                height: 4
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: AppRoot.palette.sliderInactive
                }
                Rectangle {
                    // The filled part runs from the start edge to the thumb.
                    x: slider.mirrored ? parent.width - width : 0
                    width: slider.position * parent.width
                    height: parent.height
                    radius: 2
                    color: AppRoot.palette.sliderActive
                }
                Repeater {
                    // Each tick's place along the track, 0 to 1.
                    model: Array.from({ length: row.divisions + 1 }, (_, i) => i / row.divisions)
                    Rectangle {
                        required property real modelData
                        width: 2
                        height: 2
                        radius: 1
                        y: 1
                        x: modelData * (parent.width - 2)
                        color: AppRoot.palette.onAccent
                        opacity: 0.6
                    }
                }
            }

            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 20
                height: 20
                radius: 10
                color: AppRoot.palette.sliderActive

                Rectangle {
                    objectName: "focusRing"
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    radius: 15
                    visible: slider.visualFocus
                    color: "transparent"
                    border.width: 2
                    border.color: AppRoot.palette.accentColour
                }

                // The value label on the thumb while it is held, on a pill drawn beneath it
                // (nothing inside the handle may carry an id).
                Text {
                    visible: slider.pressed
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 8 + 4
                    text: row.valueText
                    color: AppRoot.palette.onAccent
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    font.weight: 600
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.leftMargin: -8
                        anchors.rightMargin: -8
                        anchors.topMargin: -4
                        anchors.bottomMargin: -4
                        radius: height / 2
                        color: AppRoot.palette.accentColour
                    }
                }
            }
        }

        Text {
            objectName: "valueText"
            Layout.preferredWidth: 46
            Layout.alignment: Qt.AlignVCenter
            text: row.valueText
            color: AppRoot.palette.mutedText
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
