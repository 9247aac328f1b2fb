import QtQuick
import QtQuick.Layouts
import Nuralin

// An article's notes, folded under their title until the reader opens them.
ColumnLayout {
    id: section

    property string title
    property var notes: []
    property bool expanded: false

    spacing: 0
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    PressFeedback {
        objectName: "articleNotesToggle"
        Layout.fillWidth: true
        text: section.title
        // Checkable to screen readers, checked while the notes are open.
        checkable: true
        checked: section.expanded
        onToggled: checked = Qt.binding(() => section.expanded)
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: section.expanded
        Accessible.description: section.expanded ? qsTr("expanded") : qsTr("collapsed")
        Accessible.onToggleAction: clicked()
        onClicked: section.expanded = !section.expanded

        Item {
            implicitHeight: 44
            implicitWidth: 200
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: section.title
                    color: AppRoot.palette.accentColour
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
                Icon {
                    code: IconSet.ExpandMore
                    size: 22
                    color: AppRoot.palette.accentColour
                    rotation: section.expanded ? 180 : 0
                    Behavior on rotation {
                        enabled: !AppRoot.reduceMotion
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "articleNotes"
        visible: section.expanded
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        spacing: 6
        Repeater {
            model: section.notes
            Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: 14
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.8 * font.pixelSize)
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
