import QtQuick
import Nuralin

// A remembrance's number in an eight-pointed star; a check mark once it is done.
Item {
    id: badge

    property int number: 0
    property bool done: false
    property real size: 40

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.StaticText
    Accessible.name: done ? qsTr("Completed") : digits.text

    NumberBadgeItem {
        anchors.fill: parent
        done: badge.done
        accentColour: AppRoot.palette.accentColour
        doneColour: AppRoot.palette.doneColour
    }

    Text {
        id: digits
        objectName: "badgeDigits"
        anchors.centerIn: parent
        visible: !badge.done
        text: Numerals.uiDigits(badge.number, AppRoot.english)
        color: AppRoot.palette.accentColour
        font.family: Fonts.plex
        font.pixelSize: 0.32 * badge.size
        font.bold: true
        Accessible.ignored: true
    }

    Icon {
        objectName: "badgeCheck"
        anchors.centerIn: parent
        visible: badge.done
        code: IconSet.Check
        size: 0.44 * badge.size
        color: AppRoot.palette.onAccent
    }
}
