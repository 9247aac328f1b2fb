import QtQuick
import QtQuick.Layouts
import Nuralin

// A small state label under a remembrance in the chapter list: repetitions, partial
// count, done, favourite.
Rectangle {
    id: chip

    property int icon: 0
    property string text
    property bool highlighted: false
    readonly property color tint: highlighted ? AppRoot.palette.doneColour : AppRoot.palette.mutedText

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    radius: 20
    color: Qt.alpha(tint, 0.10)
    border.width: 1
    border.color: Qt.alpha(tint, 0.35)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Icon {
            code: chip.icon
            size: 14
            color: chip.tint
        }
        Text {
            text: chip.text
            color: chip.tint
            font.family: Fonts.plex
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
    }
}
