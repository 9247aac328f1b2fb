import QtQuick
import QtQuick.Layouts
import Nuralin

// One destination of the navigation bar: icon in a pill indicator, label below.
Item {
    id: button
    property string label
    property string glyph
    property bool selected: false
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 32
            radius: 16
            color: button.selected ? Qt.alpha(AppRoot.palette.accentColour, 0.13) : "transparent"
            border.width: button.activeFocus ? 2 : 0
            border.color: AppRoot.palette.accentColour
            Text {
                anchors.centerIn: parent
                text: button.glyph
                font.family: button.selected ? Fonts.iconsRound : Fonts.iconsOutlined
                font.pixelSize: 24
                color: button.selected ? AppRoot.palette.accentColour : AppRoot.palette.mutedText
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: button.label
            font.family: Fonts.plex
            font.pixelSize: Theme.fontLabel
            font.weight: 600
            color: AppRoot.palette.text
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
