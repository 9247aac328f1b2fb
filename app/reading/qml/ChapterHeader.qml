import QtQuick
import QtQuick.Layouts
import Nuralin

// The top of a chapter page: a painted scene or the plain gradient header behind
// the back button, the title, today's progress and the two actions.
Item {
    id: header

    property string title
    property string subtitle
    property string sceneKey
    property bool showReset: false

    signal startReading()
    signal resetCounts()

    // Over a scene the text follows the scene's own rule (dark on pale skies, light on
    // dusk and night); over the plain gradient it is the header's light ink.
    readonly property var painted: sceneKey !== "" ? backdrop.item : null
    readonly property bool darkText: painted ? !painted.lightText : false
    readonly property color ink: painted ? painted.ink : AppRoot.palette.headerInk
    readonly property color subtitleInk: painted ? painted.mutedInk : AppRoot.palette.headerMutedInk
    // The filled button keeps its accent over a pale scene; on the gradient, which starts
    // with the accent, it takes the header's own button colours.
    readonly property color buttonFill: darkText ? AppRoot.palette.accentColour : AppRoot.palette.headerButton
    readonly property color buttonInk: darkText ? AppRoot.palette.onAccent : AppRoot.palette.headerButtonText

    implicitHeight: column.implicitHeight + 34

    Loader {
        id: backdrop
        anchors.fill: parent
        sourceComponent: header.sceneKey !== "" ? scene : plain
    }
    // The scene is a loaded component: its key is given from here.
    Binding {
        target: backdrop.item as SceneView
        property: "sceneKey"
        value: header.sceneKey
    }
    Component {
        id: scene
        SceneView {
            objectName: "chapterScene"
            dark: AppRoot.palette.isDark
            mirrored: AppRoot.english
            animated: !AppRoot.windowCovered
            reduceMotion: AppRoot.reduceMotion
        }
    }
    Component {
        id: plain
        PageHeader {}
    }

    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: 20
            rightMargin: 20
            topMargin: 10
        }
        spacing: 0

        ReadingHeaderButton {
            objectName: "backButton"
            Layout.leftMargin: -10
            code: IconSet.ArrowBack
            flipInRtl: true
            tint: header.ink
            label: qsTr("Back")
            onClicked: Navigator.back()
        }
        Text {
            objectName: "chapterTitle"
            Layout.fillWidth: true
            text: header.title
            color: header.ink
            font.family: Fonts.amiri
            font.pixelSize: Theme.fontDisplaySmall
            font.bold: true
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(1.4 * font.pixelSize)
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "chapterSubtitle"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: header.subtitle
            color: header.subtitleInk
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            Layout.topMargin: 14
            spacing: 10

            PressFeedback {
                id: start
                objectName: "startReading"
                text: qsTr("Start Reading")
                focusColour: header.ink
                onClicked: header.startReading()

                Rectangle {
                    implicitWidth: startRow.implicitWidth + 40
                    implicitHeight: 44
                    radius: 18
                    color: header.buttonFill
                    RowLayout {
                        id: startRow
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            code: IconSet.AutoStories
                            size: 20
                            color: header.buttonInk
                        }
                        Text {
                            text: start.text
                            color: header.buttonInk
                            font.family: Fonts.plex
                            font.pixelSize: Theme.fontSubtitle
                            font.bold: true
                            Accessible.ignored: true
                        }
                    }
                }
            }
            PressFeedback {
                id: reset
                objectName: "resetCount"
                visible: header.showReset
                text: qsTr("Reset Count")
                focusColour: header.ink
                onClicked: header.resetCounts()

                Rectangle {
                    implicitWidth: resetLabel.implicitWidth + 36
                    implicitHeight: 44
                    radius: 18
                    color: reset.pressed ? Qt.alpha(header.ink, 0.12) : "transparent"
                    border.width: 1.2
                    border.color: Qt.alpha(header.ink, 0.7)
                    Text {
                        id: resetLabel
                        anchors.centerIn: parent
                        text: reset.text
                        color: header.ink
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBodyLarge
                        font.weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
