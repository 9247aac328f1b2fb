pragma ComponentBehavior: Bound
import QtQuick
import Nuralin

// One built-in collection as a painted tile: the scene of its key behind a column of
// title, subtitle (full tiles) and badge. The whole tile is one button named by its
// title and subtitle.
PressFeedback {
    id: tile

    // A tile map of HomeRows: key, title, subtitle, sceneKey, accessibleName, badge…
    property var collection: ({})
    property int tileHeight: 150
    property bool compact: false

    readonly property bool darkTheme: AppRoot.palette.isDark
    readonly property string badge: collection.badge || ""
    // The scrolling view the tile lives in. A tile's painting is built the first time
    // it comes near the view (painted items are painted even while hidden, so hiding is
    // not enough), and it animates only while it is seen.
    property Flickable viewport: null
    // How far the tile lies outside the viewport, in pixels (0 when any of it shows).
    readonly property real offView: {
        if (!viewport)
            return 0
        // Read so the binding follows scrolling and layout; mapToItem itself is not tracked.
        const top = viewport.contentY, laidOut = viewport.contentHeight + y + (parent ? parent.y : 0)
        const at = mapToItem(viewport.contentItem, 0, 0).y + 0 * laidOut
        return Math.max(0, top - (at + height), at - (top + viewport.height))
    }
    property bool seen: false
    // False while the tile's layout has not placed it yet: until then it reads as lying
    // at its layout's top, and every tile of a freshly built grid would count as seen.
    property bool placed: true
    function lookAtView() {
        if (!seen && placed && viewport && viewport.height > 0 && offView < 160)
            seen = true
    }
    onOffViewChanged: lookAtView()
    onPlacedChanged: lookAtView()
    Component.onCompleted: if (!viewport) seen = true

    objectName: "tile_" + (collection.key || "")
    text: collection.accessibleName || ""
    Accessible.description: badge

    // The focus ring follows the tile's rounded corners.
    background: Rectangle {
        objectName: "focusRing"
        visible: tile.visualFocus
        color: "transparent"
        radius: 29
        border.width: 2
        border.color: AppRoot.palette.accentColour
    }

    Item {
        implicitHeight: tile.tileHeight
        implicitWidth: 200

        // Built once the tile is seen; a Repeater rather than a Loader, as Qt 6.4's Loader
        // refuses a bound component.
        Repeater {
            model: tile.seen ? 1 : 0
            Item {
                id: painting
                anchors.fill: parent
                readonly property bool lightText: scene.lightText
                readonly property color mutedInk: scene.mutedInk

                SoftShadow {
                    anchors.fill: parent
                    anchors.margins: -extent
                    anchors.topMargin: 8 - extent
                    anchors.bottomMargin: -8 - extent
                    color: Qt.rgba(0, 0, 0, tile.darkTheme ? 0.40 : 0.10)
                    cornerRadius: 26
                    blur: 18
                }

                SceneView {
                    id: scene
                    anchors.fill: parent
                    sceneKey: tile.collection.sceneKey || ""
                    dark: tile.darkTheme
                    mirrored: AppRoot.english
                    animated: tile.offView === 0 && !AppRoot.windowCovered
                    reduceMotion: AppRoot.reduceMotion
                }

                // Compact tiles put their text at the bottom: a wash keeps it readable.
                Rectangle {
                    visible: tile.compact
                    anchors.fill: parent
                    radius: 26
                    gradient: Gradient {
                        GradientStop { position: 0.5; color: "transparent" }
                        GradientStop {
                            position: 1
                            color: painting.lightText ? Qt.rgba(0, 0, 0, 0.45) : Qt.rgba(1, 1, 1, 0.75)
                        }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 26
                    color: "transparent"
                    border.width: 1.2
                    border.color: tile.darkTheme ? Qt.rgba(1, 1, 1, 0.10) : "white"
                    antialiasing: true
                }

                TileText {
                    id: textColumn
                    tileWidth: parent.width
                    collection: tile.collection
                    compact: tile.compact
                    lightText: painting.lightText
                    mutedInk: painting.mutedInk
                    darkTheme: tile.darkTheme
                }
            }
        }
    }
}
