import QtQuick
import QtQuick.Layouts
import Nuralin

// The home header's row: the book's name and motto, then settings and search.
Item {
    id: header

    signal focusTaken(Item item)

    implicitHeight: row.implicitHeight + 14 + 26

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 12
        anchors.topMargin: 14
        anchors.bottomMargin: 26
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                text: qsTr("DALMEER")
                font.family: Fonts.amiri
                font.pixelSize: Theme.fontDisplayLarge
                font.bold: true
                color: "white"
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.3 * font.pixelSize)
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignLeft // the start edge once mirrored
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("From Quran & Sunnah")
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBody
                color: AppRoot.palette.headerMutedInk
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        HeaderIconButton {
            objectName: "settingsButton"
            iconCode: IconSet.Settings
            iconSize: 26
            tip: qsTr("Settings")
            onClicked: Navigator.push(Qt.resolvedUrl("SettingsScreen.qml"), {})
            onActiveFocusChanged: if (activeFocus) header.focusTaken(this)
        }
        HeaderIconButton {
            objectName: "searchButton"
            iconCode: IconSet.Search
            iconSize: 28
            tip: qsTr("Search")
            onClicked: Navigator.push(Qt.resolvedUrl("SearchScreen.qml"), {})
            onActiveFocusChanged: if (activeFocus) header.focusTaken(this)
        }
    }
}
