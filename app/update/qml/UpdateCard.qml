import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuralin

// The update banner's card: what is on offer, the button that takes it and the
// download's progress. Built only while the banner is shown.
Rectangle {
    id: card

    required property UpdateView view

    implicitHeight: content.implicitHeight + 32
    radius: AppRoot.palette.cardRadius
    color: Qt.alpha(AppRoot.palette.accentColour, 0.10)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Icon {
                code: IconSet.SystemUpdate
                size: 24
                color: AppRoot.palette.accentColour
            }
            Text {
                objectName: "updateBannerTitle"
                Layout.fillWidth: true
                text: card.view.bannerTitle
                color: AppRoot.palette.text
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Text {
            objectName: "updateBannerNotes"
            Layout.fillWidth: true
            visible: card.view.notes !== ""
            text: card.view.notes
            textFormat: Text.PlainText
            color: AppRoot.palette.mutedText
            font.family: Fonts.plex
            font.pixelSize: Theme.fontBody
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(1.6 * font.pixelSize)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        PressFeedback {
            id: updateNow
            objectName: "updateNowButton"
            visible: card.view.offersUpdate
            enabled: card.view.offersUpdate
            text: card.view.updateNowLabel
            onClicked: AppRoot.updates.startUpdate()

            Rectangle {
                implicitWidth: updateNowRow.implicitWidth + 40
                implicitHeight: 44
                radius: 18
                color: AppRoot.palette.accentColour
                RowLayout {
                    id: updateNowRow
                    anchors.centerIn: parent
                    spacing: 8
                    Icon {
                        code: IconSet.Download
                        size: 20
                        color: AppRoot.palette.onAccent
                    }
                    Text {
                        text: updateNow.text
                        color: AppRoot.palette.onAccent
                        font.family: Fonts.plex
                        font.pixelSize: Theme.fontBodyLarge
                        font.bold: true
                        Accessible.ignored: true
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.view.showsProgress
            spacing: 6
            ProgressBar {
                objectName: "updateProgressBar"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: card.view.progressValue
                Material.accent: AppRoot.palette.accentColour
                Accessible.name: card.view.progressLine
            }
            Text {
                objectName: "updateProgressLine"
                Layout.fillWidth: true
                text: card.view.progressLine
                color: AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
