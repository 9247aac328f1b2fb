import QtQuick
import QtQuick.Layouts
import Nuralin

// A titled break in a page: an ornament bar at the start edge, then the title.
Item {
    id: heading

    property string title

    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 22 + 10

    Accessible.role: Accessible.Heading
    Accessible.name: title

    RowLayout {
        id: row
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: 20
            rightMargin: 20
            topMargin: 22
        }
        spacing: 10

        Rectangle {
            objectName: "headingBar"
            Layout.preferredWidth: 4
            Layout.preferredHeight: 20
            radius: 4
            color: AppRoot.palette.ornament
        }

        Text {
            Layout.fillWidth: true
            text: heading.title
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontHeading
            font.bold: true
            horizontalAlignment: Text.AlignLeft // the start edge once mirrored
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
