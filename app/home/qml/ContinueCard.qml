import QtQuick
import QtQuick.Layouts
import Nuralin

// "Continue where you left off": the stored reading position as a card that opens
// the reader there. Without a position it is only a little empty space.
Item {
    id: card

    property ContinueReading position
    signal opened()

    readonly property bool shown: position !== null && position.available
    readonly property string line: shown
        ? position.title + " • " + Numerals.uiDigits(position.index + 1, AppRoot.english)
          + " / " + Numerals.uiDigits(position.count, AppRoot.english)
        : ""

    implicitHeight: shown ? 16 + button.implicitHeight : 4

    PressFeedback {
        id: button
        objectName: "continueCard"
        visible: card.shown
        enabled: card.shown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        text: qsTr("Continue where you left off, %1").arg(card.line)
        onClicked: card.opened()
        background: Rectangle {
            visible: button.visualFocus
            color: "transparent"
            radius: AppRoot.palette.cardRadius + 3
            border.width: 2
            border.color: AppRoot.palette.accentColour
        }

        HomeCardFrame {
            implicitHeight: row.implicitHeight + 12 + 16
            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 6 + 8
                anchors.bottomMargin: 6 + 8
                spacing: 16

                Icon {
                    code: IconSet.AutoStories
                    size: 26
                    color: AppRoot.palette.ornament
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Continue where you left off")
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontSubtitle
                        font.bold: true
                        color: AppRoot.palette.text
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "continueLine"
                        Layout.fillWidth: true
                        text: card.line
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBody
                        color: AppRoot.palette.mutedText
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
                Icon {
                    code: IconSet.NavigateNext // navigate_next, turned in right-to-left layouts
                    size: 24
                    color: AppRoot.palette.mutedText
                }
            }
        }
    }
}
