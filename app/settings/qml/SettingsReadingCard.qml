import QtQuick
import QtQuick.Layouts
import Nuralin

// The reading settings: a live sample of the reading text, the font chips, the size
// and line-height sliders and the reference switch.
SettingsCard {
    id: card

    required property SettingsEditor editor

    DhikrTextView {
        objectName: "liveSample"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 14
        Layout.preferredHeight: implicitHeight
        text: "«سُبْحَانَ اللَّهِ وَبِحَمْدِهِ، سُبْحَانَ اللَّهِ الْعَظِيمِ»"
        fontSize: 24 * AppRoot.settings.textScale
        lineHeight: AppRoot.settings.lineHeight
        alignment: Text.AlignHCenter
        emphasiseQuotes: true
        fontSetting: AppRoot.settings.font
        palette: AppRoot.palette
        fonts: Fonts
        Accessible.role: Accessible.StaticText
        Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 10
        Layout.bottomMargin: 2
        spacing: 8

        Text {
            // As tall as the chips, so the label sits on their middle line.
            height: fontChip.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Font")
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBodyLarge
            font.weight: 600
        }
        ChoiceChip {
            id: fontChip
            objectName: "fontChip_sch"
            label: qsTr("Clear (default)")
            selected: AppRoot.settings.font === "sch"
            onClicked: AppRoot.settings.font = "sch"
        }
        ChoiceChip {
            objectName: "fontChip_amiri"
            label: qsTr("Classic Amiri")
            selected: AppRoot.settings.font === "amiri"
            onClicked: AppRoot.settings.font = "amiri"
        }
    }

    SliderRow {
        sliderName: "fontSizeSlider"
        iconCode: IconSet.FormatSize
        title: qsTr("Font Size")
        valueText: card.editor.fontSizeText
        stop: card.editor.fontSizeStop
        divisions: card.editor.fontSizeDivisions
        firstValue: 80 // percent, as the value text reads
        valueStep: 20
        onStopChosen: stop => card.editor.setFontSizeStop(stop)
    }

    SliderRow {
        sliderName: "lineHeightSlider"
        iconCode: IconSet.FormatLineSpacing
        title: qsTr("Line Height")
        valueText: card.editor.lineHeightText
        stop: card.editor.lineHeightStop
        divisions: card.editor.lineHeightDivisions
        firstValue: 1.6
        valueStep: 0.2
        onStopChosen: stop => card.editor.setLineHeightStop(stop)
    }

    SwitchRow {
        switchName: "showReferencesSwitch"
        iconCode: IconSet.SourceOutlined // source
        title: qsTr("Show reference under each dhikr")
        value: AppRoot.settings.showReferences
        onSwitched: on => AppRoot.settings.showReferences = on
    }
}
