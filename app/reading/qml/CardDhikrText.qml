import QtQuick
import QtQuick.Layouts
import Nuralin

// Book text on the card: shaped, justified, right to left, quotes emphasised, in the
// reading font and the palette of the moment.
DhikrTextView {
    Layout.fillWidth: true
    alignment: Text.AlignJustify
    emphasiseQuotes: true
    fontSetting: AppRoot.settings.font
    palette: AppRoot.palette
    fonts: Fonts

    Accessible.role: Accessible.StaticText
    Accessible.name: ReaderText.spokenText(displayText, AppRoot.english)
}
