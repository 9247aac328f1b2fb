pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// What the book is, who wrote it, where every text comes from and how it was
// checked, the rights, the translations and the fonts with their licence.
FocusScope {
    id: page
    objectName: "aboutPage"

    // Shown on top of its stack (or standing alone): licence texts that arrive after
    // the page was left open no dialog.
    readonly property bool shown: visible && (StackView.view === null || StackView.status === StackView.Active)

    StackView.onActivated: forceActiveFocus()

    AboutView {
        id: about
        book: AppRoot.book
        english: AppRoot.english
    }

    LicenceTexts {
        id: licences
        objectName: "licenceTexts"
        bundle: AppRoot.assets
        active: page.shown
        onReady: text => dialog.show(text)
    }

    Rectangle {
        anchors.fill: parent
        color: AppRoot.palette.background
    }

    PageScroll {
        anchors.fill: parent
        focus: true

        PageHeader {
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 20
                Layout.topMargin: 4
                Layout.bottomMargin: 22
                spacing: 4

                ReadingHeaderButton {
                    code: IconSet.ArrowBack
                    flipInRtl: true
                    label: qsTr("Back")
                    onClicked: Navigator.back()
                    objectName: "backButton"
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    objectName: "aboutTitle"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: about.title
                    color: "white"
                    font.family: Fonts.amiri
                    font.pixelSize: 24
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 8
            Layout.bottomMargin: 30
            spacing: 0

            Repeater {
                model: about.sections
                AboutSectionBlock {
                    required property var modelData
                    Layout.fillWidth: true
                    section: modelData
                    licenceLabel: about.licenceButtonLabel
                    onLicenceRequested: licences.request()
                }
            }
        }
    }

    LicenceDialog {
        id: dialog
    }
}
