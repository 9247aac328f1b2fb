import QtQuick
import QtQuick.Controls
import Nuralin

// The font licence texts in a scrolling, left-to-right dialog without buttons; a tap
// outside it or the back key closes it.
Popup {
    id: dialog
    objectName: "licenceDialog"

    function show(text) {
        body.text = text
        flick.contentY = 0
        open()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 640) : 640
    height: parent ? Math.round(parent.height * 0.8) : 480
    padding: 20

    Overlay.modal: ModalVeil {}

    background: Rectangle {
        radius: 22
        color: AppRoot.palette.surface
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}
        // Arrow keys and page keys scroll the text.
        focus: true
        Keys.onUpPressed: contentY = Math.max(0, contentY - 40)
        Keys.onDownPressed: contentY = Math.min(Math.max(0, contentHeight - height), contentY + 40)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageDown)
                contentY = Math.min(Math.max(0, contentHeight - height), contentY + height)
            else if (event.key === Qt.Key_PageUp)
                contentY = Math.max(0, contentY - height)
        }

        Text {
            id: body
            objectName: "licenceText"
            width: flick.width
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
