import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The chapters of one collection under its painted scene; each card opens its chapter.
Rectangle {
    id: page
    objectName: "collectionPage"

    property string collectionKey

    color: AppRoot.palette.background

    CollectionModel {
        id: collection
        book: AppRoot.book
        collectionKey: page.collectionKey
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

            Item {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight

                SceneView {
                    id: scene
                    objectName: "collectionScene"
                    anchors.fill: parent
                    sceneKey: collection.sceneKey
                    dark: AppRoot.palette.isDark
                    mirrored: AppRoot.english
                    animated: !AppRoot.windowCovered
                    reduceMotion: AppRoot.reduceMotion
                }

                ColumnLayout {
                    id: header
                    width: parent.width
                    spacing: 0

                    ReadingHeaderButton {
                        objectName: "backButton"
                        Layout.leftMargin: 8
                        Layout.topMargin: 4
                        code: IconSet.ArrowBack
                        flipInRtl: true
                        tint: scene.ink
                        label: qsTr("Back")
                        onClicked: Navigator.back()
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 32
                        text: collection.title
                        color: scene.ink
                        font.family: Fonts.amiri
                        font.pixelSize: 30
                        font.bold: true
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Math.round(1.4 * font.pixelSize)
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        style: Text.Raised
                        styleColor: scene.lightText ? Qt.rgba(0, 0, 0, 0.25) : Qt.rgba(1, 1, 1, 0.35)
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 32
                        Layout.topMargin: 6
                        Layout.bottomMargin: 22
                        text: collection.subtitle
                        color: scene.mutedInk
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 16
                Layout.bottomMargin: 30
                spacing: 10

                Repeater {
                    model: collection
                    CollectionChapterCard {
                        Layout.fillWidth: true
                        onClicked: Navigator.push(Qt.resolvedUrl("ChapterPage.qml"), {
                            chapterNumber: chapterNumber,
                            eveningMode: false,
                            sceneKey: "",
                            title: title
                        })
                    }
                }
            }
        }
    }
}
