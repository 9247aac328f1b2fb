import QtQuick
import Nuralin

// What a modal dialog lays over the page behind it: the theme's own shade, so the page
// darkens in every theme (the style's veil is a light grey over a dark theme).
//
//   Popup { modal: true; Overlay.modal: ModalVeil {} }
Rectangle {
    color: Qt.alpha(AppRoot.palette.cardShadow, 0.6)
}
