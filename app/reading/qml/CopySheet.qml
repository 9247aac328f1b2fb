import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The copy sheet of the reader: a modal sheet rising from the bottom with the two ways
// to copy a remembrance, and the short confirmation after a copy. Place it in the
// reader page; it covers the page without taking any input of its own.
//
//   CopySheet { id: copySheet }   …   copySheet.openFor(itemId)   copySheet.share(itemId)
Item {
    id: root

    property int itemId: 0
    // Space between the confirmation and the bottom of the page.
    property real confirmationBottomMargin: 24
    readonly property bool opened: sheet.visible

    function openFor(id) {
        itemId = id
        sheet.open()
    }

    // Shares the full text; the origin is the page's rectangle in the window.
    function share(id) {
        const page = root.parent
        const origin = page && page.width > 0 && page.height > 0
                ? page.mapToItem(null, 0, 0, page.width, page.height) : Qt.rect(0, 0, 0, 0)
        const outcome = AppRoot.sharing.share(id, origin)
        if (outcome === DhikrSharing.Copied)
            confirmation.show(qsTr("No mail program to share with: copied with its reference"))
        return outcome
    }

    function choose(withReference) {
        sheet.close()
        if (AppRoot.sharing.copy(itemId, withReference))
            confirmation.show(withReference ? qsTr("Copied with its reference")
                                            : qsTr("Arabic text copied"))
    }

    objectName: "copySheet"
    anchors.fill: parent
    z: 100

    Popup {
        id: sheet
        objectName: "copySheetPopup"

        property real rise: 1

        modal: true
        dim: true
        Overlay.modal: ModalVeil {}
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        x: 0
        width: root.width
        // From the implicit height: the positioner may trim `height` while the sheet is
        // still partly below the window, which would feed back into y.
        y: root.height - implicitHeight * rise
        padding: 0
        topPadding: 10
        bottomPadding: 18

        enter: Transition {
            NumberAnimation { property: "rise"; from: 0; to: 1; duration: AppRoot.reduceMotion ? 0 : 250; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "rise"; from: 1; to: 0; duration: AppRoot.reduceMotion ? 0 : 200; easing.type: Easing.InCubic }
        }

        background: Rectangle {
            color: AppRoot.palette.surface
            radius: 22
            // Square bottom corners: the sheet meets the window's edge.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }
        }

        onOpened: arabicRow.forceActiveFocus()

        // Its named parts make this assignment immediate, not deferred: accepted, it is built with the sheet anyway.
        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            spacing: 0
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 10
                width: 36
                height: 4
                radius: 2
                color: AppRoot.palette.outline
            }
            CopySheetRow {
                id: arabicRow
                objectName: "copyArabicOnly"
                Layout.fillWidth: true
                iconCode: IconSet.TextFields
                text: qsTr("Arabic text only")
                onClicked: root.choose(false)
            }
            CopySheetRow {
                objectName: "copyWithReference"
                Layout.fillWidth: true
                iconCode: IconSet.CopyAll
                text: qsTr("With translation and reference")
                onClicked: root.choose(true)
            }
        }
    }

    Rectangle {
        id: confirmation
        objectName: "copyConfirmation"

        property string message

        function show(text) {
            message = text
            opacity = 1
            hide.restart()
        }

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: 16; rightMargin: 16; bottomMargin: root.confirmationBottomMargin }
        height: label.implicitHeight + 28
        radius: 6
        color: AppRoot.palette.snackBackground
        opacity: 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !AppRoot.reduceMotion
            NumberAnimation { duration: 150 }
        }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: message

        Text {
            id: label
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: 16; rightMargin: 16 }
            text: confirmation.message
            color: AppRoot.palette.snackText
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        Timer {
            id: hide
            interval: 2000
            onTriggered: confirmation.opacity = 0
        }
    }
}
