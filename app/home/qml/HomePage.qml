pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The first tab: the book's header, the way back into the last reading, the daily
// sets with the "Now" badge, and the grid of the other collections.
Item {
    id: page
    objectName: "homePage"

    function openTile(tile) {
        if (tile.target === "names")
            Navigator.push(Qt.resolvedUrl("NamesPage.qml"), {})
        else if (tile.target === "chapter")
            Navigator.push(Qt.resolvedUrl("ChapterPage.qml"), {
                chapterNumber: tile.chapterNumber,
                eveningMode: tile.eveningMode,
                sceneKey: tile.sceneKey,
                title: tile.title
            })
        else
            Navigator.push(Qt.resolvedUrl("CollectionPage.qml"), { collectionKey: tile.key })
    }

    function openContinue() {
        Navigator.push(Qt.resolvedUrl("ReaderPage.qml"), {
            itemIds: continuation.itemIds,
            startIndex: continuation.index,
            title: continuation.title,
            eveningMode: continuation.evening
        })
    }

    // Keeps the control that took keyboard focus in view.
    function ensureVisible(item) {
        const top = item.mapToItem(content, 0, 0).y
        const bottom = top + item.height
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 16)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height + 16)
    }

    // The reader records its position silently: look again whenever home is shown.
    function refresh() {
        continuation.refresh()
        clock.refresh()
    }
    onVisibleChanged: if (visible) refresh()
    Connections {
        target: Navigator.stack
        ignoreUnknownSignals: true
        function onDepthChanged() {
            if (Navigator.stack.depth === 1)
                page.refresh()
        }
    }

    DayPeriodClock { id: clock }

    property bool gridWanted: false
    Connections {
        target: page.Window.window
        enabled: !page.gridWanted
        function onFrameSwapped() { page.gridWanted = true }
    }
    Timer { // in case no frame is ever drawn (a hidden window)
        interval: 1000
        running: !page.gridWanted
        onTriggered: page.gridWanted = true
    }

    ContinueReading {
        id: continuation
        book: AppRoot.book
        progress: AppRoot.progress
        english: AppRoot.english
    }

    Flickable {
        id: scroller
        objectName: "homeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: content
            width: scroller.width
            spacing: 0

            PageHeader {
                Layout.fillWidth: true
                HomeHeaderRow {
                    Layout.fillWidth: true
                    onFocusTaken: item => page.ensureVisible(item)
                }
            }

            ContinueCard {
                Layout.fillWidth: true
                position: continuation
                onOpened: page.openContinue()
            }

            UpdateBanner {
                Layout.fillWidth: true
            }

            SectionHeading {
                Layout.fillWidth: true
                title: qsTr("Daily Adhkar")
            }

            Repeater {
                model: HomeRows {
                    section: HomeRows.Daily
                    english: AppRoot.english
                    period: clock.period
                }
                CollectionTile {
                    required property var tiles
                    required property int rowHeight
                    tileHeight: rowHeight
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 14
                    collection: tiles[0]
                    viewport: scroller
                    onClicked: page.openTile(collection)
                    onActiveFocusChanged: if (activeFocus) page.ensureVisible(this)
                }
            }

            SectionHeading {
                Layout.fillWidth: true
                title: qsTr("Chapters")
            }

            // The grid lies below the fold: it is built once the first frame is out, so the
            // window appears without waiting for its twenty-odd tiles, and a piece at a time
            // between frames, so no frame after the first waits for them either. An
            // Instantiator rather than a Loader: Qt 6.4's Loader refuses a bound component.
            Item {
                id: gridHost
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 24
                implicitHeight: gridBuilder.object ? (gridBuilder.object as Item).implicitHeight : 0
            }
            Instantiator {
                id: gridBuilder
                asynchronous: true
                active: page.gridWanted
                ColumnLayout {
                    parent: gridHost
                    width: gridHost.width
                    spacing: 12

                    Repeater {
                        model: HomeRows {
                            section: HomeRows.ChapterGrid
                            english: AppRoot.english
                        }
                        RowLayout {
                            id: gridRow
                            required property int index
                            required property var tiles
                            required property int rowHeight
                            required property bool compact
                            Layout.fillWidth: true
                            spacing: 12
                            Repeater {
                                model: gridRow.tiles
                                CollectionTile {
                                    required property var modelData
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1 // equal shares of the row
                                    collection: modelData
                                    viewport: scroller
                                    placed: gridRow.index === 0 || gridRow.y > 0
                                    tileHeight: gridRow.rowHeight
                                    compact: gridRow.compact
                                    onClicked: page.openTile(collection)
                                    onActiveFocusChanged: if (activeFocus) page.ensureVisible(this)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
