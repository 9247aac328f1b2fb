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
            text: AppRoot.english ? "Font" : "الخط"
            color: AppRoot.palette.text
            font.family: Fonts.plex
            font.pixelSize: Math.round(15 * AppRoot.uiTextScale)
            font.weight: 600
        }
        ChoiceChip {
            id: fontChip
            objectName: "fontChip_sch"
            label: AppRoot.english ? "Clear (default)" : "واضح (الافتراضي)"
            selected: AppRoot.settings.font === "sch"
            onClicked: card.editor.set("font", "sch")
        }
        ChoiceChip {
            objectName: "fontChip_amiri"
            label: AppRoot.english ? "Classic Amiri" : "أميري الكلاسيكي"
            selected: AppRoot.settings.font === "amiri"
            onClicked: card.editor.set("font", "amiri")
        }
    }

    SliderRow {
        sliderName: "fontSizeSlider"
        iconCode: IconSet.FormatSize
        title: AppRoot.english ? "Font Size" : "حجم الخط"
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
        title: AppRoot.english ? "Line Height" : "تباعد الأسطر"
        valueText: card.editor.lineHeightText
        stop: card.editor.lineHeightStop
        divisions: card.editor.lineHeightDivisions
        firstValue: 1.6
        valueStep: 0.2
        onStopChosen: stop => card.editor.setLineHeightStop(stop)
    }

    SwitchRow {
        switchName: "takhreejSwitch"
        iconCode: IconSet.SourceOutlined // source
        title: AppRoot.english ? "Show reference under each dhikr" : "إظهار التوثيق تحت كل ذكر"
        value: AppRoot.settings.takhreej
        onSwitched: on => card.editor.set("takhreej", on)
    }
}
