import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// Asked when the window closes and the last save failed too: the user may free room
// and try again, or close and lose the changes. Nothing else ends the program first.
Popup {
    id: dialog
    objectName: "unsavedChangesDialog"

    required property SaveNotice notice
    signal retry()
    signal closeAnyway()

    parent: Overlay.overlay
    modal: true
    Overlay.modal: ModalVeil {}
    focus: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 480) : 480
    padding: 20

    onOpened: retryButton.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: 22
        color: AppRoot.palette.surface
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder
    }

    ColumnLayout {
        objectName: "unsavedChangesAlert"
        anchors.fill: parent
        spacing: 16
        Accessible.role: Accessible.AlertMessage
        Accessible.name: dialog.notice.closingText

        Label {
            objectName: "unsavedChangesText"
            Layout.fillWidth: true
            text: dialog.notice.closingText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: AppRoot.palette.text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                id: retryButton
                objectName: "unsavedChangesRetry"
                text: dialog.notice.retryText
                highlighted: true
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: dialog.retry()
            }
            Button {
                objectName: "unsavedChangesClose"
                text: dialog.notice.closeAnywayText
                flat: true
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: dialog.closeAnyway()
            }
        }
    }
}
