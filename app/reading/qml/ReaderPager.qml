pragma ComponentBehavior: Bound
import QtQuick
import Nuralin

// The reader's pages, one remembrance card each, side by side in the reading
// direction. Swipes snap to whole pages; a sideways wheel or touchpad swipe turns
// one page per gesture, while a vertical wheel only scrolls the card and stops at
// its ends. Only the shown card and its two neighbours are kept alive at rest (at
// most four while a page turns), so long chapters cost no more than short ones.
ListView {
    id: pager
    objectName: "readerPager"

    property var itemIds: []
    property bool eveningMode: false
    property int startIndex: 0
    // The page the pager rests on, and the page it is heading for during a turn.
    property int settledIndex: startIndex
    property int targetIndex: startIndex
    readonly property bool rightToLeft: LayoutMirroring.enabled
    // How a sideways wheel turns pages: given the accumulated deltas, the step (-1, 0, 1).
    property var wheelStep: function (dx, dy) { return 0 }

    signal settled(int index)
    // A turn begins: by key, button, wheel or swipe.
    signal turnStarted()

    function goToPage(index) {
        if (index < 0 || index >= count)
            return
        turnStarted()
        turn.stop()
        targetIndex = index
        if (AppRoot.reduceMotion || width <= 0) {
            positionViewAtIndex(index, ListView.Beginning)
            settle(index)
            return
        }
        // A long jump starts next to its target: the turn shows one page sliding in
        // instead of building every card on the way.
        const from = Math.abs(index - settledIndex) > 1 ? index + (index > settledIndex ? -1 : 1)
                                                         : settledIndex
        positionViewAtIndex(from, ListView.Beginning)
        const start = contentX
        positionViewAtIndex(index, ListView.Beginning)
        const end = contentX
        contentX = start
        turn.from = start
        turn.to = end
        turn.start()
    }

    // The card on show, for the keys that scroll it.
    function cardOnShow() {
        const cell = itemAtIndex(settledIndex)
        // The delegate's type is this file's own, unknown to qmllint here; `card` is its alias below.
        return cell ? cell.card : null // qmllint disable type
    }

    function settle(index) {
        targetIndex = index
        if (index === settledIndex)
            return
        settledIndex = index
        settled(index)
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 4000
    keyNavigationEnabled: false
    highlightFollowsCurrentItem: false
    clip: true
    // Half a page on either side reaches into both neighbours and no further.
    cacheBuffer: Math.max(0, Math.floor(width / 2))
    // No model until the pager has its width: at zero width every card would fit in
    // view at once and the whole chapter would be built on opening.
    model: width > 0 ? itemIds : []
    property bool placed: false
    onCountChanged: {
        if (count > 0 && !placed) {
            placed = true
            positionViewAtIndex(startIndex, ListView.Beginning)
        }
    }

    delegate: Item {
        id: cell
        required property var modelData
        required property int index
        width: ListView.view.width
        height: ListView.view.height
        readonly property alias card: card

        DhikrCard {
            id: card
            anchors.fill: parent
            itemId: cell.modelData
            eveningMode: pager.eveningMode
        }
    }

    Component.onCompleted: if (count > 0) { placed = true; positionViewAtIndex(startIndex, ListView.Beginning) }
    onWidthChanged: if (!turn.running) positionViewAtIndex(settledIndex, ListView.Beginning)
    onMovementStarted: {
        turn.stop()
        turnStarted()
    }
    onMovementEnded: {
        const index = indexAt(contentX + width / 2, height / 2)
        if (index >= 0)
            settle(index)
    }

    NumberAnimation {
        id: turn
        target: pager
        property: "contentX"
        duration: 420
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
        onFinished: pager.settle(pager.targetIndex)
    }

    // A vertical wheel the card has no more room for ends here: neither this list's
    // own wheel scrolling nor anything behind it turns the page.
    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    }
    WheelHandler {
        id: wheel
        target: null
        orientation: Qt.Horizontal
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        property real dx: 0
        property real dy: 0
        property bool spent: false
        onWheel: event => {
            // A trackpad keeps sending events after its swipe: one page per gesture.
            const trackpad = event.pixelDelta.x !== 0 || event.pixelDelta.y !== 0
            quiet.restart()
            if (trackpad && spent)
                return
            dx += event.angleDelta.x
            dy += event.angleDelta.y
            const step = pager.wheelStep(dx, dy)
            if (step === 0)
                return
            dx = 0
            dy = 0
            spent = trackpad
            pager.goToPage(pager.targetIndex + step)
        }
    }
    Timer {
        id: quiet
        interval: 220
        onTriggered: {
            wheel.dx = 0
            wheel.dy = 0
            wheel.spent = false
        }
    }
}
