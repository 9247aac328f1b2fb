import QtQuick
import QtQuick.Layouts
import Nuralin

// The gradient top of a page with its star lattice. Its children (the page's title
// row) are stacked from the start edge; the header is as tall as they are.
Item {
    id: header

    default property alias content: column.data

    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth

    StarLattice {
        anchors.fill: parent
        startColour: AppRoot.palette.headerGradientStart
        endColour: AppRoot.palette.headerGradientEnd
        bottomRadius: 30
        leftToRight: !LayoutMirroring.enabled
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
    }
}
