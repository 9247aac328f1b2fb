import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuralin

// The program's one window. Kept hidden until C++ shows it after the first frame is
// ready, so the user never sees an unstyled flash.
ApplicationWindow {
    id: window
    visible: false
    title: "نورالين"
    width: 1100
    height: 820
    color: AppRoot.contentOk ? AppRoot.palette.background : "#07231E"

    LayoutMirroring.enabled: AppRoot.contentOk && !AppRoot.english
    LayoutMirroring.childrenInherit: true
    // Qt 6.4's qmllint lacks the declaration of QLocale that this property has.
    locale: Qt.locale(AppRoot.english ? "en" : "ar") // qmllint disable type

    Material.theme: AppRoot.palette.isDark ? Material.Dark : Material.Light
    Material.accent: AppRoot.palette.accentColour
    Material.primary: AppRoot.palette.accentColour
    Material.background: AppRoot.palette.background
    Material.foreground: AppRoot.palette.text
    font.family: Fonts.plex
    font.pixelSize: Theme.fontBody

    // A later start's command line, handed over by the host (through its single-instance
    // hand-over) once it has raised this window.
    function openArguments(args) {
        AppRoot.open(args)
    }

    // Tab walks every row of a list, and what takes the focus is scrolled into view.
    Component.onCompleted: KeyboardFocus.follow(window)

    // By file name, so only the screen shown is compiled.
    Loader {
        anchors.fill: parent
        source: AppRoot.contentOk ? "AppFrame.qml" : "ContentErrorScreen.qml"
    }

    // The last save is made before the window goes; if it fails, the user decides.
    onClosing: close => {
        if (AppRoot.saveNotice.mayClose())
            return
        close.accepted = false
        question.open()
    }

    UnsavedChangesDialog {
        id: question
        notice: AppRoot.saveNotice
        onRetry: {
            question.close()
            window.close()
        }
        onCloseAnyway: {
            question.close()
            AppRoot.saveNotice.closeAnyway()
            window.close()
        }
    }
}
