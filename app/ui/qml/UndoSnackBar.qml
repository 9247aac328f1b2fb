import QtQuick
import QtQuick.Layouts
import Nuralin

// A floating message with an Undo action, shown for a few seconds after a count was
// cleared. `show()` restarts it; when it times out it calls `expired`.
Rectangle {
    id: bar
    objectName: "undoSnackBar"

    property string message
    property int timeout: 6000

    signal undo()
    signal expired()

    function show() {
        opacity = 1
        hide.restart()
    }
    function close() {
        hide.stop()
        opacity = 0
    }

    implicitHeight: Math.max(48, row.implicitHeight + 16)
    radius: 6
    color: AppRoot.palette.snackBackground
    opacity: 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !AppRoot.reduceMotion
        NumberAnimation { duration: 150 }
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: 16; rightMargin: 8 }
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: bar.message
            color: AppRoot.palette.snackText
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }
        PressFeedback {
            id: action
            objectName: "undoButton"
            text: qsTr("Undo")
            onClicked: {
                bar.close()
                bar.undo()
            }
            Rectangle {
                implicitWidth: undoLabel.implicitWidth + 24
                implicitHeight: 36
                radius: 6
                color: action.pressed ? Qt.alpha(AppRoot.palette.snackText, 0.16) : "transparent"
                Text {
                    id: undoLabel
                    anchors.centerIn: parent
                    text: action.text
                    color: AppRoot.palette.snackText
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    font.underline: true
                    Accessible.ignored: true
                }
            }
        }
    }

    Timer {
        id: hide
        interval: bar.timeout
        onTriggered: {
            bar.opacity = 0
            bar.expired()
        }
    }
}
