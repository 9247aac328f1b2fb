import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuralin

// The updates row of the settings screen: the current version or the outcome of the
// last check, and the one control the state allows ("Check", "Update" or a spinner).
Item {
    id: tile
    objectName: "updatesTile"

    UpdateView {
        id: view
        controller: AppRoot.updates
        english: AppRoot.english
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(64, layout.implicitHeight + 24)

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1, %2", "a title, then its subtitle").arg(view.tileTitle).arg(view.tileSubtitle)

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignVCenter
            code: IconSet.SystemUpdate
            size: 24
            color: AppRoot.palette.accentColour
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "updatesTitle"
                Layout.fillWidth: true
                text: view.tileTitle
                color: AppRoot.palette.text
                font.family: Fonts.plex
                font.pixelSize: Theme.fontBodyLarge
                font.weight: 600
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
            Text {
                objectName: "updatesSubtitle"
                Layout.fillWidth: true
                text: view.tileSubtitle
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSmall
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.5 * font.pixelSize)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
        }

        BusyIndicator {
            objectName: "updatesBusy"
            visible: view.busy
            running: view.busy
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            padding: 0
            Material.accent: AppRoot.palette.accentColour
            Accessible.name: view.tileSubtitle
        }

        PressFeedback {
            id: update
            objectName: "updateButton"
            visible: view.offersUpdate
            enabled: view.offersUpdate
            text: view.updateLabel
            onClicked: AppRoot.updates.startUpdate()
            Rectangle {
                implicitWidth: updateLabel.implicitWidth + 32
                implicitHeight: 36
                radius: 18
                color: AppRoot.palette.accentColour
                Text {
                    id: updateLabel
                    anchors.centerIn: parent
                    text: update.text
                    color: AppRoot.palette.onAccent
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }

        PressFeedback {
            id: check
            objectName: "checkButton"
            visible: view.offersCheck
            enabled: view.offersCheck
            text: view.checkLabel
            onClicked: AppRoot.updates.checkForUpdate(false)
            Rectangle {
                implicitWidth: checkLabel.implicitWidth + 24
                implicitHeight: 36
                radius: 18
                color: check.pressed ? Qt.alpha(AppRoot.palette.accentColour, 0.12)
                     : check.hovered ? Qt.alpha(AppRoot.palette.accentColour, 0.06) : "transparent"
                Text {
                    id: checkLabel
                    anchors.centerIn: parent
                    text: check.text
                    color: AppRoot.palette.accentColour
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
    }
}
