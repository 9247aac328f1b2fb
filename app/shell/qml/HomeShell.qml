import QtQuick
import QtQuick.Layouts
import Nuralin

// The five tabs. A tab page is built the first time it is shown (the first frame
// needs only the home page) and then kept alive, so each keeps its scroll position
// and state while the user is elsewhere. Pages are named by file, not inline
// components, so a page is not even compiled before it is first shown.
Item {
    id: shell
    objectName: "homeShell"
    property int selectedTab: 0
    property var visited: [true, false, false, false, false]

    function selectTab(index) {
        if (index === selectedTab || index < 0 || index > 4)
            return
        if (!visited[index]) {
            const seen = visited.slice()
            seen[index] = true
            visited = seen
        }
        selectedTab = index
        if (!AppRoot.reduceMotion)
            enter.restart()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            StackLayout {
                id: pages
                width: parent.width
                height: parent.height
                currentIndex: shell.selectedTab
                property real progress: 1
                opacity: progress
                y: (1 - progress) * 8

                Loader { active: shell.visited[0]; source: "HomePage.qml" }
                Loader { active: shell.visited[1]; source: "IndexPage.qml" }
                Loader { active: shell.visited[2]; source: "TasbeehPage.qml" }
                Loader { active: shell.visited[3]; source: "ArticlesPage.qml" }
                Loader { active: shell.visited[4]; source: "FavouritesPage.qml" }
            }
        }

        NavigationBar {
            Layout.fillWidth: true
            currentIndex: shell.selectedTab
            onSelected: index => shell.selectTab(index)
        }
    }

    NumberAnimation {
        id: enter
        target: pages
        property: "progress"
        from: 0
        to: 1
        duration: 260
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
    }

    // Search from anywhere, unless it is already the page on top.
    Shortcut {
        sequence: StandardKeys.Find
        enabled: !(Navigator.stack && Navigator.stack.currentItem
                   && Navigator.stack.currentItem.objectName === "searchScreen")
        onActivated: Navigator.push(Qt.resolvedUrl("SearchScreen.qml"), {})
    }

    // The settings from anywhere, unless they are already the page on top.
    Shortcut {
        sequences: [StandardKeys.Preferences, "Ctrl+,"]
        enabled: !(Navigator.stack && Navigator.stack.currentItem
                   && Navigator.stack.currentItem.objectName === "settingsScreen")
        onActivated: Navigator.push(Qt.resolvedUrl("SettingsScreen.qml"), {})
        // Where the platform's Preferences key is Ctrl+, itself, both entries match.
        onActivatedAmbiguously: activated()
    }

    // Ctrl+1 … Ctrl+5 choose the tabs in the bar's order.
    Shortcut { sequence: "Ctrl+1"; onActivated: shell.selectTab(0) }
    Shortcut { sequence: "Ctrl+2"; onActivated: shell.selectTab(1) }
    Shortcut { sequence: "Ctrl+3"; onActivated: shell.selectTab(2) }
    Shortcut { sequence: "Ctrl+4"; onActivated: shell.selectTab(3) }
    Shortcut { sequence: "Ctrl+5"; onActivated: shell.selectTab(4) }
}
