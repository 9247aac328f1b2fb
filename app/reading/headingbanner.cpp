/*
 * Shapes a right-to-left heading, measures it and paints it between two ornaments in a tinted
 * rounded box. The order is setContent(), layout(), paint(): each step uses what the one before it
 * stored. The item runs the chain from the start through rebuild() when its text, size or fonts
 * change, from layout() when its width changes, and swaps only the colours when the palette
 * changes. Spacing is in multiples of the font size, so it grows with the text.
 */
#include "reading/headingbanner.h"

#include "core/fonts.h"
#include "core/themepalette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace {

const QString kOrnament = QStringLiteral("\u06DE");
constexpr double kBorderWidth = 1.3;

// Scales the colour's own alpha instead of replacing it: an alpha of 0.5 with opacity 0.14 gives
// 0.07.
QColor withAlpha(QColor c, double opacity)
{
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

} // namespace

void HeadingBannerLayout::setContent(const QString &heading, const ShapedTextStyle &style)
{
    m_fontSize = style.fontSize;
    m_ink = style.ink;
    m_ornament = style.ornament;
    m_ornamentFont = style.font(QStringLiteral("Amiri"), 0.7 * m_fontSize);
    m_text = std::make_unique<QTextLayout>(heading, style.font(QStringLiteral("Amiri"), 0.82 * m_fontSize, 700));
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setTextOption(option);
    m_text->setCacheEnabled(true);
    // Marks the new text as not yet laid out, so paint() draws nothing until layout() has set a
    // positive width.
    m_width = -1;
}

void HeadingBannerLayout::setColours(const ShapedTextStyle &style)
{
    m_ink = style.ink;
    m_ornament = style.ornament;
}

double HeadingBannerLayout::naturalWidth() const
{
    if (!m_text)
        return 0;
    const QFontMetricsF fm(m_ornamentFont);
    const QFontMetricsF tm(m_text->font());
    // Two ornaments, two gaps of half the font size and the heading on one line. At font size 24
    // the gaps add 24 in total.
    return 2 * fm.horizontalAdvance(kOrnament) + 2 * 0.5 * m_fontSize
           + tm.horizontalAdvance(m_text->text());
}

double HeadingBannerLayout::layout(double width)
{
    if (!m_text)
        return 0;
    m_width = width;
    const QFontMetricsF fm(m_ornamentFont);
    const double ornamentWidth = fm.horizontalAdvance(kOrnament);
    const double gap = 0.5 * m_fontSize;
    // Kept at 1 or more so that a banner narrower than its ornaments and gaps still gives the
    // lines a positive width.
    const double available = qMax(1.0, width - 2 * ornamentWidth - 2 * gap);

    double textHeight = 0;
    double textWidth = 0;
    m_text->beginLayout();
    // Each line needs its width before the next is created, because the width decides where the
    // following line starts in the text. An invalid line means all the text is placed.
    for (QTextLine line = m_text->createLine(); line.isValid(); line = m_text->createLine()) {
        line.setLineWidth(available);
        line.setPosition(QPointF(0, textHeight));
        textHeight += line.height();
        textWidth = qMax(textWidth, line.naturalTextWidth());
    }
    m_text->endLayout();
    // The widest line rather than the available width, so that paint() can set the ornaments close
    // to a short heading.
    m_textWidth = qMin(available, textWidth);

    m_rowHeight = qMax(textHeight, fm.height());
    m_boxHeight = 2 * 0.18 * m_fontSize + m_rowHeight;
    // Adds the space above and below the box. At font size 24 with a row 40 high, the box is 8.64
    // + 40 = 48.64 and the whole is 12 + 48.64 + 6 = 66.64.
    m_height = 0.5 * m_fontSize + m_boxHeight + 0.25 * m_fontSize;
    return m_height;
}

