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
            width: ListView.view.width
            spacing: 0

            ChapterHeader {
                Layout.fillWidth: true
                // Qt 6.4's qmllint cannot follow an id into a delegate or loaded component (bound components
                // arrive in 6.5): the lines below that read this file's ids from inside one are marked.
                title: page.pageTitle // qmllint disable unqualified
                subtitle: items.subtitle // qmllint disable unqualified
                sceneKey: page.sceneKey // qmllint disable unqualified
                showReset: items.completedCount > 0 // qmllint disable unqualified
                onStartReading: page.openReader(0) // qmllint disable unqualified
                onResetCounts: items.resetCounts() // qmllint disable unqualified
            }
            ChapterNoteBox {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: chapter.note !== "" // qmllint disable unqualified
                note: chapter.note // qmllint disable unqualified
            }
            ChapterGuideBox {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: chapter.guide.length > 0 // qmllint disable unqualified
                lines: chapter.guide // qmllint disable unqualified
            }
            Item { implicitHeight: 16 }
        }

        delegate: ChapterItemRow {
            x: 16
            width: ListView.view.width - 32
            onClicked: page.openReader(index) // qmllint disable unqualified
        }
    }
}
