import QtQuick
import QtQuick.Layouts
import Nuralin

// Text the user can select and copy from, with a line height and a fixed direction:
// "rtl", "ltr", or "" for the text's own. Shown as one paragraph per line break.
TextEdit {
    id: edit

    property string plainText
    property real size: 12.5
    property real lineFactor: 1.6
    property string direction: ""
    property string family: Fonts.plex
    property bool interfaceText: true
    readonly property real pixels: Math.max(1, interfaceText ? Theme.scaled(size) : Math.round(size))

    function escaped(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function paragraphs(s) {
        const dir = direction === "" ? "" : ' dir="' + direction + '" align="' + (direction === "rtl" ? "right" : "left") + '"'
        const style = ' style="margin-top:0; margin-bottom:0; line-height:' + Math.round(pixels * lineFactor) + 'px"'
        return s.split("\n").map(line => "<p" + dir + style + ">" + escaped(line) + "</p>").join("")
    }

    Layout.fillWidth: true
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    text: paragraphs(plainText)
    color: AppRoot.palette.mutedText
    selectionColor: Qt.alpha(AppRoot.palette.accentColour, 0.3)
    selectedTextColor: AppRoot.palette.text
    font.family: family
    font.pixelSize: pixels

    Accessible.role: Accessible.StaticText
    Accessible.name: plainText
}
