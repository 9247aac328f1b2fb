pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// The bead counter: pick a phrase and a target, then tap anywhere in the middle of the
// page (or press Space or Enter there) to count. The four numbers live in the progress
// store and outlive the page.
Item {
    id: page
    objectName: "tasbeehPage"

    // The dial's pulse, 0 → 1 on every count.
    property real pulse: 0
    readonly property string bodyFamily: AppRoot.settings.font === "amiri" ? Fonts.amiri : Fonts.scheherazade

    function count() {
        counter.tap()
        if (!AppRoot.reduceMotion)
            pulseAnimation.restart()
    }

    // Coming to the tab shows the selected phrase in its strip and puts the keyboard
    // on the counting area, so Space counts at once.
    function arrive() {
        if (counter.phraseIndex >= 0 && counter.phraseIndex < phraseStrip.count)
            phraseStrip.positionViewAtIndex(counter.phraseIndex, ListView.Contain)
        area.forceActiveFocus()
    }
    onVisibleChanged: if (visible) arrive()
    Component.onCompleted: if (visible) arrive()

    TasbeehModel {
        id: counter
        progress: AppRoot.progress
        english: AppRoot.english
        onTapped: (roundDone, flashText) => {
            if (roundDone)
                flash.flash(flashText)
            AppRoot.feedback.tasbeehCounted(roundDone)
        }
    }

    NumberAnimation {
        id: pulseAnimation
        target: page
        property: "pulse"
        from: 0
        to: 1
        duration: 220
        onStopped: page.pulse = 0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            id: header
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 14
                Layout.bottomMargin: 20
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Tasbeeh")
                    color: "white"
                    font.family: Fonts.amiri
                    font.pixelSize: 30
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "tasbeehTotal"
                    visible: counter.totalText !== ""
                    text: counter.totalText
                    color: AppRoot.palette.headerMutedInk
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        ListView {
            id: phraseStrip
            objectName: "tasbeehPhrases"
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            orientation: ListView.Horizontal
            leftMargin: 14
            rightMargin: 14
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: counter.phrases
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Phrases")
            delegate: Item {
                id: phraseCell
                required property int index
                required property string modelData
                width: phraseChip.implicitWidth
                height: phraseStrip.height
                TasbeehChip {
                    id: phraseChip
                    objectName: "tasbeehPhrase" + phraseCell.index
                    anchors.verticalCenter: parent.verticalCenter
                    label: phraseCell.modelData
                    selected: phraseCell.index === counter.phraseIndex
                    fontFamily: page.bodyFamily
                    fontSize: 16
                    onClicked: counter.choosePhrase(phraseCell.index)
                }
            }
        }

        Flickable {
            id: counting
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: area.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}

            TasbeehCountingArea {
                id: area
                width: counting.width
                height: Math.max(counting.height, implicitHeight)
                counter: counter
                pulse: page.pulse
                viewportHeight: counting.height
                phraseFamily: page.bodyFamily
                onCount: page.count()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 14
            spacing: 8

            Repeater {
                model: counter.targetChips
                TasbeehChip {
                    required property var modelData
                    objectName: "tasbeehTarget" + modelData.value
                    label: modelData.label
                    selected: modelData.selected
                    onClicked: counter.chooseTarget(modelData.value)
                }
            }
            Item { Layout.fillWidth: true }

            PressFeedback {
                id: resetButton
                objectName: "tasbeehReset"
                text: qsTr("Reset")
                onClicked: counter.reset()

                Rectangle {
                    implicitWidth: resetRow.implicitWidth + 32
                    implicitHeight: 40
                    radius: 20
                    color: Qt.alpha(AppRoot.palette.accentColour, resetButton.pressed ? 0.26 : AppRoot.palette.isDark ? 0.22 : 0.13)

                    RowLayout {
                        id: resetRow
                        anchors.centerIn: parent
                        spacing: 6
                        Icon {
                            code: IconSet.Refresh
                            size: 20
                            color: AppRoot.palette.accentColour
                        }
                        Text {
                            text: resetButton.text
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
    }

    // A chip or Reset that cleared a count offers it back for a few seconds, over the
    // header's title: below it the dial, the status line, the hint and the chips are
    // all still in use.
    UndoSnackBar {
        id: undoBar
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        y: Math.max(8, (header.height - height) / 2)
        message: counter.clearedText
        onUndo: counter.undo()
        onExpired: counter.dismissUndo()
        Connections {
            target: counter
            function onCleared() { undoBar.show() }
            function onUndoChanged() { if (!counter.canUndo) undoBar.close() }
        }
    }
    Shortcut {
        sequences: [StandardKeys.Undo]
        enabled: counter.canUndo && page.visible
        onActivated: counter.undo()
    }

    CompletionFlash {
        id: flash
        tintColour: AppRoot.palette.ornament
        pillColour: AppRoot.palette.accentColour
    }
}
