import QtQuick
import QtQuick.Layouts
import Nuralin

// The bottom bar of the shell: five destinations, first at the start side.
Rectangle {
    id: bar
    objectName: "navigationBar"
    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: 70
    color: AppRoot.palette.surface
    Accessible.role: Accessible.PageTabList

    // Shadow cast upwards onto the page.
    Rectangle {
        anchors.bottom: parent.top
        width: parent.width
        height: 18
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, AppRoot.palette.isDark ? 0.35 : 0.06) }
        }
    }
    Rectangle {
        width: parent.width
        height: 0.8
        color: Qt.alpha(AppRoot.palette.ornament, AppRoot.palette.isDark ? 0.30 : 0.22)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        NavigationButton {
            objectName: "tab0"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: qsTr("Home")
            glyph: IconSet.glyph(IconSet.Home)
            selected: bar.currentIndex === 0
            onClicked: bar.selected(0)
        }
        NavigationButton {
            objectName: "tab1"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: qsTr("Index")
            glyph: IconSet.glyph(IconSet.MenuBook)
            selected: bar.currentIndex === 1
            onClicked: bar.selected(1)
        }
        NavigationButton {
            objectName: "tab2"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: qsTr("Tasbeeh")
            glyph: IconSet.glyph(IconSet.ScatterPlot)
            selected: bar.currentIndex === 2
            onClicked: bar.selected(2)
        }
        NavigationButton {
            objectName: "tab3"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: qsTr("Articles")
            glyph: IconSet.glyph(IconSet.Article)
            selected: bar.currentIndex === 3
            onClicked: bar.selected(3)
        }
        NavigationButton {
            objectName: "tab4"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: qsTr("Favorites")
            // The outline while another tab is shown, the filled heart on its own.
            glyph: IconSet.glyph(selected ? IconSet.Favorite : IconSet.FavoriteBorder)
            selected: bar.currentIndex === 4
            onClicked: bar.selected(4)
        }
    }
}
