import QtQuick
import QtQuick.Layouts
import Nuralin

// One chapter (or extra section): header with today's progress, the chapter's
// note and guidance, then its remembrances. Counts and chips follow the progress
// store, so coming back from the reader shows them updated.
Rectangle {
    id: page
    objectName: "chapterPage"

    property int chapterNumber: 0
    property bool eveningMode: false
    property string sceneKey: ""
    property string title: ""
    readonly property string pageTitle: title !== "" ? title : chapter.title
    // For the list's header and rows, which reach the page through the list.
    readonly property alias chapterView: chapter
    readonly property alias itemsModel: items

    color: AppRoot.palette.background

    function openReader(index) {
        Navigator.push(Qt.resolvedUrl("ReaderPage.qml"), {
            itemIds: items.itemIds,
            startIndex: index,
            title: page.pageTitle,
            eveningMode: page.eveningMode
        })
    }

    ChapterView {
        id: chapter
        book: AppRoot.book
        number: page.chapterNumber
        english: AppRoot.english
    }
    ChapterItemsModel {
        id: items
        book: AppRoot.book
        progress: AppRoot.progress
        number: page.chapterNumber
        english: AppRoot.english
    }

    ListView {
        id: list
        objectName: "chapterItems"
        anchors.fill: parent
        model: items
        spacing: 10
        bottomMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        // The header grows once its note has wrapped to the page's width, and the list
        // keeps its first row where it was: while the page shows its top, keep the
        // header's top (and the back button) in view. Anywhere else (scrolled by hand or
        // by keyboard focus) the origin moves as rows are built and must not pull back.
        property bool showsTop: true
        onContentYChanged: showsTop = contentY <= originY + 1
        onOriginYChanged: if (showsTop) contentY = originY

        header: ColumnLayout {
            id: top
            // This file cannot be a bound one (Qt 6.4's ListView builds its header in a
            // context of its own, which a bound component refuses), so qmllint cannot follow
            // its ids here: the page is reached, typed, through the list.
            readonly property ChapterPage page: ListView.view.parent as ChapterPage
            width: ListView.view.width
            spacing: 0

            ChapterHeader {
                Layout.fillWidth: true
                title: top.page.pageTitle
                subtitle: top.page.itemsModel.subtitle
                sceneKey: top.page.sceneKey
                showReset: top.page.itemsModel.completedCount > 0
                onStartReading: top.page.openReader(0)
                onResetCounts: top.page.itemsModel.resetCounts()
            }
            ChapterNoteBox {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: top.page.chapterView.note !== ""
                note: top.page.chapterView.note
            }
            ChapterGuideBox {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: top.page.chapterView.guide.length > 0
                lines: top.page.chapterView.guide
            }
            Item { implicitHeight: 16 }
        }

        delegate: ChapterItemRow {
            id: row
            x: 16
            width: ListView.view.width - 32
            onClicked: (row.ListView.view.parent as ChapterPage).openReader(index)
        }
    }
}
