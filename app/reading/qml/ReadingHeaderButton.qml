import QtQuick
import QtQuick.Controls
import Nuralin

// A round icon button on a page header (back, home). `code` is an icon of the
// program's table or a Round-font code point; `flipInRtl` turns it round in
// right-to-left layouts for icons that point along the reading direction.
PressFeedback {
    id: button

    property int code: 0
    property bool flipInRtl: false
    property color tint: "white"
    property string label

    text: label
    focusColour: tint
    hoverEnabled: true
    ToolTip.visible: hovered && label !== ""
    ToolTip.text: label
    ToolTip.delay: 600

    Item {
        implicitWidth: 44
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(button.tint, button.pressed ? 0.22 : button.hovered ? 0.12 : 0)
        }
        Icon {
            anchors.centerIn: parent
            code: button.code
            size: 24
            color: button.tint
            transform: Scale {
                origin.x: 12
                xScale: button.flipInRtl && button.LayoutMirroring.enabled ? -1 : 1
            }
        }
    }
}
