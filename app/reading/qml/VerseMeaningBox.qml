import QtQuick
import QtQuick.Layouts
import Nuralin

// The English meanings of the verses quoted in a remembrance, each under its
// reference, with the source of the translation at the end.
Rectangle {
    id: box

    property var verses: []      // maps {s, a, t, f}
    property string sourceLine
    property real cardSize: 24
    property real lineFactor: 2

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: AppRoot.palette.raised
    border.width: 1
    border.color: AppRoot.palette.outline
    radius: 16

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { code: IconSet.Translate; size: 16; color: AppRoot.palette.accentColour }
            CardText {
                text: "Meaning translation of the verses"
                size: 13
                font.bold: true
                color: AppRoot.palette.accentColour
                Accessible.role: Accessible.Heading
            }
        }
        CardText {
            Layout.topMargin: 4
            text: "A translation explains the meaning; it is not the Quran. The Arabic text above is the Quran."
            size: 11.5
            lineFactor: 1.4
            color: AppRoot.palette.mutedText
        }

        Repeater {
            // Each verse carries the sizes its delegate needs.
            model: box.verses.map(v => ({ s: v.s, a: v.a, t: v.t, f: v.f,
                                          size: 0.72 * box.cardSize, lineFactor: 0.9 * box.lineFactor }))
            ColumnLayout {
                id: verse
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 0
                CardText {
                    text: "Quran " + verse.modelData.s + ":" + verse.modelData.a
                    size: 12
                    font.bold: true
                    color: AppRoot.palette.ornament
                }
                CardText {
                    Layout.topMargin: 2
                    text: verse.modelData.t
                    size: verse.modelData.size
                    interfaceText: false
                    lineFactor: verse.modelData.lineFactor
                }
                CardText {
                    Layout.topMargin: 4
                    visible: text !== ""
                    text: verse.modelData.f
                    size: 11.5
                    lineFactor: 1.45
                    color: AppRoot.palette.mutedText
                }
            }
        }

        SourceCaption {
            Layout.topMargin: 10
            text: box.sourceLine
        }
    }
}
