pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// One article: headings, paragraphs, the notes folded away, and where it comes from.
// The article is Arabic, so its body reads right to left in both interface languages.
Rectangle {
    id: page
    objectName: "articlePage"

    property int articleIndex: -1
    // The reading size: headings, paragraphs and heading bars all follow it.
    readonly property real bodySize: AppRoot.settings.textScale * 19

    color: AppRoot.palette.background

    ArticleView {
        id: article
        book: AppRoot.book
        articleIndex: page.articleIndex
        english: AppRoot.english
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            PageHeader {
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 20
                    Layout.topMargin: 4
                    Layout.bottomMargin: 22
                    spacing: 4
                    ReadingHeaderButton {
                        objectName: "backButton"
                        code: IconSet.ArrowBack
                        flipInRtl: true
                        label: qsTr("Back")
                        onClicked: Navigator.back()
                    }
                    Text {
                        Layout.fillWidth: true
                        text: article.title
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: Fonts.amiri
                        font.pixelSize: 26
                        font.bold: true
                        horizontalAlignment: AppRoot.english ? Text.AlignRight : Text.AlignLeft
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 16
                Layout.bottomMargin: 10
                spacing: 0
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true

                Repeater {
                    model: article.blocks
                    ArticleBlock {
                        required property var modelData
                        Layout.fillWidth: true
                        kind: modelData.kind
                        text: modelData.text
                        bodySize: page.bodySize
                    }
                }
            }

            ArticleNotes {
                visible: article.notes.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 4
                Layout.bottomMargin: 10
                title: article.notesTitle
                notes: article.notes
            }

            RowLayout {
                visible: article.source !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 4
                Layout.bottomMargin: 30
                spacing: 8
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 3
                    code: IconSet.InfoOutline
                    size: 18
                    color: AppRoot.palette.ornament
                }
                Text {
                    Layout.fillWidth: true
                    text: article.source
                    textFormat: Text.PlainText
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.7 * font.pixelSize)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
