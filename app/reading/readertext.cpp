/*
 * Passes calls from views on to the free functions of the reading code and keeps no state. Where a
 * function wants a UiLanguage the english flag is converted first, and colours travel as packed
 * ARGB values.
 */
#include "reading/readertext.h"

#include "reading/counterstep.h"
#include "reading/readerstate.h"
#include "reading/shaping.h"

QString ReaderText::counterLabel(int count, int target, bool english) const
{
    return counterAccessibleName(count, target, uiLanguage(english));
}

QString ReaderText::counterCaption(int count, int target, bool english) const
{
    // The leading :: reaches the free function; the bare name would find this member instead.
    return ::counterCaption(count, target, uiLanguage(english));
}

double ReaderText::ringValue(int count, int target) const
{
    return counterRingValue(count, target);
}

QString ReaderText::completionMessage(int target, bool english) const
{
    return ::completionMessage(target, uiLanguage(english));
}

QColor ReaderText::pillTextColour(const QColor &gradientStart, const QColor &gradientEnd) const
{
    return QColor::fromRgba(ReaderPages::pillTextColour(gradientStart.rgba(), gradientEnd.rgba()));
}

QString ReaderText::spokenText(const QString &shown, bool english) const
{
    return ::spokenText(shown, english);
}
