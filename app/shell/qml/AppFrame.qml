import QtQuick
import QtQuick.Controls
import Nuralin

// Frame around every page: the 860-pixel width limit, the page stack with its back
// action, and the tap ripples drawn above everything without taking the press.
Item {
    id: frame

    readonly property int maxPageWidth: 860

    Item {
        id: pageArea
        objectName: "pageArea"
        width: Math.min(frame.width, frame.maxPageWidth)
        height: frame.height
        anchors.horizontalCenter: parent.horizontalCenter
        clip: frame.width > frame.maxPageWidth

        StackView {
            id: stack
            objectName: "pageStack"
            anchors.fill: parent
            initialItem: HomeShell {}
            Component.onCompleted: Navigator.stack = stack
            // One quiet transition for every page change; none when motion is reduced.
            pushEnter: AppRoot.reduceMotion ? null : fadeIn
            pushExit: AppRoot.reduceMotion ? null : fadeOut
            popEnter: AppRoot.reduceMotion ? null : fadeIn
            popExit: AppRoot.reduceMotion ? null : fadeOut
        }
    }

    // Built only while there is something to tell: a bar and its button are no part of
    // a first frame whose saves all succeed.
    Loader {
        active: AppRoot.saveNotice.shown
        sourceComponent: Component {
            SaveProblemBar { notice: AppRoot.saveNotice }
        }
        width: pageArea.width - 32
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88 // above the navigation bar
        z: 1
    }

    Transition {
        id: fadeIn
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    Transition {
        id: fadeOut
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }

    // On the topmost item so it sees every press first; its passive grab never takes
    // the press away from the control below.
    Item {
        anchors.fill: parent

        PointHandler {
            target: null
            acceptedButtons: Qt.AllButtons
            grabPermissions: PointerHandler.ApprovesTakeOverByAnything
            onActiveChanged: if (active && ripples.enabled)
                                 ripples.addRipple(point.position.x, point.position.y)
        }

        // The mouse's back button, wherever the pointer is. Up here it is seen even while
        // a page change runs, when the stack swallows every press meant for its pages.
        TapHandler {
            acceptedButtons: Qt.BackButton
            enabled: stack.depth > 1
            onTapped: frame.goBack()
        }

        // Window-sized only while a ripple runs: a painted layer holds a pixmap of its
        // own size, and an empty one would hold a window's worth from the first frame on.
        TapRippleOverlay {
            id: ripples
            width: activeCount > 0 ? parent.width : 0
            height: activeCount > 0 ? parent.height : 0
            enabled: AppRoot.ripplesEnabled
            color: AppRoot.palette.accentColour
        }
    }

    // A chapter or remembrance asked for from outside (a notification's activation):
    // from the home tab, the chapter, and for a remembrance the reader at it.
    function openRequested() {
        const request = AppRoot.takeOpenRequest() // [chapter, index], or empty
        if (request.length !== 2)
            return
        const number = request[0]
        const index = request[1]
        if (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
        const chapter = stack.push(Qt.resolvedUrl("ChapterPage.qml"), {
            chapterNumber: number,
            eveningMode: false,
            sceneKey: "",
            title: ""
        }, StackView.Immediate)
        if (chapter && index >= 0)
            chapter.openReader(index)
    }

    Connections {
        target: AppRoot
        function onOpenRequested() { frame.openRequested() }
    }
    Component.onCompleted: frame.openRequested()

    function goBack() {
        if (stack.depth > 1)
            stack.pop()
    }

    Shortcut {
        sequences: [StandardKeys.Back, "Alt+Left", "Esc"]
        enabled: stack.depth > 1
        onActivated: frame.goBack()
        // Where the platform's Back key is Alt+Left itself, both entries match it.
        onActivatedAmbiguously: frame.goBack()
    }
}
