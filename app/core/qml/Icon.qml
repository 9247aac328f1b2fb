import QtQuick
import Nuralin

// An icon named by its code point in the program's icon numbering (or, outside that
// numbering, by a Round-font code point). Icons that point in the reading direction
// turn round in right-to-left layouts.
Item {
    id: icon

    property int code: 0
    property real size: 24
    property color color: AppRoot.palette.text
    // Empty for decorative icons, which screen readers then skip.
    property string accessibleName: ""
    readonly property bool flipped: LayoutMirroring.enabled && IconSet.mirrored(code)

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName === ""

    Text {
        id: glyph
        anchors.centerIn: parent
        text: IconSet.glyph(icon.code)
        color: icon.color
        font.family: IconSet.outlined(icon.code) ? Fonts.iconsOutlined : Fonts.iconsRound
        font.pixelSize: icon.size
        textFormat: Text.PlainText
        Accessible.ignored: true
        transform: Scale {
            origin.x: glyph.width / 2
            xScale: icon.flipped ? -1 : 1
        }
    }
}
