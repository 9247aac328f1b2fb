#include "settings/sliderscale.h"

#include "core/numerals.h"

#include <algorithm>
#include <cmath>

double SliderScale::valueAt(int stop) const
{
    if (divisions <= 0)
        return minimum;
    stop = std::clamp(stop, 0, divisions);
    const double raw = minimum + (maximum - minimum) * stop / divisions;
    // Dividing two exact integers yields the double nearest the decimal, which
    // repeated addition of the step does not.
    return std::round(raw * 1e6) / 1e6;
}

int SliderScale::stopOf(double value) const
{
    if (divisions <= 0 || !(maximum > minimum) || std::isnan(value))
        return 0;
    const double position = (value - minimum) / (maximum - minimum) * divisions;
    return std::clamp(int(std::lround(std::clamp(position, 0.0, double(divisions)))), 0, divisions);
}

namespace SettingsScales {
SliderScale textScale() { return {0.8, 2.6, 9}; }
SliderScale lineHeight() { return {1.6, 2.8, 6}; }
}

QString fontSizeText(double textScale, UiLanguage language)
{
    return uiDigits(std::llround(100 * textScale), language) + u'%';
}

QString lineHeightText(double lineHeight, UiLanguage language)
{
    // Tenths as an integer, so 1.95 and 2.05 round the same way on every platform.
    const qint64 tenths = std::llround(lineHeight * 10);
    const qint64 whole = tenths / 10;
    const qint64 decimal = std::abs(tenths % 10);
    const QChar separator = language == UiLanguage::En ? QChar(u'.') : QChar(0x066B);
    return uiDigits(whole, language) + separator + uiDigits(decimal, language);
}
