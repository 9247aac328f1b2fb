/*
 * Page and colour arithmetic for the reader, with no state of its own. Pages are numbered from 0
 * and shown from 1. Functions that pick a page return -1 when there is none, while wheelStep()
 * returns a direction, with 0 for no turn.
 */
#include "reading/readerstate.h"

#include "core/numerals.h"

#include <QtMath>
#include <Qt>

#include <cmath>

namespace ReaderPages {

bool isValid(int index, int pageCount)
{
    return index >= 0 && index < pageCount;
}

int after(int current, int pageCount)
{
    return isValid(current, pageCount) && isValid(current + 1, pageCount) ? current + 1 : -1;
}

double progress(int current, int pageCount)
{
    if (pageCount <= 0)
        return 0.0;
    // The page shown counts as reached: the first of 4 gives 0.25 and the last gives 1. The bound
    // covers an index past the end.
    return qBound(0.0, double(current + 1) / double(pageCount), 1.0);
}

QString pill(int current, int pageCount, UiLanguage language)
{
    return uiDigits(current + 1, language) + QStringLiteral(" / ") + uiDigits(pageCount, language);
}

double luminance(Argb colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Undoes the sRGB curve, as the weights below hold for linear light. Black gives 0 and
        // white 1.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(PaletteMath::red(colour)) + 0.7152 * linear(PaletteMath::green(colour))
            + 0.0722 * linear(PaletteMath::blue(colour));
}

Argb pillTextColour(Argb gradientStart, Argb gradientEnd)
{
    return luminance(gradientEnd) > 0.5 ? PaletteMath::opaque(0x000000) : gradientStart;
}

int pageForKey(int key, int current, int pageCount, bool rightToLeft)
{
    int target = -1;
    switch (key) {
    case Qt::Key_Left:
        target = rightToLeft ? current + 1 : current - 1;
        break;
    case Qt::Key_Right:
        target = rightToLeft ? current - 1 : current + 1;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = pageCount - 1;
        break;
    default:
        return -1;
    }
    // One check covers both ends and the empty list, where End gives a target of -1.
    return isValid(target, pageCount) ? target : -1;
}

int wheelStep(double dx, double dy, bool rightToLeft)
{
    // Mainly vertical movement never turns a page: dx 30 with dy 40 gives 0, as does a dx below
    // one notch.
    if (std::abs(dx) <= std::abs(dy) || std::abs(dx) < wheelNotch)
        return 0;
    // A negative delta scrolls towards the right edge, where the next page lies in
    // a left-to-right layout.
    if (rightToLeft)
        return dx > 0 ? 1 : -1;
    return dx < 0 ? 1 : -1;
}

} // namespace ReaderPages
