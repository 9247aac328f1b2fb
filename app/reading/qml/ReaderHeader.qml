import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Nuralin

// The reader's top: back, the title in a pill, home; then how far through the
// list the reader is, as a bar and as "3 / 24".
Item {
    id: header

    property string title
    property real progress: 0
    property string pillText

    signal back()
    signal home()

    readonly property real radius: 28

    implicitHeight: column.implicitHeight + 12 + 18

    Shape {
        id: backdrop
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            // From the top-right corner to the bottom-left one, whatever the language.
            fillGradient: LinearGradient {
                x1: backdrop.width
                y1: 0
                x2: 0
                y2: backdrop.height
                GradientStop { position: 0; color: AppRoot.palette.headerGradientStart }
                GradientStop { position: 1; color: AppRoot.palette.headerGradientEnd }
            }
            startX: 0
            startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height - header.radius }
            PathArc {
                x: backdrop.width - header.radius
                y: backdrop.height
                radiusX: header.radius
                radiusY: header.radius
            }
            PathLine { x: header.radius; y: backdrop.height }
            PathArc {
                x: 0
                y: backdrop.height - header.radius
                radiusX: header.radius
                radiusY: header.radius
            }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: 10
            rightMargin: 10
            topMargin: 12
        }
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ReadingHeaderButton {
                objectName: "readerBack"
                code: IconSet.ArrowBack
                flipInRtl: true
                label: qsTr("Back")
                onClicked: header.back()
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: pill.implicitHeight
                Rectangle {
                    id: pill
                    anchors.centerIn: parent
                    width: Math.min(parent.width, titleText.implicitWidth + 32)
                    implicitHeight: titleText.implicitHeight + 12
                    radius: height / 2
                    color: "transparent"
                    border.width: 1.4
                    border.color: Qt.rgba(1, 1, 1, 0.7)
                    Text {
                        id: titleText
                        objectName: "readerTitle"
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: header.title
                        color: "white"
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBodyLarge
                        font.bold: true
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
            }
            ReadingHeaderButton {
                objectName: "readerHome"
                code: IconSet.Home
                label: qsTr("Home")
                onClicked: header.home()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 12

            Rectangle {
                id: track
                objectName: "readerProgress"
                Layout.fillWidth: true
                implicitHeight: 7
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.24)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: header.pillText

                Rectangle {
                    anchors.left: parent.left
                    height: parent.height
                    radius: parent.radius
                    color: "white"
                    width: track.width * shown
                    property real shown: header.progress
                    Behavior on shown {
                        enabled: !AppRoot.reduceMotion
                        NumberAnimation { duration: 350; easing.type: Easing.OutCubic }
                    }
                }
            }
            Rectangle {
                implicitWidth: pillLabel.implicitWidth + 20
                implicitHeight: pillLabel.implicitHeight + 6
                radius: height / 2
                color: "white"
                Text {
                    id: pillLabel
                    objectName: "readerPill"
                    anchors.centerIn: parent
                    text: header.pillText
                    color: ReaderText.pillTextColour(AppRoot.palette.headerGradientStart,
                                                     AppRoot.palette.headerGradientEnd)
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
