import QtQuick
import QtQuick.Layouts
import Nuralin

// One article in the Articles list: its title, how many headings it has and the book
// it comes from. The whole card opens the article.
PressFeedback {
    id: card

    required property int articleIndex
    required property string title
    required property string subtitle

    objectName: "articleCard" + articleIndex
    text: title
    Accessible.description: subtitle

    Rectangle {
        implicitWidth: 300
        implicitHeight: row.implicitHeight + 20
        radius: AppRoot.palette.cardRadius
        color: AppRoot.palette.cardColour
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder

        RowLayout {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 12
            spacing: 14

            Icon {
                code: IconSet.Article
                size: 30
                color: AppRoot.palette.ornament
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: card.title
                    textFormat: Text.PlainText
                    color: AppRoot.palette.text
                    font.family: Fonts.amiri
                    font.pixelSize: 21
                    font.bold: true
                    horizontalAlignment: AppRoot.english ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: card.subtitle
                    textFormat: Text.PlainText
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.6 * font.pixelSize)
                    horizontalAlignment: AppRoot.english ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.Wrap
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
