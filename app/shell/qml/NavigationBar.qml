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

    readonly property var tabs: [
        { en: "Home", ar: "الرئيسية", outlined: "\ue88a", filled: "\ue88a" },
        { en: "Index", ar: "الفهرس", outlined: "\uea19", filled: "\uea19" },
        { en: "Tasbeeh", ar: "المسبحة", outlined: "\ue268", filled: "\ue268" },
        { en: "Articles", ar: "مقالات", outlined: "\uef42", filled: "\uef42" },
        { en: "Favorites", ar: "المفضلة", outlined: "\ue87e", filled: "\ue87d" }
    ]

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
        Repeater {
            model: bar.tabs
            NavigationButton {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: AppRoot.english ? modelData.en : modelData.ar
                glyph: selected ? modelData.filled : modelData.outlined
                // Qt 6.4's qmllint cannot follow an id into a delegate or loaded component (bound components
                // arrive in 6.5): the lines below that read this file's ids from inside one are marked.
                selected: bar.currentIndex === index // qmllint disable unqualified
                objectName: "tab" + index
                onClicked: bar.selected(index) // qmllint disable unqualified
            }
        }
    }
}
