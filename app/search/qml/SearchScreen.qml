pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// Finding a chapter or a remembrance while typing. The field has the keyboard as soon
// as the page opens; Down moves into the hits and Enter opens one. The query and the
// hits live only as long as the page.
FocusScope {
    id: page
    objectName: "searchScreen"

    // A hit opens over the search page, which keeps its query and list underneath.
    function openHit(chapterHit, chapterNumber, itemIndex, pageTitle) {
        if (chapterHit) {
            Navigator.push(Qt.resolvedUrl("ChapterPage.qml"), {
                chapterNumber: chapterNumber,
                eveningMode: false,
                sceneKey: "",
                title: ""
            })
        } else {
            Navigator.push(Qt.resolvedUrl("ReaderPage.qml"), {
                itemIds: AppRoot.book.itemIds(chapterNumber),
                startIndex: itemIndex,
                title: pageTitle,
                eveningMode: false
            })
        }
    }

    function enterResults() {
        if (results.bodyState !== SearchResultsModel.Results)
            return
        list.currentIndex = 0
        list.positionViewAtBeginning()
        list.forceActiveFocus()
    }

    Component.onCompleted: field.forceActiveFocus()
    StackView.onActivated: if (!list.activeFocus) field.forceActiveFocus()

    SearchResultsModel {
        id: results
        book: AppRoot.book
        english: AppRoot.english
        query: field.text
    }

    Shortcut {
        sequence: StandardKeys.Find
        onActivated: {
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppRoot.palette.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            Layout.leftMargin: 6
            Layout.rightMargin: 16
            spacing: 6

            ReadingHeaderButton {
                objectName: "backButton"
                code: IconSet.ArrowBack
                flipInRtl: true
                tint: AppRoot.palette.text
                label: qsTr("Back")
                onClicked: Navigator.back()
            }

            TextField {
                id: field
                objectName: "searchField"
                Layout.fillWidth: true
                focus: true
                placeholderText: qsTr("Search a dhikr or chapter…")
                placeholderTextColor: AppRoot.palette.mutedText
                color: AppRoot.palette.text
                selectionColor: Qt.alpha(AppRoot.palette.accentColour, 0.35)
                selectedTextColor: AppRoot.palette.text
                font.family: Fonts.plex
                font.pixelSize: Theme.fontHeading
                background: Item {}
                leftPadding: 4
                rightPadding: 4
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: placeholderText
                Keys.onDownPressed: page.enterResults()
                Keys.onReturnPressed: page.enterResults()
                Keys.onEnterPressed: page.enterResults()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppRoot.palette.outline
            opacity: 0.6
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "searchHint"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: results.bodyState === SearchResultsModel.Hint
                text: qsTr("Type two letters or more, e.g. distress, travel, sleep")
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "searchNoResults"
                anchors.centerIn: parent
                visible: results.bodyState === SearchResultsModel.NoResults
                text: qsTr("No results")
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSubtitle
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ListView {
                id: list
                objectName: "searchResults"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                visible: results.bodyState === SearchResultsModel.Results
                model: results
                clip: true
                topMargin: 8
                bottomMargin: 24
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                reuseItems: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Results")
                ScrollBar.vertical: PageScrollBar {}

                delegate: SearchResultRow {
                    width: ListView.view.width
                    focus: ListView.isCurrentItem
                    onOpened: page.openHit(chapterHit, chapterNum, itemIndex, pageTitle)
                    onLeftUpwards: field.forceActiveFocus()
                }
            }
        }
    }
}
