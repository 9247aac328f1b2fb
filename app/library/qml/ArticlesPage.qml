import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The Articles tab: one card per article of the book. An edition without articles
// says so plainly under the header.
Item {
    id: page
    objectName: "articlesPage"

    ArticleListModel {
        id: articles
        book: AppRoot.book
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
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 14
                    Layout.bottomMargin: 22
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: "مقالات"
                        color: "white"
                        font.family: Fonts.amiri
                        font.pixelSize: 30
                        font.bold: true
                        horizontalAlignment: Text.AlignLeft
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: "من كتب الشيخ بلمارو رحمه الله"
                        color: AppRoot.palette.headerMutedInk
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBody
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                }
            }

            ColumnLayout {
                objectName: "articlesEmpty"
                visible: articles.count === 0
                Layout.fillWidth: true
                Layout.topMargin: 56
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                spacing: 12

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    code: IconSet.AutoStories
                    size: 44
                    color: AppRoot.palette.ornament
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("No articles in this edition")
                    color: AppRoot.palette.text
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Articles will appear here when the book includes them.")
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.6 * font.pixelSize)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ColumnLayout {
                visible: articles.count > 0
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 14
                Layout.bottomMargin: 24
                spacing: 12

                Repeater {
                    model: articles
                    ArticleCard {
                        Layout.fillWidth: true
                        onClicked: Navigator.push(Qt.resolvedUrl("ArticlePage.qml"), { articleIndex: articleIndex })
                    }
                }
            }
        }
    }
}
