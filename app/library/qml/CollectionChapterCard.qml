import QtQuick
import QtQuick.Layouts
import Nuralin

// One chapter of a collection: its place in the list, its title and how many
// remembrances it holds. The whole card opens the chapter.
PressFeedback {
    id: card

    required property int position
    required property var chapterNumber
    required property string title
    required property string subtitle

    objectName: "collectionChapter" + position
    text: title
    Accessible.description: subtitle

    Rectangle {
        implicitWidth: 300
        implicitHeight: row.implicitHeight + 24
        radius: AppRoot.palette.cardRadius
        color: AppRoot.palette.cardColour
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder

        RowLayout {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 14
            anchors.rightMargin: 12
            spacing: 14

            NumberBadge {
                size: 40
                number: card.position
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: card.title
                    textFormat: Text.PlainText
                    color: AppRoot.palette.text
                    font.family: AppRoot.english ? Fonts.plex : Fonts.amiri
                    font.pixelSize: Theme.fontSubtitle
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: card.subtitle
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
            }
            Icon {
                code: IconSet.NavigateNext // navigate_next, along the reading direction
                size: 22
                color: AppRoot.palette.mutedText
            }
        }
    }
}
