import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Nuralin

// The middle of the tasbeeh page, one tap target from edge to edge: the phrase, the
// dial with the count, the status line. A click, Space, Enter or a screen reader's
// press counts one; a held key counts once.
T.AbstractButton {
    id: area

    required property TasbeehModel counter
    property real pulse: 0
    property string phraseFamily: Fonts.scheherazade
    // The height the page gives the area. On short windows the dial gives way first
    // (down to 150), then the phrase (down to half its reading size), then the dial
    // again (down to 100), so the status line and the hint stay in view; only past
    // that does the area scroll.
    property real viewportHeight: 0
    readonly property real dialSize: viewportHeight <= 0 ? 230
        : Math.max(100, Math.min(230, room - phraseText.implicitHeight))
    // The least room kept above and below the column.
    readonly property real edge: 8
    // The height left for the phrase and the dial: everything else in the column is
    // the rule, the status, the hint and the gaps between them.
    readonly property real room: viewportHeight - 2 * edge - (6 + 14 + 14 + 14 + statusText.implicitHeight
                                                              + 10 + hintText.implicitHeight)
    // The phrase at the reading size (capped at 180 %), and the share of it that fits
    // above a dial of 150.
    readonly property int phraseSize: Math.round(30 * Math.min(1.8, Math.max(1.0, AppRoot.settings.textScale)))
    readonly property real phraseFit: viewportHeight <= 0 || phraseProbe.implicitHeight <= 0 ? 1
        : Math.max(0.5, Math.min(1, (room - 150) / phraseProbe.implicitHeight))

    signal count()

    objectName: "tasbeehCountingArea"
    implicitHeight: column.implicitHeight + 2 * edge
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: counter.accessibleLabel
    Accessible.onPressAction: area.count()
    onClicked: area.count()

    // Handled before the button's own key handling, so Space never counts twice and the
    // keyboard's auto-repeat never counts at all.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                area.count()
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            event.accepted = true
    }

    background: Rectangle {
        color: "transparent"
        radius: 16
        border.width: area.visualFocus ? 2 : 0
        border.color: AppRoot.palette.accentColour
    }

    // The phrase laid out at its full size, to measure how tall it would stand.
    Text {
        id: phraseProbe
        visible: false
        width: area.width - 48
        text: area.counter.phrase
        textFormat: Text.PlainText
        font.family: area.phraseFamily
        font.bold: true
        font.pixelSize: area.phraseSize
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(1.8 * font.pixelSize)
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    // Its named parts make this assignment immediate, not deferred: accepted, the area measures its height from them.
    contentItem: Item { // qmllint disable deferred-property-id
        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width
            spacing: 0

            Text {
                id: phraseText
                objectName: "tasbeehPhrase"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: area.counter.phrase
                textFormat: Text.PlainText
                color: AppRoot.palette.verseText
                font.family: area.phraseFamily
                font.bold: true
                font.pixelSize: Math.round(area.phraseSize * area.phraseFit)
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(1.8 * font.pixelSize)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            Item { Layout.preferredHeight: 6 }
            OrnamentRule {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 180
                Layout.preferredHeight: 14
                ornament: AppRoot.palette.ornament
            }
            Item { Layout.preferredHeight: 14 }

            Item {
                id: dialBox
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: area.dialSize
                Layout.preferredHeight: area.dialSize

              Item {
                objectName: "tasbeehDialFace"
                anchors.centerIn: parent
                width: 230
                height: 230
                scale: area.dialSize / 230 * (AppRoot.reduceMotion ? 1 : 1 + 0.05 * Math.sin(Math.PI * area.pulse))

                TasbeehDial {
                    objectName: "tasbeehDial"
                    anchors.fill: parent
                    progress: area.counter.dialProgress
                    accentColour: AppRoot.palette.accentColour
                    ornament: AppRoot.palette.ornament
                    dark: AppRoot.palette.isDark
                }

                // The digits' ink, not their line box, sits in the middle of the dial: the
                // fonts' tall line spacing would otherwise push the count up or down. A
                // complete round lifts the count so the check mark fits under it.
                FontMetrics {
                    id: numberMetrics
                    font: number.font
                }
                Text {
                    id: number
                    objectName: "tasbeehNumber"
                    readonly property rect ink: numberMetrics.tightBoundingRect(text)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height / 2 - (area.counter.complete ? 15 : 0) - (ink.y + ink.height / 2) - baselineOffset
                    text: area.counter.shownText
                    color: area.counter.complete ? AppRoot.palette.ornament : AppRoot.palette.accentColour
                    font.family: Fonts.amiri
                    font.bold: true
                    font.pixelSize: area.counter.shown < 1000 ? 82 : 58
                    Accessible.ignored: true
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: number.y + number.baselineOffset + number.ink.y + number.ink.height + 6
                    visible: area.counter.complete
                    code: IconSet.Check
                    size: 22
                    color: AppRoot.palette.ornament
                    accessibleName: qsTr("Complete")
                }
              }
            }

            Item { Layout.preferredHeight: 14 }
            Text {
                id: statusText
                objectName: "tasbeehStatus"
                Layout.alignment: Qt.AlignHCenter
                text: area.counter.statusText
                color: area.counter.complete ? AppRoot.palette.ornament : AppRoot.palette.mutedText
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { Layout.preferredHeight: 10 }
            Text {
                id: hintText
                objectName: "tasbeehHint"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Tap anywhere to count")
                color: AppRoot.palette.mutedText // full strength: at 80 % it falls below 4.5:1
                font.family: Fonts.plex
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }
        }
    }
}
