import QtQuick
import QtQuick.Layouts
import Nuralin

// The Sheikh's guidance for a chapter, line by line in his Arabic words.
Rectangle {
    id: box

    property var lines: []

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: AppRoot.palette.surface
    border.width: 1
    border.color: AppRoot.palette.outline

    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: 16
            rightMargin: 16
        }
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: qsTr("Ruqyah guidance as mentioned by the Sheikh")
            color: AppRoot.palette.accentColour
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: AppRoot.english
            text: "In the Sheikh’s Arabic words; no published English translation was found."
            color: AppRoot.palette.mutedText
            font.family: Fonts.plex
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 6
            Repeater {
                model: box.lines
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    color: AppRoot.palette.text
                    font.family: Fonts.amiri
                    font.pixelSize: 17
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.9 * font.pixelSize)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
