import QtQuick
import Nuralin

// One accent to pick: a circle in the accent's own day colour, ringed and checked
// when it is the current accent.
PressFeedback {
    id: swatch

    property color swatchColour
    property string accentName
    property bool selected: false

    readonly property var names: ({ emerald: qsTr("emerald"), sapphire: qsTr("sapphire"), gold: qsTr("gold"),
                                    rose: qsTr("rose") })

    text: qsTr("Color %1").arg(names[accentName] || accentName)
    // One of a group, as the theme chips.
    checkable: true
    checked: selected
    onToggled: checked = Qt.binding(() => selected)
    Accessible.role: Accessible.RadioButton
    Accessible.onToggleAction: if (enabled) clicked()

    Rectangle {
        implicitWidth: 36
        implicitHeight: 36
        radius: 18
        color: swatch.swatchColour
        border.width: 3
        border.color: swatch.selected ? AppRoot.palette.text : "transparent"

        Icon {
            anchors.centerIn: parent
            visible: swatch.selected
            code: IconSet.Check
            size: 20
            color: "white"
        }
    }
}
