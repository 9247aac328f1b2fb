import QtQuick
import QtQuick.Layouts
import Nuralin

// One chapter of the index: its place in the book, its title and how many
// remembrances it holds.
PressFeedback {
    id: row

    property int position: 1
    property string chapterTitle
    property string countText

    text: qsTr("%1, %2").arg(chapterTitle).arg(countText)
    background: Rectangle {
        objectName: "focusRing"
        visible: row.visualFocus
        color: "transparent"
        radius: AppRoot.palette.cardRadius + 3
        border.width: 2
        border.color: AppRoot.palette.accentColour
    }

    HomeCardFrame {
        implicitHeight: Math.max(72, line.implicitHeight + 16)

        RowLayout {
            id: line
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            NumberBadge {
                number: row.position
                done: false
                size: 40
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: row.chapterTitle
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSubtitle
                    font.bold: true
                    color: AppRoot.palette.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft // the start edge once mirrored
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: row.countText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    color: AppRoot.palette.mutedText
                    horizontalAlignment: Text.AlignLeft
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
