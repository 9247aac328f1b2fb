import QtQuick
import QtQuick.Controls
import Nuralin

// A white icon button on a page header, with a tooltip naming what it opens.
PressFeedback {
    id: button

    property int iconCode: 0
    property real iconSize: 24
    property string tip

    text: tip
    focusColour: "white"
    ToolTip.visible: (hovered || visualFocus) && tip !== ""
    ToolTip.delay: 500
    ToolTip.text: tip

    Item {
        implicitWidth: 48
        implicitHeight: 48
        Icon {
            anchors.centerIn: parent
            code: button.iconCode
            size: button.iconSize
            color: "white"
        }
    }
}
