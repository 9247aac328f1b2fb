import QtQuick
import QtQuick.Layouts
import Nuralin

// Accessibility and counter feedback: six switches.
SettingsCard {
    SwitchRow {
        switchName: "colourBlindSafeSwitch"
        iconCode: IconSet.Visibility
        title: qsTr("Color-blind safe colors")
        subtitle: qsTr("Blue and orange instead of green, with shapes and states not relying on color alone")
        value: AppRoot.settings.colourBlindSafe
        onSwitched: on => AppRoot.settings.colourBlindSafe = on
    }
    SwitchRow {
        switchName: "reduceMotionSwitch"
        iconCode: IconSet.MotionPhotosOff
        title: qsTr("Reduce motion")
        subtitle: qsTr("Turns off animations and transitions")
        value: AppRoot.settings.reduceMotion
        onSwitched: on => AppRoot.settings.reduceMotion = on
    }
    SwitchRow {
        switchName: "ripplesSwitch"
        iconCode: IconSet.WaterDrop
        title: qsTr("Water ripples on touch")
        value: AppRoot.settings.ripples
        // Ripples are motion: with motion reduced the choice waits, keeping its value.
        editable: !AppRoot.settings.reduceMotion
        onSwitched: on => AppRoot.settings.ripples = on
    }
    SwitchRow {
        switchName: "hapticsSwitch"
        iconCode: IconSet.Vibration
        title: qsTr("Haptic feedback on counter")
        value: AppRoot.settings.haptics
        onSwitched: on => AppRoot.settings.haptics = on
    }
    SwitchRow {
        switchName: "counterSoundSwitch"
        iconCode: IconSet.VolumeUp
        title: qsTr("Counter sound")
        subtitle: qsTr("Soft bead tick on each count (a finished count flashes the screen)")
        value: AppRoot.settings.counterSound
        onSwitched: on => AppRoot.settings.counterSound = on
    }
    SwitchRow {
        switchName: "autoAdvanceSwitch"
        iconCode: IconSet.SkipNext
        title: qsTr("Auto-advance on completion")
        value: AppRoot.settings.autoAdvance
        onSwitched: on => AppRoot.settings.autoAdvance = on
    }
}
