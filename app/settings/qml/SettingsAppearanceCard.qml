import QtQuick
import QtQuick.Layouts
import Nuralin

// Theme and accent: six theme chips, then the four accent swatches in their fixed
// day colours.
SettingsCard {
    id: card

    required property SettingsEditor editor

    // In ReadingTheme order: a chip's index is the theme it chooses.
    readonly property var themes: [
        { icon: IconSet.BrightnessAuto, label: qsTr("System Default") },
        { icon: IconSet.LightMode, label: qsTr("Day") },
        { icon: IconSet.DarkMode, label: qsTr("Night") },
        { icon: IconSet.BatteryFull, label: qsTr("Black (Battery Saver)") },
        { icon: IconSet.Description, label: qsTr("Warm Paper") },
        { icon: IconSet.Contrast, label: qsTr("High Contrast") }
    ]

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 14
        Layout.bottomMargin: 6
        spacing: 8

        Repeater {
            model: card.themes
            ChoiceChip {
                id: themeChip
                required property var modelData
                required property int index
                objectName: "themeChip_" + index
                iconCode: modelData.icon
                label: modelData.label
                selected: AppRoot.settings.theme === index
                onClicked: AppRoot.settings.theme = themeChip.index
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 6
        Layout.bottomMargin: 14
        spacing: 0

        Text {
            text: qsTr("Color")
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBodyLarge
            font.weight: 600
        }
        Item { implicitWidth: 14 }
        Repeater {
            model: card.editor.accents
            RowLayout {
                id: swatchCell
                required property var modelData
                required property int index
                spacing: 0
                AccentSwatch {
                    objectName: "swatch_" + swatchCell.modelData.name
                    accentName: swatchCell.modelData.name
                    swatchColour: swatchCell.modelData.colour
                    selected: AppRoot.settings.accent === swatchCell.index
                    onClicked: AppRoot.settings.accent = swatchCell.index
                }
                Item { implicitWidth: 10 }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
