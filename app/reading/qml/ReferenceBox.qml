import QtQuick
import QtQuick.Layouts
import Nuralin

// The author's full references for a remembrance, their English rendering where it
// exists, and the hadith's wordings in the Sunnah books behind an expandable header.
Rectangle {
    id: box

    required property DhikrCardModel card
    required property DhikrView dhikr
    property bool wordingsOpen: false

    // The rows below are delegates: each gets its text and size from its model entry.
    function sized(texts, size) {
        return Array.from(texts, text => ({ text: text, size: size }))
    }

    objectName: "referenceBox"
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: AppRoot.palette.raised
    border.width: 1
    border.color: AppRoot.palette.outline
    radius: 20

    component Divider: Item {
        Layout.fillWidth: true
        implicitHeight: 22
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: AppRoot.palette.outline
        }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 8
            Icon { code: IconSet.Bookmark; size: 20; color: AppRoot.palette.ornament }
            CardText {
                text: box.card.referenceBoxTitle
                size: 15
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: box.card.englishReferences
            spacing: 0
            Repeater {
                model: box.card.englishReferences ? box.sized(box.dhikr.takhreejEn, box.card.referenceEnglishSize) : []
                SelectableText {
                    required property var modelData
                    Layout.bottomMargin: 6
                    plainText: modelData.text
                    size: modelData.size
                    interfaceText: false
                    lineFactor: 1.6
                    direction: "ltr"
                }
            }
            CardText {
                visible: text !== ""
                text: box.card.footnotesLine
                size: 11.5
                color: AppRoot.palette.mutedText
            }
            Divider {}
            CardText {
                Layout.bottomMargin: 4
                text: "In Arabic:"
                size: 12.5
                font.weight: Font.DemiBold
                color: AppRoot.palette.mutedText
            }
        }

        Repeater {
            model: box.sized(box.dhikr.takhreej, box.card.referenceBodySize)
            SelectableText {
                required property var modelData
                Layout.bottomMargin: 6
                plainText: modelData.text
                size: modelData.size
                interfaceText: false
                lineFactor: 1.9
                direction: AppRoot.english ? "ltr" : "rtl"
            }
        }

        PressFeedback {
            id: wordingsHeader
            objectName: "alfazHeader"
            Layout.fillWidth: true
            visible: box.dhikr.alfaz.length > 0
            text: box.card.alfazHeader
            // Checkable to screen readers, checked while the wordings are open.
            checkable: true
            checked: box.wordingsOpen
            onToggled: checked = Qt.binding(() => box.wordingsOpen)
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: box.wordingsOpen
            Accessible.onToggleAction: clicked()
            onClicked: box.wordingsOpen = !box.wordingsOpen
            Accessible.description: box.wordingsOpen ? qsTr("expanded")
                                                     : qsTr("collapsed")
            RowLayout {
                spacing: 8
                CardText {
                    topPadding: 8
                    bottomPadding: 8
                    text: wordingsHeader.text
                    size: 14
                    font.bold: true
                    color: AppRoot.palette.accentColour
                    Accessible.ignored: true
                }
                Icon {
                    code: IconSet.ExpandMore
                    size: 24
                    color: box.wordingsOpen ? AppRoot.palette.accentColour : AppRoot.palette.mutedText
                    rotation: box.wordingsOpen ? 180 : 0
                    Behavior on rotation {
                        enabled: !AppRoot.reduceMotion
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "alfazList"
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            visible: box.wordingsOpen && box.dhikr.alfaz.length > 0
            spacing: 0
            Repeater {
                model: box.wordingsOpen ? Array.from(box.dhikr.alfaz).map(wording => ({
                                                                  text: wording.text,
                                                                  size: 0.72 * box.card.cardSize,
                                                                  refs: box.sized(wording.refs, 0.9 * box.card.referenceBodySize)
                                                              }))
                                        : []
                ColumnLayout {
                    id: wording
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    CardDhikrText {
                        text: wording.modelData.text
                        fontSize: wording.modelData.size
                        lineHeight: 1.95
                    }
                    Repeater {
                        model: wording.modelData.refs
                        SelectableText {
                            required property var modelData
                            plainText: modelData.text
                            size: modelData.size
                            interfaceText: false
                            lineFactor: 1.9
                            direction: AppRoot.english ? "ltr" : "rtl"
                        }
                    }
                    Divider {}
                }
            }
        }

        CardText {
            Layout.bottomMargin: 6
            text: box.card.referenceBoxCaption
            size: 11.5
            color: AppRoot.palette.mutedText
        }
    }
}
