import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The favourites tab: the saved remembrances in the order they were saved, each
// opening a one-page reader; a short explanation while there are none.
Item {
    id: page
    objectName: "favouritesPage"

    // For the list's rows, which reach the page through the list.
    readonly property alias favouritesModel: favourites

    function openReader(itemId) {
        Navigator.push(Qt.resolvedUrl("ReaderPage.qml"), {
                           itemIds: [itemId],
                           startIndex: 0,
                           title: qsTr("Favorite"),
                           eveningMode: false
                       })
    }

    FavouritesModel {
        id: favourites
        progress: AppRoot.progress
        book: AppRoot.book
        english: AppRoot.english
        fontSetting: AppRoot.settings.font
    }

    component Header: PageHeader {
        Text {
            text: qsTr("Favorites")
            font.family: Fonts.amiri
            font.pixelSize: 32
            font.bold: true
            color: "white"
            topPadding: 14
            bottomPadding: 22
            leftPadding: 20
            rightPadding: 20
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    ColumnLayout {
        objectName: "favouritesEmpty"
        anchors.fill: parent
        visible: favourites.count === 0
        spacing: 0

        Header { Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 0
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    code: IconSet.FavoriteBorder
                    size: 64
                    color: Qt.alpha(AppRoot.palette.ornament, 0.5)
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("No favorites added yet")
                    color: AppRoot.palette.text
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Tap the heart icon on any dhikr to save it here")
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "favouritesList"
        anchors.fill: parent
        visible: favourites.count > 0
        model: favourites
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        header: Item {
            width: ListView.view.width
            height: pageHeader.implicitHeight + 16
            Header {
                id: pageHeader
                width: parent.width
            }
        }
        footer: Item { width: ListView.view.width; height: 24 }

        delegate: FavouriteRow {
            id: row
            // Not a bound file, as its list has a header (see ChapterPage), so qmllint
            // cannot follow its ids here: the page is reached, typed, through the list.
            readonly property FavouritesPage page: ListView.view.parent as FavouritesPage
            x: 16
            width: ListView.view.width - 32
            bodyFamily: row.page.favouritesModel.bodyFamily === "Amiri" ? Fonts.amiri : Fonts.scheherazade
            onOpen: row.page.openReader(itemId)
            onRemove: AppRoot.progress.toggleFavourite(itemId)
            onActiveFocusChanged: if (activeFocus) row.ListView.view.positionViewAtIndex(index, ListView.Contain)
        }
    }
}
