import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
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
                font.pixelSize: Math.round(15 * AppRoot.uiTextScale)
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
                font.pixelSize: Math.round(13 * AppRoot.uiTextScale)
                // Line heights here are multiples of the font size.
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.5 * font.pixelSize)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
        }

        T.Switch {
            id: toggle
            Layout.alignment: Qt.AlignVCenter
            enabled: row.editable
            // Screen readers hear a refused switch as disabled, and cannot toggle it.
            property bool announcesDisabled: true
            focusPolicy: Qt.StrongFocus
            checked: row.value
            implicitWidth: 52
            implicitHeight: 32

            Accessible.name: row.title
            Accessible.description: row.subtitle
            Accessible.checkable: true
            Accessible.checked: checked
            Keys.onReturnPressed: toggle.toggle()
            Keys.onEnterPressed: toggle.toggle()
            Accessible.onToggleAction: if (row.editable) toggle.toggle()
            Accessible.onPressAction: if (row.editable) toggle.toggle()

            onCheckedChanged: {
                if (checked === row.value)
                    return
                if (!row.editable) {
                    checked = Qt.binding(function () { return row.value })
                    return
                }
                row.switched(checked)
                // Back to following the stored value, whatever the store made of it.
                checked = Qt.binding(function () { return row.value })
            }

            indicator: Rectangle {
                id: track
                anchors.fill: parent
                radius: height / 2
                opacity: toggle.enabled ? 1 : 0.45
                color: toggle.checked ? AppRoot.palette.switchTrackOn : AppRoot.palette.switchTrackOff
                border.width: toggle.checked ? 0 : 1.5
                border.color: AppRoot.palette.outline

                Rectangle {
                    id: thumb
                    width: 24
                    height: 24
                    radius: 12
                    y: (track.height - height) / 2
                    x: 4 + toggle.visualPosition * (track.width - width - 8)
                    color: toggle.checked ? AppRoot.palette.switchThumbOn : AppRoot.palette.switchThumbOff
                    Behavior on x {
                        enabled: !AppRoot.reduceMotion
                        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
                    }
                    Icon {
                        anchors.centerIn: parent
                        code: toggle.checked ? 0xF636 : 0xE5CD // check, close
                        size: 14
                        color: toggle.checked ? AppRoot.palette.switchTrackOn : AppRoot.palette.switchTrackOff
                    }
                }
            }

            background: Rectangle {
                objectName: "focusRing"
                x: -3
                y: -3
                width: toggle.width + 6
                height: toggle.height + 6
                radius: height / 2
                visible: toggle.visualFocus
                color: "transparent"
                border.width: 2
                border.color: AppRoot.palette.accentColour
            }
        }
    }
}
