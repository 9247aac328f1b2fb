#pragma once

#include "core/uilanguage.h"
#include "core/palette.h"     // Argb

#include <QString>

// Page arithmetic of the reading pager, free of any view so it can be tested alone.
// Pages are zero-based indexes into the reader's list of remembrances.
namespace ReaderPages {

bool isValid(int index, int pageCount);

// The page after `current`, or -1 when `current` is the last (or not a page).
int after(int current, int pageCount);

// The header's bar: (current + 1) ÷ pageCount, 0 for an empty reader.
double progress(int current, int pageCount);

// The header's pill: "3 / 24" in the interface's digits.
QString pill(int current, int pageCount, UiLanguage language);

// Black on a light header end colour, else the header's first colour.
Argb pillTextColour(Argb gradientStart, Argb gradientEnd);

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha is ignored.
double luminance(Argb colour);

// Where a key press in the reader leads: arrows turn pages in the reading direction
// (Left means next when the layout runs right to left), Home and End go to the first
// and last page. -1 for other keys and for moves past either end.
int pageForKey(int key, int current, int pageCount, bool rightToLeft);

// A sideways wheel or touchpad swipe, as accumulated angle delta (120 per notch,
// positive to the left), turns at most one page: +1 towards the next page, -1
// towards the previous, 0 while the scroll is still too small. Sideways towards the
// reading direction is "next", as a drag the same way would be. A scroll that is
// mostly vertical never turns a page: it belongs to the card, which stops at its
// ends instead of turning pages behind the reader's back.
int wheelStep(double dx, double dy, bool rightToLeft);

inline constexpr double wheelNotch = 120.0;

// The animated page turn.
inline constexpr int turnDurationMs = 420;

} // namespace ReaderPages
