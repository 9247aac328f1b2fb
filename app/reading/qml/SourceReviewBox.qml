import QtQuick
import QtQuick.Layouts
import Nuralin

// Where the text was checked: verse references, the reviewed source and its link,
// the hadith grade and the review status, one selectable row each.
Rectangle {
    id: box

    property string title
    property var rows: []        // maps {icon, text, direction: "page" | "rtl" | "ltr"}

    objectName: "sourceReviewBox"
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: AppRoot.palette.raised
    border.width: 1
    border.color: AppRoot.palette.outline
    radius: 14

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 0

        CardText {
            text: box.title
            size: 13
            font.bold: true
            color: AppRoot.palette.accentColour
            Accessible.role: Accessible.Heading
        }

        Repeater {
            model: box.rows
            RowLayout {
                id: row
                required property var modelData
                required property int index
                readonly property string textDirection: modelData.direction === "page" ? (AppRoot.english ? "ltr" : "rtl")
                                                                                      : modelData.direction
                // The row runs in its text's direction, so the icon stays beside the text's
                // start: an Arabic source in the English card keeps its icon at the right.
                LayoutMirroring.enabled: textDirection === "rtl"
                LayoutMirroring.childrenInherit: true
                Layout.fillWidth: true
                Layout.topMargin: index === 0 ? 6 : 0
                Layout.bottomMargin: 4
                spacing: 6
                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    code: row.modelData.icon
                    size: 15
                    color: AppRoot.palette.ornament
                }
                SelectableText {
                    plainText: row.modelData.text
                    size: 12.5
                    lineFactor: 1.6
                    direction: row.textDirection
                }
            }
        }
    }
}
