import QtQuick
import QtQuick.Layouts
import Nuralin

// The English helps of a card, under the Arabic text: pronunciation, the meaning
// (or why there is none) and the meanings of quoted verses. Nothing in Arabic.
ColumnLayout {
    id: helps

    required property DhikrView dhikr
    required property DhikrCardModel card
    property real cardSize: 24
    property real lineFactor: 2

    Layout.fillWidth: true
    visible: card.english
    spacing: 0

    SectionBox {
        objectName: "pronunciationBlock"
        visible: helps.card.pronunciation
        Layout.topMargin: 14
        icon: IconSet.RecordVoiceOverOutlined
        title: "Pronunciation (Latin letters)"
        // Selectable, so a reader can copy the words to say.
        TextEdit {
            objectName: "pronunciationText"
            readonly property real pixels: Math.max(1, Math.round(0.68 * helps.cardSize))
            Layout.fillWidth: true
            text: helps.dhikr.translitEn
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            persistentSelection: false
            activeFocusOnPress: true
            color: AppRoot.palette.text
            selectionColor: AppRoot.palette.accentColour
            selectedTextColor: AppRoot.palette.onAccent
            font.family: Fonts.plex
            font.italic: true
            font.pixelSize: pixels
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CardText {
            Layout.topMargin: 8
            text: "An approximate aid to pronunciation, not a translation. It does not replace listening to a skilled reciter."
            size: 11.5
            lineFactor: 1.4
            color: AppRoot.palette.mutedText
        }
    }

    SectionBox {
        objectName: "meaningBlock"
        visible: helps.card.meaning
        Layout.topMargin: 12
        icon: IconSet.Translate
        title: "Meaning translation"
        CardText {
            text: helps.dhikr.textEn
            size: 0.72 * helps.cardSize
            interfaceText: false
            lineFactor: 0.9 * helps.lineFactor
        }
        Repeater {
            model: helps.dhikr.notesEn
            CardText {
                required property string modelData
                Layout.topMargin: 8
                text: modelData
                size: 12.5
                lineFactor: 1.5
                color: AppRoot.palette.mutedText
            }
        }
        SourceCaption {
            Layout.topMargin: 10
            visible: helps.card.translationSource !== ""
            text: helps.card.translationSource
        }
    }

    SectionBox {
        objectName: "noTranslationBlock"
        visible: helps.card.noTranslation
        Layout.topMargin: 12
        icon: IconSet.Translate
        title: "Meaning translation"
        CardText {
            text: "No published English translation of this exact wording was found in a trusted source, so only the Arabic is shown. We do not write our own translations of supplications."
            size: 13
            lineFactor: 1.5
            color: AppRoot.palette.mutedText
        }
    }

    VerseMeaningBox {
        objectName: "verseMeaningBox"
        visible: helps.card.verseMeanings
        Layout.topMargin: 14
        verses: helps.card.verseMeanings ? helps.dhikr.quranEn : []
        sourceLine: helps.card.verseSourceLine
        cardSize: helps.cardSize
        lineFactor: helps.lineFactor
    }
}
