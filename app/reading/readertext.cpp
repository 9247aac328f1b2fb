#include "reading/readertext.h"

#include "reading/counterstep.h"
#include "reading/readerstate.h"
#include "reading/shaping.h"

namespace {
UiLanguage language(bool english)
{
    return english ? UiLanguage::En : UiLanguage::Ar;
}
}

QString ReaderText::counterLabel(int count, int target, bool english) const
{
    return counterAccessibleName(count, target, language(english));
}

QString ReaderText::counterCaption(int count, int target, bool english) const
{
    return ::counterCaption(count, target, language(english));
}

double ReaderText::ringValue(int count, int target) const
{
    return counterRingValue(count, target);
}

QString ReaderText::completionMessage(int target, bool english) const
{
    return ::completionMessage(target, language(english));
}

QColor ReaderText::pillTextColour(const QColor &gradientStart, const QColor &gradientEnd) const
{
    return QColor::fromRgba(ReaderPages::pillTextColour(gradientStart.rgba(), gradientEnd.rgba()));
}

QString ReaderText::spokenText(const QString &shown, bool english) const
{
    return ::spokenText(shown, english);
}
