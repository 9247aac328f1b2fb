import QtQuick
import Nuralin

// One Name on its card, numbered in the corner, over the star watermark. It gives way
// under the pointer but opens nothing.
PressFeedback {
    id: tile

    property int number: 0
    property string name
    property int nameSize: 21

    text: name

    Item {
        // The number sits in the top right corner in both directions.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        NameTileBackground {
            anchors.fill: parent
            anchors.margins: -shadowMargin
            surface: AppRoot.palette.surface
            ornament: AppRoot.palette.ornament
            dark: AppRoot.palette.isDark
        }
        Text {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 8
            anchors.rightMargin: 10
            text: Numerals.uiDigits(tile.number, AppRoot.english)
            color: AppRoot.palette.mutedText
            font.family: Fonts.plex
            font.pixelSize: 11
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Text {
            anchors.fill: parent
            anchors.margins: 8
            text: tile.name
            textFormat: Text.PlainText
            color: AppRoot.palette.accentColour
            font.family: Fonts.amiri
            font.bold: true
            font.pixelSize: tile.nameSize
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(1.5 * font.pixelSize)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
