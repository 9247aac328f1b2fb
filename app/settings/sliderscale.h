#pragma once

#include "core/uilanguage.h"

#include <QString>

// A slider of evenly spaced stops between two ends. Sliders move in whole stops
// (0…divisions) and the stored value is computed from the stop, so a value reached
// by dragging is exactly the decimal it reads as (1.4, never 1.4000000000000001).
struct SliderScale
{
    double minimum = 0;
    double maximum = 1;
    int divisions = 1;

    // The value of a stop, clamped to 0…divisions and rounded to six decimals.
    double valueAt(int stop) const;
    // The nearest stop to a value; values outside the range go to the nearer end.
    int stopOf(double value) const;
    // The value of the nearest stop.
    double snap(double value) const { return valueAt(stopOf(value)); }
};

namespace SettingsScales {
// "textScale": 0.8…2.6 in steps of 0.2.
SliderScale textScale();
// "lineHeight": 1.6…2.8 in steps of 0.2.
SliderScale lineHeight();
}

// round(100 × scale) followed by "%": "100%", "140%" (Arabic-Indic digits in Arabic).
QString fontSizeText(double textScale, UiLanguage language);
// The line height with exactly one decimal: "2.0", "1.8" ("٢٫٠" in Arabic).
QString lineHeightText(double lineHeight, UiLanguage language);
