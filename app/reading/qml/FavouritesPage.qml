import QtQuick
import QtQuick.Layouts
import Nuralin

// Header only: the page's content is built in its own change.
Item {
    objectName: "favouritesPage"
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        PageHeader {
            Layout.fillWidth: true
            Text {
                text: AppRoot.english ? "Favorites" : "المفضلة"
                font.family: Fonts.amiri
                font.pixelSize: 32
                font.bold: true
                color: "white"
                topPadding: 14
                bottomPadding: 22
                leftPadding: 20
                rightPadding: 20
            }
        }
        Item { Layout.fillHeight: true }
    }
}
