import QtQuick
import QtQuick.Layouts
import Nuralin

// A card of the settings screen: the theme's raised card, inset 14 pixels from the
// page's sides, its rows stacked in a column and clipped to the card.
Item {
    id: card

    default property alias rows: column.data

    Layout.fillWidth: true
    Layout.leftMargin: 14
    Layout.rightMargin: 14
    implicitHeight: column.implicitHeight

    SoftShadow {
        visible: AppRoot.palette.cardElevation > 0
        anchors.fill: parent
        anchors.margins: -extent
        anchors.topMargin: 1 - extent
        anchors.bottomMargin: -1 - extent
        color: AppRoot.palette.cardShadow
        cornerRadius: AppRoot.palette.cardRadius
        blur: 2.5 * AppRoot.palette.cardElevation
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: AppRoot.palette.cardRadius
        color: AppRoot.palette.cardColour
        antialiasing: true
    }

    Item {
        anchors.fill: parent
        // Row highlights keep clear of the rounded corners by their own radius; the
        // rectangle clip keeps everything else inside.
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: AppRoot.palette.cardRadius
        color: "transparent"
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder
        antialiasing: true
    }
}