void HeadingBannerLayout::paint(QPainter *painter, QPointF topLeft) const
{
    if (!m_text || m_width <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const QRectF box(topLeft.x(), topLeft.y() + 0.5 * m_fontSize, m_width, m_boxHeight);
    // A pen stroke is centred on its path, so the rectangle shrinks by half the border on each
    // side to keep the whole stroke inside the box.
    const QRectF inner = box.adjusted(kBorderWidth / 2, kBorderWidth / 2, -kBorderWidth / 2, -kBorderWidth / 2);
    const double radius = qMin(m_fontSize, qMin(box.width(), box.height()) / 2);
    QLinearGradient tint(box.topLeft(), box.topRight());
    tint.setColorAt(0, withAlpha(m_ornament, 0.04));
    tint.setColorAt(0.5, withAlpha(m_ornament, 0.14));
    tint.setColorAt(1, withAlpha(m_ornament, 0.04));
    painter->setPen(QPen(withAlpha(m_ornament, 0.7), kBorderWidth));
    painter->setBrush(tint);
    painter->drawRoundedRect(inner, radius, radius);

    const QFontMetricsF fm(m_ornamentFont);
    const double ornamentWidth = fm.horizontalAdvance(kOrnament);
    const double gap = 0.5 * m_fontSize;
    const double rowWidth = 2 * ornamentWidth + 2 * gap + m_textWidth;
    const double rowLeft = box.left() + (box.width() - rowWidth) / 2;
    const double rowTop = box.top() + 0.18 * m_fontSize;
    const double ornamentTop = rowTop + (m_rowHeight - fm.height()) / 2;

    painter->setFont(m_ornamentFont);
    painter->setPen(m_ornament);
    painter->drawText(QPointF(rowLeft, ornamentTop + fm.ascent()), kOrnament);
    painter->drawText(QPointF(rowLeft + rowWidth - ornamentWidth, ornamentTop + fm.ascent()), kOrnament);

    // Must equal the line width used in layout(), since the lines were centred within that width.
    const double textAreaWidth = qMax(1.0, m_width - 2 * ornamentWidth - 2 * gap);
    double textHeight = 0;
    for (int i = 0; i < m_text->lineCount(); ++i)
        textHeight += m_text->lineAt(i).height();
    // Lines are centred within the whole text area; shift so that area sits centred too.
    const QPointF textOrigin(box.left() + (box.width() - textAreaWidth) / 2,
                             rowTop + (m_rowHeight - textHeight) / 2);
    painter->setPen(m_ink);
    m_text->draw(painter, textOrigin);
    painter->restore();
}

HeadingBanner::HeadingBanner(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void HeadingBanner::classBegin()
{
    PaintedImageItem::classBegin();
    // Until componentComplete() the setters only store their values, so the initial QML bindings
    // end in a single rebuild. An item made in C++ without these calls starts out as completed and
    // rebuilds at once.
    m_completed = false;
}

void HeadingBanner::componentComplete()
{
    PaintedImageItem::componentComplete();
    m_completed = true;
    rebuild();
}

void HeadingBanner::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    rebuild();
    emit textChanged();
}

void HeadingBanner::setFontSize(qreal size)
{
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    rebuild();
    emit fontSizeChanged();
}

void HeadingBanner::setPalette(ThemePalette *palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    if (m_completed) {
        // A theme change recolours the banner; the heading keeps its shaping and lines.
        ShapedTextStyle style;
        style.takeColours(m_palette);
        m_layout.setColours(style);
        update();
    }
    emit paletteChanged();
}

void HeadingBanner::setFonts(Fonts *fonts)
{
    if (fonts == m_fonts)
        return;
    m_fonts = fonts;
    rebuild();
    emit fontsChanged();
}

void HeadingBanner::rebuild()
{
    if (!m_completed)
        return;
    ShapedTextStyle style;
    style.families = m_fonts ? m_fonts->families() : installedFontFamilies();
    style.fontSize = m_fontSize;
    style.takeColours(m_palette);
    m_layout.setContent(m_text, style);
    // Set before relayout(), which falls back on it while the item's width is 0.
    setImplicitWidth(m_layout.naturalWidth());
    relayout();
}

void HeadingBanner::relayout()
{
    const double w = width() > 0 ? width() : implicitWidth();
    setImplicitHeight(m_layout.layout(w));
    update();
}

void HeadingBanner::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PaintedImageItem::geometryChange(newGeometry, oldGeometry);
    // Wrapping depends on the width alone. A height change is ignored, as relayout() itself sets
    // the implicit height and can cause one.
    if (m_completed && !qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

void HeadingBanner::paint(QPainter *painter)
{
    m_layout.paint(painter, QPointF(0, 0));
}
