import QtQuick
import QtQuick.Layouts
import Nuralin

// Theme and accent: six theme chips, then the four accent swatches in their fixed
// day colours.
SettingsCard {
    id: card

    required property SettingsEditor editor

    readonly property var themes: [
        { icon: IconSet.BrightnessAuto, en: "System Default", ar: "تلقائي حسب الجهاز" },
        { icon: IconSet.LightMode, en: "Day", ar: "نهاري" },
        { icon: IconSet.DarkMode, en: "Night", ar: "ليلي" },
        { icon: IconSet.BatteryFull, en: "Black (Battery Saver)", ar: "أسود (يوفّر البطارية)" },
        { icon: IconSet.Description, en: "Warm Paper", ar: "ورقي دافئ" },
        { icon: IconSet.Contrast, en: "High Contrast", ar: "تباين عالٍ" }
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
                label: AppRoot.english ? modelData.en : modelData.ar
                selected: AppRoot.settings.theme === index
                // Qt 6.4's qmllint cannot follow an id into a delegate or loaded component (bound components
                // arrive in 6.5): the lines below that read this file's ids from inside one are marked.
                onClicked: card.editor.set("theme", themeChip.index) // qmllint disable unqualified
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
            text: AppRoot.english ? "Color" : "اللون"
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Math.round(15 * AppRoot.uiTextScale)
            font.weight: 600
        }
        Item { implicitWidth: 14 }
        Repeater {
            model: card.editor.accentNames
            RowLayout {
                id: swatchCell
                required property string modelData
                required property int index
                spacing: 0
                AccentSwatch {
                    objectName: "swatch_" + swatchCell.modelData
                    accentName: swatchCell.modelData
                    swatchColour: card.editor.swatchColours[swatchCell.index] // qmllint disable unqualified
                    selected: AppRoot.settings.accent === swatchCell.index
                    onClicked: card.editor.set("accent", swatchCell.index) // qmllint disable unqualified
                }
                Item { implicitWidth: 10 }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
