import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The second tab: every chapter of the book in order; a row opens its chapter.
Item {
    id: page
    objectName: "indexPage"

    ListView {
        id: list
        objectName: "chapterList"
        anchors.fill: parent
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        currentIndex: -1
        ScrollBar.vertical: PageScrollBar {}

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
                            text: qsTr("Index of Chapters")
                            font.family: Fonts.amiri
                            font.pixelSize: Theme.fontDisplay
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
                            tip: qsTr("Search")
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
            onClicked: Navigator.push(Qt.resolvedUrl("ChapterPage.qml"), {
                chapterNumber: number,
                eveningMode: false,
                sceneKey: "",
                title: ""
            })
        }
    }
}
