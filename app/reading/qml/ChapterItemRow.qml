import QtQuick
import QtQuick.Layouts
import Nuralin

// One remembrance in the chapter list: its star-badge number, the start of its
// text and today's status chips. Tapping it opens the reader there.
PressFeedback {
    id: row
    objectName: "chapterItemRow"

    required property int index
    required property int number
    required property string preview
    required property string meaning
    required property bool done
    required property var chips

    // Screen readers hear the number, the start of the text and the status chips.
    text: [Numerals.uiDigits(number, AppRoot.english), row.preview]
          .concat(chips.map(chip => chip.text)).join(qsTr(", "))

    Rectangle {
        implicitHeight: content.implicitHeight + 28
        radius: AppRoot.palette.cardRadius
        color: AppRoot.palette.cardColour
        border.width: AppRoot.palette.cardBorderWidth
        border.color: AppRoot.palette.cardBorder

        RowLayout {
            id: content
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: 14
                rightMargin: 14
            }
            spacing: 12

            NumberBadge {
                Layout.alignment: Qt.AlignTop
                number: row.number
                done: row.done
                size: 42
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    id: preview
                    objectName: "itemPreview"
                    Layout.fillWidth: true
                    // Amiri stacks the small marks of Quran text up to its Windows ascent,
                    // 1.85 em above the baseline, but reports an ascent of 1.124 em: the first
                    // line gets the difference, so no mark meets the card's edge. Scheherazade's
                    // ascent already holds its marks.
                    topPadding: font.family === Fonts.amiri ? Math.ceil((1.85 - 1.124) * font.pixelSize) : 0
                    text: row.preview
                    color: AppRoot.palette.text
                    font.family: AppRoot.settings.font === "amiri" ? Fonts.amiri : Fonts.scheherazade
                    font.pixelSize: 18
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.8 * font.pixelSize)
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: AppRoot.english && row.meaning !== ""
                    text: row.meaning
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.5 * font.pixelSize)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: 6
                    visible: row.chips.length > 0
                    Repeater {
                        model: row.chips
                        // 2 more pixels at the end edge make the horizontal gap 8.
                        Item {
                            id: chipCell
                            required property var modelData
                            implicitWidth: chip.implicitWidth + 2
                            implicitHeight: chip.implicitHeight
                            width: implicitWidth
                            height: implicitHeight
                            StatusChip {
                                id: chip
                                anchors.left: parent.left
                                icon: chipCell.modelData.icon
                                text: chipCell.modelData.text
                                highlighted: chipCell.modelData.highlighted
                            }
                        }
                    }
                }
            }
        }
    }
}
