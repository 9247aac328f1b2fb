import QtQuick
import QtQuick.Layouts
import Nuralin

// A small accent-tinted label with an icon, as wide as its content.
Rectangle {
    id: chip

    property int icon: 0
    property string text

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: 20
    color: Qt.alpha(AppRoot.palette.accentColour, 0.08)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { code: chip.icon; size: 16; color: AppRoot.palette.accentColour }
        Text {
            text: chip.text
            color: AppRoot.palette.accentColour
            font.family: Fonts.plex
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }
}
