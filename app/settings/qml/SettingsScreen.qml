import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// Where the user changes the settings. Every control writes at once; the whole
// program, this page included, follows the change immediately.
FocusScope {
    id: screen
    objectName: "settingsScreen"

    readonly property bool canGoBack: StackView.index > 0

    StackView.onActivated: forceActiveFocus()

    SettingsEditor {
        id: editor
        objectName: "settingsEditor"
        settings: AppRoot.settings
        feedback: AppRoot.feedback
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
                Layout.topMargin: 10
                Layout.bottomMargin: 22
                spacing: 4

                ReadingHeaderButton {
                    code: IconSet.ArrowBack
                    flipInRtl: true
                    label: qsTr("Back")
                    onClicked: Navigator.back()
                    objectName: "backButton"
                    visible: screen.canGoBack
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    visible: !screen.canGoBack
                    implicitWidth: 12
                }
                Text {
                    objectName: "settingsTitle"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("Settings")
                    color: "white"
                    font.family: Fonts.amiri
                    font.pixelSize: 30
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("Language")
        }
        SettingsCard {
            SwitchRow {
                switchName: "languageSwitch"
                iconCode: IconSet.Language
                title: qsTr("App Language / لغة التطبيق")
                subtitle: qsTr("English", "the name of the interface's own language")
                value: AppRoot.english
                onSwitched: on => AppRoot.settings.lang = on ? "en" : "ar"
            }
        }

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("Reading")
        }
        SettingsReadingCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("Appearance")
        }
        SettingsAppearanceCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("Accessibility")
        }
        SettingsAccessibilityCard {}

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("Reminders (Optional)")
        }
        RemindersCard {}

        SectionHeading {
            Layout.fillWidth: true
            title: qsTr("About")
        }
        SettingsCard {
            UpdatesTile {}
            SettingsLinkRow {
                objectName: "aboutRow"
                iconCode: IconSet.InfoOutline
                title: qsTr("About the book, sources and verification")
                navigates: true
                onClicked: Navigator.push(Qt.resolvedUrl("AboutPage.qml"), {})
            }
            SettingsLinkRow {
                objectName: "privacyRow"
                iconCode: IconSet.Lock
                title: qsTr("Privacy")
                subtitle: qsTr("The app works fully offline. It only checks our site for a new version, sending nothing about you. No data collected, no accounts, no ads.")
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 30
        }
    }
}
