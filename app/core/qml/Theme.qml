pragma Singleton
import QtQuick
import Nuralin

// The interface's type sizes and spacing by name. Type sizes follow the platform's
// text scale (AppRoot.uiTextScale) and are rounded once here, so views never scale
// by hand; spacing is in logical pixels and does not scale.
QtObject {
    readonly property real textScale: AppRoot.uiTextScale

    // Type, smallest first.
    readonly property int fontMicro: Math.round(10.5 * textScale)      // toolbar button captions
    readonly property int fontTiny: Math.round(11.5 * textScale)       // fine print under a line
    readonly property int fontCaption: Math.round(12 * textScale)      // captions, counts
    readonly property int fontLabel: Math.round(12.5 * textScale)      // navigation labels
    readonly property int fontSmall: Math.round(13 * textScale)        // secondary lines
    readonly property int fontBody: Math.round(14 * textScale)         // the interface's body
    readonly property int fontBodyLarge: Math.round(15 * textScale)    // row titles
    readonly property int fontSubtitle: Math.round(16 * textScale)     // card titles
    readonly property int fontHeading: Math.round(17 * textScale)      // section headings
    readonly property int fontTitle: Math.round(18 * textScale)        // page titles, empty states
    readonly property int fontDisplaySmall: Math.round(30 * textScale) // chapter title
    readonly property int fontDisplay: Math.round(32 * textScale)      // index title
    readonly property int fontDisplayLarge: Math.round(34 * textScale) // home greeting

    // Scales a size a page sets for itself (a number that names no role above).
    function scaled(size: real): int {
        return Math.round(size * textScale)
    }

    // Spacing.
    readonly property int spaceHairline: 2
    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 6
    readonly property int spaceCompact: 8
    readonly property int spaceMedium: 10
    readonly property int spaceRegular: 12
    readonly property int spaceLarge: 14
    readonly property int pageMargin: 16
    readonly property int spaceWide: 20
    readonly property int spaceSection: 24
}
