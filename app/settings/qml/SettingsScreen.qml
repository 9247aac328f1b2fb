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
                    label: AppRoot.english ? "Back" : "رجوع"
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
                    text: AppRoot.english ? "Settings" : "الإعدادات"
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
            title: AppRoot.english ? "Language" : "اللغة"
        }
        SettingsCard {
            SwitchRow {
                switchName: "languageSwitch"
                iconCode: IconSet.Language
                title: AppRoot.english ? "App Language / لغة التطبيق" : "لغة التطبيق / App Language"
                subtitle: AppRoot.english ? "English" : "العربية"
                value: AppRoot.english
                onSwitched: on => editor.set("lang", on ? "en" : "ar")
            }
        }

        SectionHeading {
            Layout.fillWidth: true
            title: AppRoot.english ? "Reading" : "القراءة"
        }
        SettingsReadingCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: AppRoot.english ? "Appearance" : "المظهر"
        }
        SettingsAppearanceCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: AppRoot.english ? "Accessibility" : "سهولة الاستخدام"
        }
        SettingsAccessibilityCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: AppRoot.english ? "Reminders (Optional)" : "التذكير (اختياري)"
        }
        RemindersCard {
            editor: editor
        }

        SectionHeading {
            Layout.fillWidth: true
            title: AppRoot.english ? "About" : "عن التطبيق"
        }
        SettingsCard {
            UpdatesTile {}
            SettingsLinkRow {
                objectName: "aboutRow"
                iconCode: IconSet.InfoOutline
                title: AppRoot.english ? "About the book, sources and verification" : "عن الكتاب والمصادر والتدقيق"
                navigates: true
                onClicked: Navigator.push(Qt.resolvedUrl("AboutPage.qml"), {})
            }
            SettingsLinkRow {
                objectName: "privacyRow"
                iconCode: IconSet.Lock
                title: AppRoot.english ? "Privacy" : "الخصوصية"
                subtitle: AppRoot.english
                          ? "The app works fully offline. It only checks our site for a new version, sending nothing about you. No data collected, no accounts, no ads."
                          : "التطبيق يعمل كاملًا بلا إنترنت، ولا يتصل إلا للسؤال عن نسخة جديدة من موقعنا دون إرسال أي شيء عنك. لا يجمع أي بيانات، ولا حساب فيه ولا إعلانات."
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 30
        }
    }
}
