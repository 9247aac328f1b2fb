import QtQuick
import QtQuick.Layouts
import Nuralin

// One search hit: its number in a badge, the text or title that matched (two lines at
// most) and where it sits. The whole row opens the hit; a screen reader hears the
// number before the text, as the row shows them.
PressFeedback {
    id: row

    required property int index
    required property var badge
    required property string title
    required property bool titleLatin
    required property string subtitle
    required property bool chapterHit
    required property var chapterNum
    required property int itemIndex
    required property string pageTitle

    signal opened()
    signal leftUpwards()

    // Book text reads from the right whatever the interface direction.
    readonly property int rightAlign: AppRoot.english ? Text.AlignRight : Text.AlignLeft

    objectName: "searchHit" + index
    text: qsTr("%1. %2", "a search hit: its number, then its text")
              .arg(Numerals.uiDigits(badge, AppRoot.english))
              .arg(title.length > 160 ? title.substring(0, 160) : title)
    Accessible.description: subtitle
    onClicked: opened()
    Keys.onUpPressed: event => {
        if (index === 0)
            leftUpwards()
        else
            event.accepted = false
    }

    Item {
        implicitHeight: content.implicitHeight + 24
        implicitWidth: 300

        Rectangle {
            visible: row.index > 0
            width: parent.width
            height: 1
            color: AppRoot.palette.outline
        }

        // Rows reached with the arrow keys show where the keyboard is.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            visible: row.activeFocus && !row.visualFocus
            color: "transparent"
            radius: 12
            border.width: 2
            border.color: AppRoot.palette.accentColour
        }

        RowLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            spacing: 14

            NumberBadge {
                Layout.alignment: Qt.AlignVCenter
                size: 42
                number: row.badge
                Accessible.ignored: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: row.title
                    textFormat: Text.PlainText
                    color: AppRoot.palette.text
                    font.family: row.titleLatin ? Fonts.plex : Fonts.amiri
                    font.pixelSize: row.titleLatin && !row.chapterHit ? Theme.fontBodyLarge : Theme.fontTitle
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round((row.titleLatin && !row.chapterHit ? 1.5 : 1.7) * font.pixelSize)
                    horizontalAlignment: row.titleLatin ? Text.AlignLeft : row.rightAlign
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: row.subtitle
                    textFormat: Text.PlainText
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }
}
