import QtQuick
import QtQuick.Layouts
import Nuralin

// A softly tinted box in the ornament colour with a header row over one child.
Rectangle {
    id: block

    property int icon: 0
    property string title
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: Qt.alpha(AppRoot.palette.ornament, 0.08)
    border.width: 1
    border.color: Qt.alpha(AppRoot.palette.ornament, 0.35)
    radius: 18

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { code: block.icon; size: 18; color: AppRoot.palette.ornament }
            CardText {
                text: block.title
                size: 14
                font.bold: true
                color: AppRoot.palette.ornament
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
