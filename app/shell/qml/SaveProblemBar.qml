import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// Tells the user that changes are not reaching the disk, or that the stored preferences
// could not be read and were kept aside. It sits over the bottom of the page without
// taking the rest of the window from the user.
Rectangle {
    id: bar
    objectName: "saveProblemBar"

    required property SaveNotice notice

    visible: notice.shown
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: AppRoot.palette.isDark ? "#5C1F1F" : "#FBE3E1"
    border.color: AppRoot.palette.isDark ? "#A14B45" : "#D9877F"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            objectName: "saveProblemText"
            Layout.fillWidth: true
            text: bar.notice.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: AppRoot.palette.isDark ? "#FFFFFF" : "#4A1512"
        }

        Button {
            id: dismiss
            objectName: "saveProblemDismiss"
            text: bar.notice.dismissText
            flat: true
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: bar.notice.dismiss()

            // A flat Material button shows the keyboard's focus only as a faint tint.
            Rectangle {
                objectName: "focusRing"
                anchors.fill: parent
                anchors.topMargin: dismiss.topInset
                anchors.bottomMargin: dismiss.bottomInset
                visible: dismiss.visualFocus
                color: "transparent"
                radius: 4
                border.width: 2
                border.color: AppRoot.palette.isDark ? "#FFFFFF" : "#4A1512"
            }
        }
    }
}
