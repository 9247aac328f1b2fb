import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// Reading a list of remembrances one per page, with the counter. The page records
// where the user is as the pager settles, and a completed count turns the page by
// itself when the "autoAdvance" setting is on.
//
// Keys: Space or Enter counts (a held key once), Ctrl+Backspace resets, the arrows
// turn pages in the reading direction, Home and End go to the first and last
// remembrance, Up/Down and Page Up/Page Down scroll a long card, Ctrl+C opens the
// copy sheet; Esc closes the reader (the frame's back).
FocusScope {
    id: page
    objectName: "readerPage"

    property var itemIds: []
    property int startIndex: 0
    property string title
    property bool eveningMode: false
    readonly property int current: reader.current
    // On top of the page stack (or shown on its own, as in tests).
    readonly property bool active: StackView.view === null || StackView.status === StackView.Active

    function goToPage(index) {
        pager.goToPage(index)
    }
    function recordPosition() {
        reader.recordPosition()
    }
    function goHome() {
        if (Navigator.stack)
            Navigator.stack.pop(null)
    }

    ReaderController {
        id: reader
        progress: AppRoot.progress
        settings: AppRoot.settings
        book: AppRoot.book
        itemIds: page.itemIds
        eveningMode: page.eveningMode
        english: AppRoot.english
        current: page.startIndex
        onCounted: completed => AppRoot.feedback.counted(completed)
        onCompleted: message => flash.flash(message)
        onPageRequested: index => page.goToPage(index)
    }

    Rectangle {
        anchors.fill: parent
        color: AppRoot.palette.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ReaderHeader {
            Layout.fillWidth: true
            title: page.title
            progress: reader.progressValue
            pillText: reader.pillText
            onBack: Navigator.back()
            onHome: page.goHome()
        }
        ReaderPager {
            id: pager
            Layout.fillWidth: true
            Layout.fillHeight: true
            itemIds: page.itemIds
            eveningMode: page.eveningMode
            startIndex: page.startIndex
            wheelStep: (dx, dy) => reader.wheelStep(dx, dy, pager.rightToLeft)
            // A page turned by hand replaces the pending auto-advance.
            onTurnStarted: reader.cancelPendingAdvance()
            onSettled: index => {
                reader.current = index
                reader.recordPosition()
            }
        }
        ReaderBar {
            id: bar
            Layout.fillWidth: true
            count: reader.count
            target: reader.target
            favourite: reader.favourite
            lastPage: reader.lastPage
            onToggleFavourite: reader.toggleFavourite()
            onShare: copySheet.share(reader.currentId)
            onTap: reader.countTap()
            onLongPress: reader.resetCount()
            onCopy: copySheet.openFor(reader.currentId)
            onNext: page.goToPage(reader.current + 1)
        }
    }

    CompletionFlash {
        id: flash
        anchors.fill: parent
    }
    CopySheet {
        id: copySheet
        confirmationBottomMargin: bar.height + 16
    }

    focus: true
    Component.onCompleted: {
        forceActiveFocus()
        // Once laid out: the page opened is a place worth returning to.
        // Qt 6.4's qmllint mistakes Qt.callLater for a property.
        Qt.callLater(reader.recordPosition) // qmllint disable type
    }

    Keys.onPressed: event => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true
            if (!event.isAutoRepeat)
                reader.countTap()
            return
        case Qt.Key_Left:
        case Qt.Key_Right:
        case Qt.Key_Home:
        case Qt.Key_End: {
            event.accepted = true
            if (event.isAutoRepeat)
                return
            const index = reader.pageForKey(event.key, pager.targetIndex, pager.rightToLeft)
            if (index >= 0)
                page.goToPage(index)
            return
        }
        case Qt.Key_Up:
        case Qt.Key_Down:
        case Qt.Key_PageUp:
        case Qt.Key_PageDown: {
            event.accepted = true
            const card = pager.cardOnShow()
            if (!card)
                return
            const step = event.key === Qt.Key_Up || event.key === Qt.Key_Down ? 60 : Math.max(60, card.height - 60)
            card.scrollBy(event.key === Qt.Key_Up || event.key === Qt.Key_PageUp ? -step : step)
            return
        }
        }
    }

    Shortcut {
        sequence: "Ctrl+Backspace"
        enabled: page.active
        onActivated: reader.resetCount()
    }
    Shortcut {
        sequence: "Ctrl+C"
        enabled: page.active && !copySheet.opened
        onActivated: copySheet.openFor(reader.currentId)
    }
}
