import QtQuick
import QtQuick.Layouts
import Nuralin

// One wording of an older print of the book: where it was added, the wording, the
// book-wide note on older prints and the entry's own reference.
ColumnLayout {
    id: older

    property string addition
    property string wording
    property string note
    property string reference
    property real cardSize: 24
    property real lineFactor: 2

    Layout.fillWidth: true
    spacing: 0

    CardText {
        visible: older.addition !== ""
        text: older.addition
        size: 12.5
        color: AppRoot.palette.mutedText
    }
    CardDhikrText {
        text: older.wording
        fontSize: 0.78 * older.cardSize
        lineHeight: older.lineFactor
    }
    CardText {
        Layout.topMargin: 4
        visible: text !== ""
        text: older.note
        size: 11.5
        lineFactor: 1.5
        color: AppRoot.palette.mutedText
    }
    CardText {
        Layout.topMargin: 4
        visible: text !== ""
        text: older.reference
        font.family: Fonts.amiri
        size: 12.5
        lineFactor: 1.7
        color: AppRoot.palette.mutedText
    }
}
