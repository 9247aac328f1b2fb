import QtQuick
import QtQuick.Layouts
import Nuralin

// A wrapping plain text of the remembrance card in the interface font. `size` is in
// logical pixels (scaled with the platform text size when `interfaceText`), and
// `lineFactor` a multiple of it (0 keeps the font's own spacing).
Text {
    property real size: 13
    property real lineFactor: 0
    property bool interfaceText: true
    readonly property real pixels: Math.max(1, interfaceText ? Theme.scaled(size) : Math.round(size))

    Layout.fillWidth: true
    color: AppRoot.palette.text
    font.family: Fonts.plex
    font.pixelSize: pixels
    lineHeightMode: lineFactor > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: lineFactor > 0 ? pixels * lineFactor : 1
    wrapMode: Text.Wrap
    textFormat: Text.PlainText

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
