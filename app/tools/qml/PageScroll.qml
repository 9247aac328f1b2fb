import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// A page's one vertical scroll whose content is a column. It follows the keyboard:
// a control that takes focus by Tab is scrolled into view.
Flickable {
    id: flick

    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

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
