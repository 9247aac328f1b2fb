import QtQuick
import QtQuick.Layouts
import Nuralin

// Names the source of what stands above it, under a thin rule.
Item {
    id: caption

    property string text

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 8

    Rectangle {
        width: parent.width
        height: 1
        color: AppRoot.palette.outline
    }

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        spacing: 6
        Icon {
            Layout.alignment: Qt.AlignTop
            code: IconSet.VerifiedOutlined
            size: 15
            color: AppRoot.palette.ornament
        }
        CardText {
            text: caption.text
            size: 11.5
            lineFactor: 1.45
            color: AppRoot.palette.mutedText
        }
    }
}
