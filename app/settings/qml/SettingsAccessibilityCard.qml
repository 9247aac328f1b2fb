import QtQuick
import QtQuick.Layouts
import Nuralin

// Accessibility and counter feedback: six switches.
SettingsCard {
    id: card

    required property SettingsEditor editor

    SwitchRow {
        switchName: "cbSwitch"
        iconCode: IconSet.Visibility
        title: AppRoot.english ? "Color-blind safe colors" : "ألوان مناسبة لعمى الألوان"
        subtitle: AppRoot.english
                  ? "Blue and orange instead of green, with shapes and states not relying on color alone"
                  : "أزرق وبرتقالي بدل الأخضر، مع علامات وأشكال لا تعتمد على اللون"
        value: AppRoot.settings.cb
        onSwitched: on => card.editor.set("cb", on)
    }
    SwitchRow {
        switchName: "reduceMotionSwitch"
        iconCode: IconSet.MotionPhotosOff
        title: AppRoot.english ? "Reduce motion" : "تقليل الحركة"
        subtitle: AppRoot.english ? "Turns off animations and transitions" : "يوقف المؤثرات والانتقالات المتحركة"
        value: AppRoot.settings.reduceMotion
        onSwitched: on => card.editor.set("reduceMotion", on)
    }
    SwitchRow {
        switchName: "ripplesSwitch"
        iconCode: IconSet.WaterDrop
        title: AppRoot.english ? "Water ripples on touch" : "موجة الماء عند اللمس"
        value: AppRoot.settings.ripples
        // Ripples are motion: with motion reduced the choice waits, keeping its value.
        editable: !AppRoot.settings.reduceMotion
        onSwitched: on => card.editor.set("ripples", on)
    }
    SwitchRow {
        switchName: "hapticsSwitch"
        iconCode: IconSet.Vibration
        title: AppRoot.english ? "Haptic feedback on counter" : "اهتزاز خفيف مع العدّاد"
        value: AppRoot.settings.haptics
        onSwitched: on => card.editor.set("haptics", on)
    }
    SwitchRow {
        switchName: "cSoundSwitch"
        iconCode: IconSet.VolumeUp
        title: AppRoot.english ? "Counter sound" : "صوت العدّاد"
        subtitle: AppRoot.english
                  ? "Soft bead tick on each count (a finished count flashes the screen)"
                  : "طقطقة ناعمة كحبّات المسبحة مع كل عدّة (واكتمال العدد يظهر بوميض على الشاشة)"
        value: AppRoot.settings.cSound
        onSwitched: on => card.editor.set("cSound", on)
    }
    SwitchRow {
        switchName: "autoAdvanceSwitch"
        iconCode: IconSet.SkipNext
        title: AppRoot.english ? "Auto-advance on completion" : "الانتقال تلقائياً بعد اكتمال العدد"
        value: AppRoot.settings.autoAdvance
        onSwitched: on => card.editor.set("autoAdvance", on)
    }
}
