import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// A page's one vertical scroll whose content is a column. It follows the keyboard:
// a control that takes focus by Tab is scrolled into view, and Up/Down and Page
// Up/Page Down scroll the page when the focused control has no use for them.
Flickable {
    id: flick

    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: PageScrollBar {}

    function reveal(item) {
        if (!item || item === flick)
            return
        // Only items inside this scroll, and not the scroll itself.
        let p = item.parent
        while (p && p !== column)
            p = p.parent
        if (!p)
            return
        const top = item.mapToItem(column, 0, 0).y - 12
        const bottom = item.mapToItem(column, 0, item.height).y + 12
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.min(Math.max(0, contentHeight - height), bottom - height)
    }

    function scrollBy(pixels) {
        contentY = Math.max(0, Math.min(contentHeight - height, contentY + pixels))
    }
    Keys.onPressed: event => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        const line = 60
        const page = Math.max(line, height - line)
        switch (event.key) {
        case Qt.Key_Up: flick.scrollBy(-line); break
        case Qt.Key_Down: flick.scrollBy(line); break
        case Qt.Key_PageUp: flick.scrollBy(-page); break
        case Qt.Key_PageDown: flick.scrollBy(page); break
        default: return
        }
        event.accepted = true
    }

    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() { flick.reveal(flick.Window.activeFocusItem) }
    }

    ColumnLayout {
        id: column
        width: flick.width
        spacing: 0
    }
}
