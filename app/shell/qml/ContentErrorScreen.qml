import QtQuick
import QtQuick.Layouts
import Nuralin

// Replaces the whole program when the content file failed verification. No controls:
// the only way out is closing the window. Its heading and message are Arabic in every
// interface language; a file that could not be read at all adds a line, in the
// interface's language, naming the fault and where the file should be.
Rectangle {
    id: screen
    color: "#07231E"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignHCenter
            code: IconSet.Warning
            size: 72
            color: "#D4A84A"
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
        Text {
            objectName: "contentFaultLine"
            // The path runs left to right inside either language's line. The isolates are
            // made from their code points: compiled QML writes literals into C++ as they are,
            // and the compiler refuses unpaired direction controls in its source.
            readonly property string place: String.fromCharCode(0x2066) + AppRoot.contentPath
                                            + String.fromCharCode(0x2069)
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: AppRoot.contentMissing ? qsTr("The book file is missing:\n%1").arg(place)
                : AppRoot.contentUnreadable ? qsTr("The book file cannot be read:\n%1").arg(place)
                : ""
            color: "#D4A84A"
            font.family: Fonts.plex
            font.pixelSize: 14
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
