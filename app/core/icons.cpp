/*
 * Holds the table from the screens' icon numbers to glyphs and looks numbers up in it. The rows
 * have static storage, so the span and the pointers handed out stay valid while the program runs,
 * and callers must not free them. Two numbers may share a glyph and differ in style: 0xF0008 and
 * 0xF216 both draw 0xEA46, one round and one outlined.
 */
#include "core/icons.h"

#include <algorithm>

namespace {

constexpr IconStyle R = IconStyle::Round;
constexpr IconStyle O = IconStyle::Outlined;

// Glyph code points as listed in the codepoints files of the vendored fonts.
constexpr IconGlyph kIcons[] = {
    {0xF0008, "nights_stay", R, 0xEA46, false},
    {0xF2F3, "record_voice_over", O, 0xE91F, false},
    {0xF0250, "translate", R, 0xE8E2, false},
    {0xF216, "nights_stay", O, 0xEA46, false},
    {0xF7EE, "history_edu", R, 0xEA3E, false},
    {0xF854, "lightbulb_outline", R, 0xE90F, false},
    {0xF596, "auto_awesome", R, 0xE65F, false},
    {0xF8B4, "menu_book", R, 0xEA19, false},
    {0xF47C, "verified", O, 0xEF76, false},
    {0xF00F7, "repeat", R, 0xE040, false},
    {0xF0216, "tag", R, 0xE9EF, false},
    {0xF1C2, "menu_book", O, 0xEA19, false},
    {0xF636, "check", R, 0xE5CA, false},
    {0xF0245, "touch_app", R, 0xE913, false},
    {0xF59C, "auto_stories", R, 0xE666, false},
    {0xF815, "info_outline", R, 0xE88F, false},
    {0xF0235, "timelapse", R, 0xE422, false},
    {0xF635, "check_circle", R, 0xE86C, false},
    {0xF738, "favorite", R, 0xE87D, false},
    {0xF737, "favorite_border", R, 0xE87E, false},
    {0xF7F5, "home", R, 0xE88A, false},
    {0xF826, "ios_share", R, 0xE6B8, false},
    {0xF66C, "content_copy", R, 0xF08A, false},
    {0xF8F5, "navigate_next", R, 0xE409, true},
    {0xF3B7, "source", O, 0xF1C4, false},
    {0xF85A, "link", R, 0xE157, false},
    {0xF7AD, "gavel", R, 0xE90E, false},
    {0xF5D1, "bookmark", R, 0xE866, false},
    {0xF021E, "text_fields", R, 0xE262, false},
    {0xF673, "copy_all", R, 0xE2EC, false},
};

} // namespace

std::span<const IconGlyph> iconTable()
{
    return kIcons;
}

// Scans from the top, since the rows are in no numeric order; a binary search would need them
// sorted first. If a code were listed twice, the earlier row would win.
const IconGlyph *findIcon(quint32 code)
{
    const auto it = std::find_if(std::begin(kIcons), std::end(kIcons),
                                 [code](const IconGlyph &g) { return g.code == code; });
    return it == std::end(kIcons) ? nullptr : it;
}
