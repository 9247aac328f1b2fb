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
    ScrollBar.vertical: ScrollBar {}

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
            title: root.english ? "In the evening say" : "في المساء يقول"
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
            Accessible.name: root.english ? "Dhikr text" : "نص الذكر"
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
            title: root.english ? "In the evening say" : "وإذا أمسى قال"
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
            model: cardModel.older
            TintedBlock {
                id: olderPrint
                required property var modelData
                objectName: "olderPrint"
                Layout.topMargin: 14
                icon: IconSet.HistoryEdu
                // Qt 6.4's qmllint cannot follow an id into a delegate or loaded component (bound components
                // arrive in 6.5): the lines below that read this file's ids from inside one are marked.
                title: root.english ? "In an older print of the book" : "في طبعة أقدم من الكتاب" // qmllint disable unqualified
                OlderPrintColumn {
                    addition: olderPrint.modelData.addition
                    wording: olderPrint.modelData.ar
                    note: cardModel.olderNote // qmllint disable unqualified
                    reference: olderPrint.modelData.ref
                    cardSize: root.cardSize // qmllint disable unqualified
                    lineFactor: root.lineFactor // qmllint disable unqualified
                }
            }
        }

        Repeater {
            model: dhikrView.remarks
            TintedBlock {
                id: remark
                required property var modelData
                objectName: "remark"
                Layout.topMargin: 14
                icon: IconSet.LightbulbOutline
                title: root.english ? "Note" : "فائدة" // qmllint disable unqualified
                CardDhikrText {
                    text: remark.modelData.text
                    fontSize: 0.78 * root.cardSize // qmllint disable unqualified
                    lineHeight: root.lineFactor // qmllint disable unqualified
                }
            }
        }

        TintedBlock {
            objectName: "virtue"
            visible: cardModel.virtue
            Layout.topMargin: 16
            icon: IconSet.AutoAwesome
            title: root.english ? "Virtue" : "الفضل"
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: dhikrView.fadl
                    CardText {
                        required property string modelData
                        text: modelData
                        font.family: Fonts.amiri
                        size: 0.78 * root.cardSize // qmllint disable unqualified
                        interfaceText: false
                        lineFactor: 1.9
                    }
                }
                CardText {
                    Layout.topMargin: 4
                    text: root.english ? "From Sheikh Belmaro’s note on this dhikr (Arabic); its source is below"
                                       : "من حاشية الشيخ بلمارو على هذا الذكر، ومصدره في التوثيق أدناه"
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

        Loader {
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: cardModel.referenceBox
            active: cardModel.referenceBox
            sourceComponent: ReferenceBox {
                card: cardModel // qmllint disable unqualified
                dhikr: dhikrView // qmllint disable unqualified
                cardSize: root.cardSize // qmllint disable unqualified
            }
        }
    }
}
