pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nuralin

// One block of the About page: its heading, then its paragraphs, entries and closing
// line in the style its kind calls for (see AboutView).
ColumnLayout {
    id: block

    required property var section
    property string licenceLabel

    signal licenceRequested()

    readonly property int kind: section.kind
    // Arabic book text is shaped; everything else is interface text.
    readonly property bool bookText: kind === AboutView.NameQuote || kind === AboutView.IntroArabic
                                     || kind === AboutView.VirtueArabic
    readonly property int bodySize: Theme.fontBodyLarge

    spacing: 0

    SectionHeading {
        Layout.fillWidth: true
        title: block.section.heading
    }

    // Paragraphs: shaped book text, source lines with their icon, or plain body text.
    Repeater {
        model: block.section.paragraphs
        ColumnLayout {
            id: paragraph
            required property string modelData
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 && block.kind !== AboutView.Sources ? 8 : 0
            Layout.bottomMargin: block.kind === AboutView.Sources ? 8 : 0
            spacing: 0

            DhikrTextView {
                visible: block.bookText
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                text: block.bookText ? paragraph.modelData : ""
                fontSize: block.kind === AboutView.NameQuote ? 20 : 19
                lineHeight: block.kind === AboutView.NameQuote ? 2.0 : 1.9
                alignment: Text.AlignJustify
                emphasiseQuotes: true
                fontSetting: AppRoot.settings.font
                palette: AppRoot.palette
                fonts: Fonts
                Accessible.role: Accessible.StaticText
                Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
            }
            RowLayout {
                // A row of Arabic data in the English interface still starts at the right,
                // so the source icon stays beside its line.
                readonly property bool rightToLeft: /^[^A-Za-z\u0590-\u08FF]*[\u0590-\u08FF]/.test(paragraph.modelData)
                visible: !block.bookText
                Layout.fillWidth: true
                LayoutMirroring.enabled: rightToLeft
                LayoutMirroring.childrenInherit: true
                spacing: 8
                Icon {
                    visible: block.kind === AboutView.Sources
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 6
                    code: IconSet.SourceOutlined // source
                    size: 18
                    color: AppRoot.palette.accentColour
                }
                BodyText {
                    Layout.fillWidth: true
                    text: paragraph.modelData
                }
            }
        }
    }

    // Entries of the virtue sections: the text, then its reference lines.
    Repeater {
        model: block.section.entries
        ColumnLayout {
            id: entry
            required property var modelData
            Layout.fillWidth: true
            Layout.bottomMargin: block.kind === AboutView.VirtueArabic ? 12 : 10
            spacing: 0
            DhikrTextView {
                visible: block.kind === AboutView.VirtueArabic
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                text: visible ? entry.modelData.text : ""
                fontSize: 19
                lineHeight: 1.9
                alignment: Text.AlignJustify
                emphasiseQuotes: true
                fontSetting: AppRoot.settings.font
                palette: AppRoot.palette
                fonts: Fonts
                Accessible.role: Accessible.StaticText
                Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
            }
            BodyText {
                visible: block.kind !== AboutView.VirtueArabic
                Layout.fillWidth: true
                text: entry.modelData.text
            }
            Repeater {
                model: entry.modelData.refs
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontSmall
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round((block.kind === AboutView.VirtueArabic ? 1.8 : 1.6) * font.pixelSize)
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    // The closing line: the checking statement, or a source line read left to right.
    Text {
        objectName: "aboutNote"
        readonly property bool sourceLine: block.kind === AboutView.EnglishTranslation
                                           || block.kind === AboutView.QuranTranslation
        visible: block.section.note !== ""
        Layout.fillWidth: true
        Layout.topMargin: sourceLine ? 6 : 0
        text: block.section.note
        color: AppRoot.palette.mutedText
        font.family: Fonts.plex
        font.pixelSize: block.kind === AboutView.VirtueEnglish ? Theme.fontTiny : block.bodySize
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round((block.kind === AboutView.VirtueEnglish ? 1.5 : 1.9) * font.pixelSize)
        wrapMode: Text.Wrap
        // Source lines read left to right in both languages; the rest starts at the
        // interface's start edge.
        LayoutMirroring.enabled: !sourceLine && !AppRoot.english
        horizontalAlignment: Text.AlignLeft
    }

    PressFeedback {
        objectName: block.kind === AboutView.Fonts ? "licenceButton" : ""
        visible: block.kind === AboutView.Fonts
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignLeft
        text: block.licenceLabel
        onClicked: block.licenceRequested()

        Text {
            leftPadding: 12
            rightPadding: 12
            topPadding: 8
            bottomPadding: 8
            text: block.licenceLabel
            color: AppRoot.palette.accentColour
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBodyLarge
            font.weight: 600
            Accessible.ignored: true
        }
    }

    // The body style: 15 pixels with a line height of 1.9 times the size.
    component BodyText: Text {
        color: AppRoot.palette.text
        font.family: Fonts.plex
        font.pixelSize: Theme.fontBodyLarge
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(1.9 * font.pixelSize)
        wrapMode: Text.Wrap
    }
}
