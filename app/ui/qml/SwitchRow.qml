import QtQuick
import QtQuick.Layouts
import Nuralin

// A settings row with an on/off switch at its end. `editable` false shows the switch
// disabled, still showing `value`. The row reports the user's choice with
// `switched(on)`; the switch keeps following `value`, so a refused change springs back.
Item {
    id: row

    property int iconCode: 0
    property string title
    property string subtitle
    property bool value: false
    property bool editable: true
    property alias switchName: toggle.objectName

    signal switched(bool on)

    Layout.fillWidth: true
    implicitHeight: Math.max(subtitle === "" ? 56 : 72, content.implicitHeight + 16)

    // A tap anywhere on the row works the switch, as on a list tile.
    MouseArea {
        anchors.fill: parent
        enabled: row.editable
        onClicked: toggle.toggle()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 14
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignVCenter
            code: row.iconCode
            size: 24
            color: AppRoot.palette.accentColour
            opacity: row.editable ? 1 : 0.5
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.title
                color: AppRoot.palette.text
                opacity: row.editable ? 1 : 0.6
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBodyLarge
                font.weight: 600
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: row.subtitle
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSmall
                // Line heights here are multiples of the font size.
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.5 * font.pixelSize)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
        }

        SettingsSwitch {
            id: toggle
            Layout.alignment: Qt.AlignVCenter
            enabled: row.editable
            value: row.value
            Accessible.name: row.title
            Accessible.description: row.subtitle
            onSwitched: on => row.switched(on)
        }
    }
}
