import QtQuick
import QtQuick.Layouts
import Nuralin

// A saved remembrance: two lines of its text, its chapter and repetitions, and the
// heart that removes it.
PressFeedback {
    id: row

    required property int index
    required property int itemId
    required property string preview
    required property string detail
    property string bodyFamily: Fonts.scheherazade

    signal open()
    signal remove()

    objectName: "favourite_" + itemId
    text: preview + " — " + detail
    onClicked: open()

    Rectangle {
        implicitHeight: content.implicitHeight + 28
        color: AppRoot.palette.cardColour
        radius: AppRoot.palette.cardRadius
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder

        RowLayout {
            id: content
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: 18; rightMargin: 10 }
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: row.preview
                    color: AppRoot.palette.text
                    font.family: row.bodyFamily
                    font.pixelSize: 17
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(17 * 1.7)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: row.detail
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontCaption
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }

            PressFeedback {
                objectName: "removeFavourite_" + row.itemId
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Remove from favorites")
                onClicked: row.remove()
                Item {
                    implicitWidth: 44
                    implicitHeight: 44
                    Icon {
                        anchors.centerIn: parent
                        code: IconSet.Favorite
                        size: 24
                        color: AppRoot.palette.ornament
                    }
                }
            }
        }
    }
}
