/*
 * Holds one theme's colours and measures as read-only properties, so QML can bind to them by name.
 * Each property reads its member directly and is CONSTANT, with no change signal: a member altered
 * after construction would not reach bindings already evaluated. A new theme therefore has to
 * arrive as another object, through a property that does notify. C++ code can also take the two
 * source structures whole through colours() and style().
 */
#pragma once

#include "core/palette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The resolved colours of one theme as seen by the views. Immutable: a settings
// change produces a new palette object rather than changing this one.
class ThemePalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Palettes are resolved from the settings, not created in QML")

    Q_PROPERTY(bool isDark MEMBER m_isDark CONSTANT)
    Q_PROPERTY(bool highContrast MEMBER m_highContrast CONSTANT)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor raised MEMBER m_raised CONSTANT)
    Q_PROPERTY(QColor text MEMBER m_text CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER m_mutedText CONSTANT)
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    Q_PROPERTY(QColor accentColour MEMBER m_accentColour CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER m_onAccent CONSTANT)
    Q_PROPERTY(QColor ornament MEMBER m_ornament CONSTANT)
    Q_PROPERTY(QColor verseText MEMBER m_verseText CONSTANT)
    Q_PROPERTY(QColor doneColour MEMBER m_doneColour CONSTANT)
    Q_PROPERTY(QColor headerGradientStart MEMBER m_headerGradientStart CONSTANT)
    Q_PROPERTY(QColor headerGradientEnd MEMBER m_headerGradientEnd CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER m_onSecondary CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER m_onError CONSTANT)
    Q_PROPERTY(QColor cardColour MEMBER m_cardColour CONSTANT)
    Q_PROPERTY(QColor cardShadow MEMBER m_cardShadow CONSTANT)
    Q_PROPERTY(QColor cardBorder MEMBER m_cardBorder CONSTANT)
    Q_PROPERTY(QColor divider MEMBER m_divider CONSTANT)
    Q_PROPERTY(QColor chipBackground MEMBER m_chipBackground CONSTANT)
    Q_PROPERTY(QColor chipSelectedFill MEMBER m_chipSelectedFill CONSTANT)
    Q_PROPERTY(QColor chipCheck MEMBER m_chipCheck CONSTANT)
    Q_PROPERTY(QColor chipSelectedBorder MEMBER m_chipSelectedBorder CONSTANT)
    Q_PROPERTY(QColor chipBorder MEMBER m_chipBorder CONSTANT)
    Q_PROPERTY(QColor chipLabel MEMBER m_chipLabel CONSTANT)
    Q_PROPERTY(QColor navBarBackground MEMBER m_navBarBackground CONSTANT)
    Q_PROPERTY(QColor navIndicator MEMBER m_navIndicator CONSTANT)
    Q_PROPERTY(QColor navLabel MEMBER m_navLabel CONSTANT)
    Q_PROPERTY(QColor navIconSelected MEMBER m_navIconSelected CONSTANT)
    Q_PROPERTY(QColor navIcon MEMBER m_navIcon CONSTANT)
    Q_PROPERTY(QColor sliderActive MEMBER m_sliderActive CONSTANT)
    Q_PROPERTY(QColor sliderInactive MEMBER m_sliderInactive CONSTANT)
    Q_PROPERTY(QColor switchThumbOn MEMBER m_switchThumbOn CONSTANT)
    Q_PROPERTY(QColor switchThumbOff MEMBER m_switchThumbOff CONSTANT)
    Q_PROPERTY(QColor switchTrackOn MEMBER m_switchTrackOn CONSTANT)
    Q_PROPERTY(QColor switchTrackOff MEMBER m_switchTrackOff CONSTANT)
    Q_PROPERTY(QColor snackBackground MEMBER m_snackBackground CONSTANT)
    Q_PROPERTY(QColor snackText MEMBER m_snackText CONSTANT)
    Q_PROPERTY(qreal cardElevation MEMBER m_cardElevation CONSTANT)
    Q_PROPERTY(qreal cardRadius MEMBER m_cardRadius CONSTANT)
    Q_PROPERTY(qreal cardBorderWidth MEMBER m_cardBorderWidth CONSTANT)
    Q_PROPERTY(qreal dividerThickness MEMBER m_dividerThickness CONSTANT)
    Q_PROPERTY(qreal chipSelectedBorderWidth MEMBER m_chipSelectedBorderWidth CONSTANT)
    Q_PROPERTY(qreal chipBorderWidth MEMBER m_chipBorderWidth CONSTANT)
    Q_PROPERTY(qreal navBarHeight MEMBER m_navBarHeight CONSTANT)
    Q_PROPERTY(QColor headerInk MEMBER m_headerInk CONSTANT)
    Q_PROPERTY(QColor headerMutedInk MEMBER m_headerMutedInk CONSTANT)
    Q_PROPERTY(QColor headerButton MEMBER m_headerButton CONSTANT)
    Q_PROPERTY(QColor headerButtonText MEMBER m_headerButtonText CONSTANT)
