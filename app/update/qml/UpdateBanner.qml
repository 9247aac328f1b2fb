import QtQuick
import Nuralin

// The home screen's announcement of a newer version and, once accepted, of its
// download. It takes no space unless an update is available, downloading or ready.
Item {
    id: banner
    objectName: "updateBanner"

    UpdateView {
        id: offer
        controller: AppRoot.updates
        english: AppRoot.english
    }

    visible: offer.bannerVisible
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    // The card is built, and even compiled, only while there is something to announce:
    // it is never on the first frame of a usual start.
    Loader {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        active: offer.bannerVisible
        Component.onCompleted: setSource("UpdateCard.qml", { view: offer })
    }
}
