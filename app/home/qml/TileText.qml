import QtQuick
import Nuralin

// The text of a collection tile. A full tile keeps it on the reading-start side,
// clear of the scene's drawing; a compact tile sets it at the bottom.
Column {
    id: column

    property var collection: ({})
    property real tileWidth: 0
    property bool compact: false
    property bool lightText: false
    property bool darkTheme: false
    property color mutedInk: lightText ? "white" : "#33413C"

    // Room the scene's main drawing keeps on the far side of a full tile.
    readonly property real sceneSide: Math.max(110, Math.min(420, tileWidth * 0.48))

    // Left and right are deliberately not mirrored for compact tiles.
    x: compact ? 10 : (LayoutMirroring.enabled ? sceneSide : 20)
    width: compact ? tileWidth - 24 : tileWidth - 20 - sceneSide
    y: compact ? parent.height - 12 - height : (parent.height - height) / 2

    Item {
        width: column.width
        height: title.contentHeight
        GlowText {
            id: title
            anchors.fill: parent
            anchors.margins: -extent
            text: column.collection.title || ""
            rightAligned: LayoutMirroring.enabled
            font.family: Fonts.amiri
            font.bold: true
            font.pixelSize: Theme.scaled(column.compact ? 19 : 25)
            lineHeight: 1.3
            maximumLineCount: 2
            color: column.lightText ? "white" : "#14201C"
            glowColor: column.lightText ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.6)
            glowBlur: 8
        }
    }

    Item {
        visible: !column.compact
        width: 1
        height: 4
    }

    Text {
        visible: !column.compact
        width: column.width
        text: column.collection.subtitle || ""
        font.family: Fonts.plex
        font.pixelSize: Theme.fontSmall
        font.weight: 500
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.scaled(13 * 1.5)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft // the start edge once mirrored
        color: column.mutedInk
        Accessible.ignored: true
    }

    Item {
        visible: badge.visible
        width: 1
        height: 8
    }

    Rectangle {
        id: badge
        objectName: "nowBadge"
        visible: (column.collection.badge || "") !== ""
        x: LayoutMirroring.enabled ? column.width - width : 0
        width: badgeText.implicitWidth + 20
        height: badgeText.implicitHeight + 6
        radius: Math.min(20, height / 2)
        color: column.darkTheme ? Qt.rgba(0, 0, 0, 0.55) : Qt.rgba(1, 1, 1, 0.55)
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: column.collection.badge || ""
            font.family: Fonts.plex
            font.pixelSize: Theme.fontCaption
            font.weight: 600
            color: column.darkTheme ? "white" : "#14201C"
            Accessible.ignored: true
        }
    }
}
