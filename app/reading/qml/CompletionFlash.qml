import QtQuick
import Nuralin

// The brief full-page flash with a message when a count reaches its target. Lies
// over the whole page and never takes a touch or a key. `flash(text)` shows it; a
// new flash while one runs restarts it with the new text.
Item {
    id: overlay

    property color tintColour: AppRoot.palette.ornament
    property color pillColour: AppRoot.palette.accentColour
    property color textColour: AppRoot.palette.onAccent
    property string message
    property bool reduced: false
    property real value: 0

    function flash(text) {
        if (text !== undefined)
            message = text
        reduced = AppRoot.reduceMotion
        full.stop()
        gentle.stop()
        if (reduced)
            gentle.start()
        else
            full.start()
    }

    objectName: "completionFlash"
    anchors.fill: parent
    z: 1000
    enabled: false
    visible: value > 0

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    Accessible.ignored: !visible

    NumberAnimation {
        id: full
        target: overlay
        property: "value"
        from: 0
        to: 1
        duration: 1100
        onFinished: overlay.value = 0
    }

    // With animations disabled the flash appears at once and only fades.
    NumberAnimation {
        id: gentle
        target: overlay
        property: "value"
        from: 0.7
        to: 0
        duration: 1600
        easing.type: Easing.Linear
    }

    CompletionFlashItem {
        anchors.fill: parent
        value: overlay.value
        reduced: overlay.reduced
        message: overlay.message
        tintColour: overlay.tintColour
        pillColour: overlay.pillColour
        textColour: overlay.textColour
        fontFamily: Fonts.plex
        iconFamily: Fonts.iconsRound
    }
}