public:
    // Takes only the colours; the control style is not an argument, so a caller cannot pass one
    // separately. Without a parent, the creator stays responsible for deleting the object.
    explicit ThemePalette(const PaletteColours &colours, QObject *parent = nullptr);

    // The reference points into this object and ends with it. Copy the structure if it must
    // outlive a switch to another palette. QML cannot call this, as it is neither a property nor
    // invokable.
    const PaletteColours &colours() const { return m_colours; }
    const ControlStyle &style() const { return m_style; }

private:
    // C++ initialises members in the order they are declared, so these two are ready before the
    // single values below. Keep them first if an initialiser list derives later members from them.
    PaletteColours m_colours;
    ControlStyle m_style;
    // Two separate flags, so a theme can be high contrast and light at once; neither should be
    // inferred from the other.
    bool m_isDark = false;
    bool m_highContrast = false;
    // A QColor starts out invalid, and nothing reports one left unassigned. A new colour needs a
    // member here, a Q_PROPERTY line above and a value at construction.
    QColor m_background;
    QColor m_surface;
    QColor m_raised;
    QColor m_text;
    QColor m_mutedText;
    QColor m_outline;
    // Views look the property up by its exact name, accentColour. Renaming the property breaks
    // their bindings without a C++ compile error, while renaming only the member fails in the code
    // moc generates.
    QColor m_accentColour;
    // The property name has the form of a QML signal handler. Reading it through a palette object
    // is an ordinary property read; only an assignment inside an object body would be taken for a
    // handler, and QML cannot create this type. The same goes for onSecondary and onError.
    QColor m_onAccent;
    QColor m_ornament;
    QColor m_verseText;
    QColor m_doneColour;
    QColor m_headerGradientStart;
    QColor m_headerGradientEnd;
    QColor m_onSecondary;
    QColor m_error;
    QColor m_onError;
    QColor m_cardColour;
    QColor m_cardShadow;
    QColor m_cardBorder;
    QColor m_divider;
    QColor m_chipBackground;
    QColor m_chipSelectedFill;
    QColor m_chipCheck;
    QColor m_chipSelectedBorder;
    QColor m_chipBorder;
    QColor m_chipLabel;
    QColor m_navBarBackground;
    QColor m_navIndicator;
    QColor m_navLabel;
    QColor m_navIconSelected;
    QColor m_navIcon;
    QColor m_sliderActive;
    QColor m_sliderInactive;
    QColor m_switchThumbOn;
    QColor m_switchThumbOff;
    QColor m_switchTrackOn;
    QColor m_switchTrackOff;
    QColor m_snackBackground;
    QColor m_snackText;
    QColor m_headerInk;
    QColor m_headerMutedInk;
    QColor m_headerButton;
    QColor m_headerButtonText;
    // The measures are qreal, so fractions such as 0.5 reach QML unrounded. They start at 0, so a
    // forgotten assignment shows as a missing size rather than a random one.
    qreal m_cardElevation = 0;
    qreal m_cardRadius = 0;
    qreal m_cardBorderWidth = 0;
    qreal m_dividerThickness = 0;
    qreal m_chipSelectedBorderWidth = 0;
    qreal m_chipBorderWidth = 0;
    qreal m_navBarHeight = 0;};
