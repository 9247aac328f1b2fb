import QtQuick
import Nuralin

// An elevated card of the theme: surface colour, rounded corners, a hairline border
// and a faint shadow. Its children are the card's content; the user sizes the card.
Item {
    id: frame

    default property alias content: body.data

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
        anchors.fill: parent
        radius: AppRoot.palette.cardRadius
        color: AppRoot.palette.cardColour
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder
        antialiasing: true
    }

    Item {
        id: body
        anchors.fill: parent
    }
}
