import QtQuick
import QtQuick.Layouts
import Nuralin

// A choice chip of the settings screen: an optional icon and a label, tinted with the
// accent and marked with a check when selected.
PressFeedback {
    id: chip

    property string label
    property int iconCode: 0
    property bool selected: false

    text: label
    // One of a group: a radio button to screen readers, checked when selected. A
    // click or a screen reader's toggle picks the chip; the check keeps following
    // `selected`, which only the stored choice changes.
    checkable: true
    checked: selected
    onToggled: checked = Qt.binding(() => selected)
    Accessible.role: Accessible.RadioButton
    Accessible.onToggleAction: if (enabled) clicked()

    Rectangle {
        implicitWidth: row.implicitWidth + 24
        implicitHeight: Math.max(36, row.implicitHeight + 12)
        radius: 10
        color: chip.selected ? AppRoot.palette.chipSelectedFill : AppRoot.palette.chipBackground
        border.width: chip.selected ? AppRoot.palette.chipSelectedBorderWidth : AppRoot.palette.chipBorderWidth
        border.color: chip.selected ? AppRoot.palette.chipSelectedBorder : AppRoot.palette.chipBorder

        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon {
                visible: chip.selected || chip.iconCode !== 0
                code: chip.selected ? IconSet.Check : chip.iconCode // check when selected
                size: 18
                color: chip.selected ? AppRoot.palette.chipCheck : AppRoot.palette.mutedText
            }
            Text {
                text: chip.label
                textFormat: Text.PlainText
                color: AppRoot.palette.chipLabel
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBody
                font.weight: 600
                Accessible.ignored: true
            }
        }
    }
}
