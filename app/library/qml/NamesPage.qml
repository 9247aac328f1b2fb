pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The Names as a grid of tiles between their introduction and their source note.
Rectangle {
    id: page
    objectName: "namesPage"

    color: AppRoot.palette.background

    NamesView {
        id: names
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
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 20
                    Layout.topMargin: 4
                    Layout.bottomMargin: 22
                    spacing: 4
                    ReadingHeaderButton {
                        objectName: "backButton"
                        Layout.alignment: Qt.AlignVCenter
                        code: IconSet.ArrowBack
                        flipInRtl: true
                        label: qsTr("Back")
                        onClicked: Navigator.back()
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            text: "أسماء الله الحسنى"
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
                            text: names.caption
                            color: AppRoot.palette.headerMutedInk
                            font.family: Fonts.plex
                            font.pixelSize: Theme.fontBody
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }

            DhikrTextView {
                visible: names.intro !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 18
                Layout.bottomMargin: 6
                Layout.preferredHeight: implicitHeight
                text: names.intro
                fontSize: 22
                lineHeight: 2
                alignment: Text.AlignHCenter
                emphasiseQuotes: true
                fontSetting: AppRoot.settings.font
                palette: AppRoot.palette
                fonts: Fonts
                Accessible.role: Accessible.StaticText
                Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
            }

            Grid {
                id: grid
                objectName: "namesGrid"
                // The rule reads the window's width, so a wide window gets five columns
                // even though the page itself stays at most 860 pixels wide.
                readonly property real available: column.width - 28
                readonly property real cell: (available - (columns - 1) * spacing) / columns
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                columns: names.columnsFor(page.Window.width)
                spacing: 10

                Repeater {
                    model: names.names
                    NameTile {
                        required property int index
                        required property string modelData
                        objectName: "nameTile" + (index + 1)
                        width: grid.cell
                        height: grid.cell
                        number: index + 1
                        name: modelData
                        nameSize: names.fontSizeFor(modelData)
                    }
                }
            }

            RowLayout {
                visible: names.note !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 10
                Layout.bottomMargin: 30
                spacing: 8
                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 3
                    code: IconSet.InfoOutline
                    size: 18
                    color: AppRoot.palette.ornament
                }
                Text {
                    Layout.fillWidth: true
                    text: names.note
                    textFormat: Text.PlainText
                    color: AppRoot.palette.mutedText
                    font.family: Fonts.plex
                    font.pixelSize: 13
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.round(1.8 * font.pixelSize)
                    horizontalAlignment: AppRoot.english ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
