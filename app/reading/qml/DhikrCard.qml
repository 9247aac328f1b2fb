import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// One remembrance as a vertically scrolling column of blocks: the evening wording,
// the Arabic text, the English helps, the chips, older wordings, notes, the virtue
// and the references. Which blocks show is decided by DhikrCardModel.
Flickable {
    id: root

    property int itemId: 0
    property bool eveningMode: false

    readonly property real cardSize: 24 * AppRoot.settings.textScale
    readonly property real lineFactor: AppRoot.settings.lineHeight
    readonly property bool english: AppRoot.english

    // Scrolls by a number of pixels (negative: up), within the content.
    function scrollBy(pixels) {
        contentY = Math.max(0, Math.min(contentHeight - height, contentY + pixels))
    }

    objectName: "dhikrCard"
    contentWidth: width
    contentHeight: column.implicitHeight + column.y + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    // Thin and quiet: the card is read, not operated; the bar shows while it scrolls
    // or the pointer is on it.
    ScrollBar.vertical: PageScrollBar {
        objectName: "cardScrollBar"
        thickness: 3
    }

    DhikrView {
        id: dhikrView
        book: AppRoot.book
        itemId: root.itemId
    }

    DhikrCardModel {
        id: cardModel
        book: AppRoot.book
        itemId: root.itemId
        eveningMode: root.eveningMode
        english: root.english
        takhreej: AppRoot.settings.showReferences
        cardSize: root.cardSize
    }

    ColumnLayout {
        id: column
        x: 20
        y: 16
        width: root.width - 40
        spacing: 0

        TintedBlock {
            objectName: "eveningAbove"
            visible: cardModel.eveningAbove
            Layout.bottomMargin: 14
            icon: IconSet.NightsStay
            title: qsTr("In the evening say", "the evening wording above the text")
            CardText {
                text: dhikrView.eveningText
                font.family: Fonts.amiri
                size: 0.9 * root.cardSize
                interfaceText: false
                lineFactor: root.lineFactor
            }
        }

        CardDhikrText {
            objectName: "dhikrText"
            text: dhikrView.text
            fontSize: root.cardSize
            lineHeight: root.lineFactor
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Dhikr text")
            Accessible.description: ReaderText.spokenText(displayText, AppRoot.english)
        }

        EnglishHelps {
            dhikr: dhikrView
            card: cardModel
            cardSize: root.cardSize
            lineFactor: root.lineFactor
        }

        Flow {
            objectName: "chipRow"
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 8
            InfoChip {
                objectName: "repeatChip"
                icon: cardModel.repeatChipIcon
                text: cardModel.repeatChipText
            }
            InfoChip {
                objectName: "bookNumberChip"
                icon: cardModel.bookChipIcon
                text: cardModel.bookChipText
            }
        }

        TintedBlock {
            objectName: "eveningBelow"
            visible: cardModel.eveningBelow
            Layout.topMargin: 14
            icon: IconSet.NightsStayOutlined
            title: qsTr("In the evening say", "the evening wording below the text")
            CardText {
                text: dhikrView.eveningText
                font.family: Fonts.amiri
                size: 0.8 * root.cardSize
                interfaceText: false
                lineFactor: root.lineFactor
                color: AppRoot.palette.mutedText
            }
        }

        Repeater {
            // Delegates get all they show from their entry: the wording and what the card adds.
            model: Array.from(cardModel.older).map(entry => ({ addition: entry.addition, ar: entry.ar, ref: entry.ref,
                                                   note: cardModel.olderNote, cardSize: root.cardSize,
                                                   lineFactor: root.lineFactor }))
            TintedBlock {
                id: olderPrint
                required property var modelData
                objectName: "olderPrint"
                Layout.topMargin: 14
                icon: IconSet.HistoryEdu
                title: qsTr("In an older print of the book")
                OlderPrintColumn {
                    addition: olderPrint.modelData.addition
                    wording: olderPrint.modelData.ar
                    note: olderPrint.modelData.note
                    reference: olderPrint.modelData.ref
                    cardSize: olderPrint.modelData.cardSize
                    lineFactor: olderPrint.modelData.lineFactor
                }
            }
        }

        Repeater {
            model: Array.from(dhikrView.remarks).map(remark => ({ text: remark.text, size: 0.78 * root.cardSize,
                                                      lineFactor: root.lineFactor }))
            TintedBlock {
                id: remark
                required property var modelData
                objectName: "remark"
                Layout.topMargin: 14
                icon: IconSet.LightbulbOutline
                title: qsTr("Note")
                CardDhikrText {
                    text: remark.modelData.text
                    fontSize: remark.modelData.size
                    lineHeight: remark.modelData.lineFactor
                }
            }
        }

        TintedBlock {
            objectName: "virtue"
            visible: cardModel.virtue
            Layout.topMargin: 16
            icon: IconSet.AutoAwesome
            title: qsTr("Virtue")
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: Array.from(dhikrView.fadl).map(text => ({ text: text, size: 0.78 * root.cardSize }))
                    CardText {
                        required property var modelData
                        text: modelData.text
                        font.family: Fonts.amiri
                        size: modelData.size
                        interfaceText: false
                        lineFactor: 1.9
                    }
                }
                CardText {
                    Layout.topMargin: 4
                    text: qsTr("From Sheikh Belmaro’s note on this dhikr (Arabic); its source is below")
                    size: 11.5
                    color: AppRoot.palette.mutedText
                }
            }
        }

        RowLayout {
            objectName: "referenceRow"
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 8
            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 3
                code: IconSet.MenuBook
                size: 18
                color: AppRoot.palette.ornament
            }
            CardText {
                objectName: "referenceLine"
                text: cardModel.referenceLine
                size: 13.5
                lineFactor: 1.7
                font.weight: Font.DemiBold
                color: AppRoot.palette.mutedText
            }
        }

        SourceReviewBox {
            Layout.topMargin: 10
            title: cardModel.reviewTitle
            rows: cardModel.reviewRows
        }

        // Built only where the setting shows it; its required parts are given on loading.
        Loader {
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: cardModel.referenceBox
            active: cardModel.referenceBox
            Component.onCompleted: setSource("ReferenceBox.qml", { card: cardModel, dhikr: dhikrView })
        }
    }
}
