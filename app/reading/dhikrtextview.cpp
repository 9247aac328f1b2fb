/*
 * Shapes marked-up book text, breaks it into lines and paints it. The work has three stages:
 * rebuild() shapes the text, relayout() breaks lines for the current width and sets the implicit
 * height, and paint() draws the result. A change of text, font or alignment starts at the first
 * stage, a new width at the second, and a new palette only recolours and repaints.
 */
#include "reading/dhikrtextview.h"

#include "core/fonts.h"
#include "core/themepalette.h"

DhikrTextView::DhikrTextView(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void DhikrTextView::classBegin()
{
    PaintedImageItem::classBegin();
    // The flag starts out true, so a view made directly in C++ shapes at each change. Only QML
    // creation, which calls this first, holds shaping back until componentComplete().
    m_completed = false;
}

void DhikrTextView::componentComplete()
{
    PaintedImageItem::componentComplete();
    // Must be set before rebuild(), which returns at once while it is false.
    m_completed = true;
    rebuild();
}

void DhikrTextView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Rebuilding before the signal lets handlers see the new displayText and implicit size.
    rebuild();
    emit textChanged();
}

void DhikrTextView::setFontSize(qreal size)
{
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    rebuild();
    emit fontSizeChanged();
}

void DhikrTextView::setLineHeight(qreal lineHeight)
{
    if (qFuzzyCompare(lineHeight, m_lineHeight))
        return;
    m_lineHeight = lineHeight;
    rebuild();
    emit lineHeightChanged();
}

void DhikrTextView::setAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    rebuild();
    emit alignmentChanged();
}

void DhikrTextView::setEmphasiseQuotes(bool on)
{
    if (on == m_emphasiseQuotes)
        return;
    m_emphasiseQuotes = on;
    rebuild();
    emit emphasiseQuotesChanged();
}

void DhikrTextView::setFontSetting(const QString &font)
{
    if (font == m_fontSetting)
        return;
    m_fontSetting = font;
    rebuild();
    emit fontSettingChanged();
}

void DhikrTextView::setPalette(ThemePalette *palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    // Before completion there is nothing to recolour; the first rebuild() takes the colours from
    // m_palette.
    if (m_completed) {
        // A theme change recolours the text; shaping and line breaks stay as they are.
        ShapedTextStyle style;
        style.takeColours(m_palette);
        m_layout.setColours(style);
        update();
    }
    emit paletteChanged();
}

void DhikrTextView::setFonts(Fonts *fonts)
{
    if (fonts == m_fonts)
        return;
    m_fonts = fonts;
    rebuild();
    emit fontsChanged();
}

void DhikrTextView::rebuild()
{
    // QML sets the properties one by one before completion; shape once they are all in.
    if (!m_completed)
        return;
    ShapedTextStyle style;
    style.families = families();
    style.fontSetting = m_fontSetting;
    style.fontSize = m_fontSize;
    style.lineHeight = m_lineHeight;
    style.takeColours(m_palette);

    ShapingOptions options;
    options.font = m_fontSetting;
    options.emphasiseQuotes = m_emphasiseQuotes;
    m_layout.setContent(shapeParagraphs(m_text, Qt::Alignment(m_alignment), options), style);
    ++m_shapingPasses;

    const QString shown = m_layout.plainText();
    // A new font size also passes here but usually leaves the shown text alone, so listeners hear
    // only of real changes.
    if (shown != m_displayText) {
        m_displayText = shown;
        emit displayTextChanged();
    }
    // Comes after setContent(), which the width is measured from, and before relayout(), which may
    // fall back on it. Without an explicit width this can resize the item and run relayout()
    // through geometryChange().
    setImplicitWidth(m_layout.naturalWidth());
    relayout();
}

FontFamilies DhikrTextView::families()
{
    if (m_fonts)
        return m_fonts->families();
    // Read on first need and kept for later rebuilds; a Fonts object set afterwards takes over.
    if (!m_installedFamilies)
        m_installedFamilies = installedFontFamilies();
    return *m_installedFamilies;
}

void DhikrTextView::relayout()
{
    // An item not yet given a width is laid out at its natural width: width 0 with an implicit
    // width of 300 breaks lines at 300.
    const double w = width() > 0 ? width() : implicitWidth();
    setImplicitHeight(m_layout.layout(w));
    update();
}

void DhikrTextView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PaintedImageItem::geometryChange(newGeometry, oldGeometry);
    // Only the width matters. relayout() sets the implicit height, which can come back here as a
    // height change; reacting to that would lay the text out again for nothing.
    if (m_completed && !qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

void DhikrTextView::paint(QPainter *painter)
{
    // Draws the lines as last laid out, so a change must go through relayout() or setColours()
    // before update() is asked for.
    m_layout.paint(painter);
}
