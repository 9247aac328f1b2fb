import QtQuick
import QtQuick.Layouts
import Nuralin

// Replaces the whole program when the content file failed verification. No controls:
// the only way out is closing the window.
Rectangle {
    id: screen
    color: "#07231E"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 0

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "\ue002" // warning
            font.family: Fonts.iconsRound
            font.pixelSize: 72
            color: "#D4A84A"
            Accessible.ignored: true
        }
        Item { Layout.preferredHeight: 20 }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "هذه النسخة معدّلة"
            color: "white"
            font.family: Fonts.plex
            font.pixelSize: 24
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 12 }
        Text {
            objectName: "contentErrorMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "حفاظاً على صحة نص الأذكار، لا تعمل النسخ المعدّلة.\nنزّل «نورالين» من مصدره الرسمي: " + AppRoot.downloadUrl
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: Fonts.plex
            font.pixelSize: 16
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(1.8 * font.pixelSize)
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
