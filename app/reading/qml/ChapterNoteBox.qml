import QtQuick
import QtQuick.Layouts
import Nuralin

// The chapter's note, in a box tinted with the ornament colour.
Rectangle {
    id: box

    property string note

    implicitHeight: row.implicitHeight + 28
    radius: 16
    color: Qt.alpha(AppRoot.palette.ornament, 0.08)
    border.width: 1
    border.color: Qt.alpha(AppRoot.palette.ornament, 0.35)

    RowLayout {
        id: row
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: 14
            rightMargin: 14
        }
        spacing: 10

        Icon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 3
            code: IconSet.InfoOutline
            size: 20
            color: AppRoot.palette.ornament
        }
        Text {
            objectName: "chapterNote"
            Layout.fillWidth: true
            text: box.note
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(1.6 * font.pixelSize)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
