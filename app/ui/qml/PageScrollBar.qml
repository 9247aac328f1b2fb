import QtQuick
import QtQuick.Controls
import Nuralin

// A page's (or a card's) scroll bar, in the theme's muted ink: thin while the page scrolls, wider
// under the pointer so it can be dragged, and out of sight at rest. The style's own
// bar is a light grey slab that glares in the night themes.
ScrollBar {
    id: bar
    // The bar's width at rest; twice that under the pointer.
    property real thickness: 4
    padding: 2
    background: Item {}
    contentItem: Rectangle {
        implicitWidth: bar.hovered || bar.pressed ? 2 * bar.thickness : bar.thickness
        implicitHeight: 24
        radius: width / 2
        color: AppRoot.palette.mutedText
        opacity: bar.size >= 1 ? 0 : bar.pressed ? 0.8 : bar.active || bar.hovered ? 0.55 : 0
        Behavior on opacity {
            enabled: !AppRoot.reduceMotion
            NumberAnimation { duration: 200 }
        }
        Behavior on implicitWidth {
            enabled: !AppRoot.reduceMotion
            NumberAnimation { duration: 120 }
        }
    }
}
