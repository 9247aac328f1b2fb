import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The second tab: every chapter of the book in order; a row opens its chapter.
Item {
    id: page
    objectName: "indexPage"

    function openChapter(number) {
        Navigator.push(Qt.resolvedUrl("ChapterPage.qml"), {
            chapterNumber: number,
            eveningMode: false,
            sceneKey: "",
            title: ""
        })
    }

    ListView {
        id: list
        objectName: "chapterList"
        anchors.fill: parent
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        currentIndex: -1
        ScrollBar.vertical: ScrollBar {}

        model: ChapterIndexModel {
            book: AppRoot.book
            english: AppRoot.english
        }

        header: Item {
            width: ListView.view.width
            implicitHeight: indexHeader.implicitHeight + 14
            height: implicitHeight
            PageHeader {
                id: indexHeader
                width: parent.width
                Item {
                    Layout.fillWidth: true
                    implicitHeight: headerRow.implicitHeight + 14 + 22
                    RowLayout {
                        id: headerRow
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        anchors.topMargin: 14
                        anchors.bottomMargin: 22
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            text: AppRoot.english ? "Index of Chapters" : "فهرس الأبواب"
                            font.family: Fonts.amiri
                            font.pixelSize: Math.round(32 * AppRoot.uiTextScale)
                            font.bold: true
                            color: "white"
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft // the start edge once mirrored
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        HeaderIconButton {
                            objectName: "indexSearchButton"
                            iconCode: IconSet.Search
                            iconSize: 28
                            tip: AppRoot.english ? "Search" : "بحث"
                            onClicked: Navigator.push(Qt.resolvedUrl("SearchScreen.qml"), {})
                        }
                    }
                }
            }
        }

        footer: Item { width: ListView.view.width; height: 30 }

        delegate: ChapterRow {
            required property int index
            required property int number
            required property string title
            required property string countLine
            objectName: "chapterRow" + number
            x: 14
            width: ListView.view.width - 28
            position: index + 1
            chapterTitle: title
            countText: countLine
            // Qt 6.4's qmllint cannot follow an id into a delegate or loaded component (bound components
            // arrive in 6.5): the lines below that read this file's ids from inside one are marked.
            onClicked: page.openChapter(number) // qmllint disable unqualified
        }
    }
}
