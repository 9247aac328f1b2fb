import QtQuick
import QtQuick.Layouts
import Nuralin

// A plain row of the settings screen's About card: an ornament-coloured icon, a title
// and an optional subtitle. With `navigates` it is a button with a chevron pointing in
// the reading direction; otherwise it only informs and takes no focus.
PressFeedback {
    id: row

    property int iconCode: 0
    property string title
    property string subtitle
    property bool navigates: false

    Layout.fillWidth: true
    // Room for the focus ring inside the card's clip.
    Layout.leftMargin: 4
    Layout.rightMargin: 4
    enabled: navigates
    text: title
    hoverEnabled: navigates
    Accessible.role: navigates ? Accessible.Button : Accessible.StaticText
    Accessible.name: navigates || subtitle === "" ? title : qsTr("%1, %2").arg(title).arg(subtitle)

    Rectangle {
        implicitHeight: Math.max(56, layout.implicitHeight + 24)
        radius: 12
        color: row.pressed ? Qt.alpha(AppRoot.palette.accentColour, 0.10)
             : row.hovered ? Qt.alpha(AppRoot.palette.accentColour, 0.05) : "transparent"

        RowLayout {
            id: layout
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 16

            Icon {
                Layout.alignment: row.subtitle === "" ? Qt.AlignVCenter : Qt.AlignTop
                code: row.iconCode
                size: 24
                color: AppRoot.palette.ornament
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: row.title
                    color: AppRoot.palette.text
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
            Icon {
                visible: row.navigates
                Layout.alignment: Qt.AlignVCenter
                code: IconSet.NavigateNext // navigate_next, turned round in right-to-left
                size: 24
                color: AppRoot.palette.mutedText
            }
        }
    }
}
