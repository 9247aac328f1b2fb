import QtQuick
import QtQuick.Layouts
import Nuralin

// One block of an article: a heading with its bar, a bold paragraph or a paragraph.
// The shapes take their text and size through bindings from here: a loader inside a
// repeated block cannot build components bound to the block (Qt refuses them).
Item {
    id: block

    property string kind
    property string text
    property real bodySize: 19

    implicitHeight: shape.implicitHeight

    Loader {
        id: shape
        width: parent.width
        sourceComponent: block.kind === "h" ? heading : block.kind === "pt" ? boldParagraph : paragraph
    }
    Binding {
        target: shape.item
        property: "blockText"
        value: block.text
    }
    Binding {
        target: shape.item
        property: "bodySize"
        value: block.bodySize
    }

    Component {
        id: heading
        Item {
            id: headingShape
            property string blockText
            property real bodySize: 19
            implicitHeight: 18 + headingRow.implicitHeight + 8
            RowLayout {
                id: headingRow
                y: 18
                width: parent.width
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 4
                    Layout.preferredHeight: 1.3 * headingShape.bodySize
                    radius: 3
                    color: AppRoot.palette.ornament
                }
                Text {
                    Layout.fillWidth: true
                    text: headingShape.blockText
                    textFormat: Text.PlainText
                    color: AppRoot.palette.accentColour
                    font.family: Fonts.amiri
                    font.bold: true
                    font.pixelSize: Math.round(1.12 * headingShape.bodySize)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.6 * font.pixelSize)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }
    }

    Component {
        id: boldParagraph
        Item {
            id: boldShape
            property string blockText
            property real bodySize: 19
            implicitHeight: boldText.implicitHeight + 8
            Text {
                id: boldText
                width: parent.width
                text: boldShape.blockText
                textFormat: Text.PlainText
                color: AppRoot.palette.text
                font.family: Fonts.amiri
                font.bold: true
                font.pixelSize: Math.round(boldShape.bodySize)
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.9 * font.pixelSize)
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Component {
        id: paragraph
        Item {
            id: paragraphShape
            property string blockText
            property real bodySize: 19
            implicitHeight: body.implicitHeight + 10
            DhikrTextView {
                id: body
                width: parent.width
                height: implicitHeight
                text: paragraphShape.blockText
                fontSize: paragraphShape.bodySize
                lineHeight: 1.95
                alignment: Text.AlignJustify
                emphasiseQuotes: false
                fontSetting: AppRoot.settings.font
                palette: AppRoot.palette
                fonts: Fonts
                Accessible.role: Accessible.StaticText
                Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
            }
        }
    }
}
