import QtQuick
import QtQuick.Layouts
import Nuralin

// One choice of the copy sheet: an icon and its label across the sheet's width.
PressFeedback {
    id: row

    property int iconCode: 0

    // The row spans the sheet: its focus ring keeps inside the sheet's edges.
    leftInset: 4
    rightInset: 4

    RowLayout {
        spacing: 16
        Item { Layout.preferredWidth: 8 }
        Icon {
            code: row.iconCode
            size: 24
            color: AppRoot.palette.accentColour
        }
        Text {
            Layout.fillWidth: true
            topPadding: 16
            bottomPadding: 16
            text: row.text
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }
    }
}
