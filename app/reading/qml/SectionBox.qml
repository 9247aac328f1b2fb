import QtQuick
import QtQuick.Layouts
import Nuralin

// A raised box with an accent header row (icon and title) over its children.
Rectangle {
    id: box

    property int icon: 0
    property string title
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: AppRoot.palette.raised
    border.width: 1
    border.color: AppRoot.palette.outline
    radius: 16

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { code: box.icon; size: 16; color: AppRoot.palette.accentColour }
            CardText {
                text: box.title
                size: 13
                font.bold: true
                color: AppRoot.palette.accentColour
                Accessible.role: Accessible.Heading
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
