import QtQuick
import Nuralin

// A choice chip of the tasbeeh page: a phrase of the strip or a target. Selected
// chips are tinted with the accent; the label's font is the caller's.
PressFeedback {
    id: chip

    property string label
    property bool selected: false
    property string fontFamily: Fonts.plex
    property int fontSize: Theme.fontBody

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
        implicitWidth: caption.implicitWidth + 28
        implicitHeight: Math.max(36, caption.implicitHeight + 8)
        radius: 10
        color: chip.selected ? AppRoot.palette.chipSelectedFill : AppRoot.palette.chipBackground
        border.width: chip.selected ? AppRoot.palette.chipSelectedBorderWidth : AppRoot.palette.chipBorderWidth
        border.color: chip.selected ? AppRoot.palette.chipSelectedBorder : AppRoot.palette.chipBorder

        Text {
            id: caption
            anchors.centerIn: parent
            text: chip.label
            textFormat: Text.PlainText
            color: chip.selected ? AppRoot.palette.accentColour : AppRoot.palette.chipLabel
            font.family: chip.fontFamily
            font.pixelSize: chip.fontSize
            font.bold: chip.selected
            Accessible.ignored: true
        }
    }
}
