/*
 * Lays out wrapped text and paints it over a blurred copy of itself. Setters that affect the
 * metrics go through relayout, which stores the line count, the content height and the implicit
 * size; colour setters only ask for a repaint. Painting draws the stored lines shifted by the
 * extent, so the blur has room on every side.
 */
#include "home/glowtext.h"

#include "home/softblur.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>

GlowText::GlowText(QQuickItem *parent)
    : PaintedImageItem(parent)
    , m_layout(new QTextLayout)
{
    setAntialiasing(true);
}

GlowText::~GlowText()
{
    delete m_layout;
}

void GlowText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    relayout();
}

void GlowText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    relayout();
}

void GlowText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void GlowText::setGlowColor(const QColor &color)
{
    if (color == m_glowColor)
        return;
    m_glowColor = color;
    emit glowColorChanged();
    update();
}

void GlowText::setGlowBlur(qreal blur)
{
    if (qFuzzyCompare(blur, m_glowBlur))
        return;
    m_glowBlur = blur;
    emit glowBlurChanged();
    // The extent follows from the blur, so a stronger blur leaves less width for the text and may
    // wrap it differently.
    relayout();
}

void GlowText::setLineHeight(qreal factor)
{
    if (qFuzzyCompare(factor, m_lineHeight))
        return;
    m_lineHeight = factor;
    emit fontChanged();
    relayout();
}

void GlowText::setMaximumLineCount(int count)
{
    if (count == m_maxLines)
        return;
    m_maxLines = count;
    emit fontChanged();
    relayout();
}

void GlowText::setRightAligned(bool right)
{
    if (right == m_rightAligned)
        return;
    m_rightAligned = right;
    emit rightAlignedChanged();
    relayout();
}

int GlowText::extent() const
{
    return blurExtent(blurSigma(m_glowBlur));
}

void GlowText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PaintedImageItem::geometryChange(newGeometry, oldGeometry);
    // Wrapping depends on the width alone; a height change, such as one that follows the implicit
    // height set in relayout, needs no new layout.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void GlowText::relayout()
{
    // A width of 200 with an extent of 12 wraps at 176. An item narrower than its two margins gets
    // 0 rather than a negative width.
    const qreal available = std::max<qreal>(0, width() - 2 * extent());
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() returns
    // -1.
    const qreal advance = QFontInfo(m_font).pixelSize() * m_lineHeight;
    const QFontMetricsF metrics(m_font);
    m_layout->clearLayout();
    m_layout->setText(m_text);
    m_layout->setFont(m_font);
    QTextOption option(m_rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(m_rightAligned ? Qt::RightToLeft : Qt::LeftToRight);
    m_layout->setTextOption(option);
    int lines = 0;
    qreal widest = 0;
    m_layout->beginLayout();
    // An empty layout still yields one blank line; no text means no lines at all.
    while (!m_text.isEmpty() && lines < m_maxLines) {
        QTextLine line = m_layout->createLine();
        // An invalid line means the text ran out before the line limit.
        if (!line.isValid())
            break;
        line.setLineWidth(available);
        // Centre the font's own line box in the advance, as proportional line
        // heights do elsewhere in the interface.
        const qreal top = lines * advance + (advance - (metrics.ascent() + metrics.descent())) / 2;
        // With an advance of 20, an ascent of 15 and a descent of 4, the first line starts at 0.5
        // and the second at 20.5.
        line.setPosition(QPointF(0, top));
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    m_layout->endLayout();
    const qreal height = lines * advance;
    setImplicitWidth(widest + 2 * extent());
    setImplicitHeight(height + 2 * extent());
    // Line count and content height share one signal, which is sent once if either differs.
    if (lines != m_lineCount || !qFuzzyCompare(height, m_contentHeight)) {
        m_lineCount = lines;
        m_contentHeight = height;
        emit contentHeightChanged();
    }
    update();
}

void GlowText::drawLines(QPainter *painter, const QPointF &origin) const
{
    for (int i = 0; i < m_layout->lineCount() && i < m_lineCount; ++i)
        m_layout->lineAt(i).draw(painter, origin);
}

void GlowText::paint(QPainter *painter)
{
    if (m_lineCount == 0)
        return;
    const QPointF origin(extent(), extent());
    if (m_glowColor.alpha() > 0 && m_glowBlur > 0) {
        const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // Allocated in device pixels; the painter below is scaled to match, so the glow lies
        // exactly under the sharp text.
        QImage glow((size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        glow.fill(Qt::transparent);
        {
            // The inner block ends this painter before the blur works on the pixels.
            QPainter p(&glow);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.setPen(m_glowColor);
            drawLines(&p, origin);
        }
        // The sigma is in logical pixels and must grow with the image: 3 becomes 6 at a ratio of
        // 2.
        blurImage(glow, blurSigma(m_glowBlur) * dpr);
        // Set only after painting, because QPainter applies an image's ratio itself and would
        // scale a second time.
        glow.setDevicePixelRatio(dpr);
        painter->drawImage(QPointF(0, 0), glow);
    }
    painter->setPen(m_color);
    drawLines(painter, origin);
}
