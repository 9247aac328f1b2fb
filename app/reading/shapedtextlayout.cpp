/*
 * Turns shaped paragraphs into placed glyphs and paints them. setContent builds one block per
 * paragraph, either a QTextLayout with a font for each run or a heading banner; layout then breaks
 * lines, stacks the blocks and stores the glyphs, and paint draws paragraphs from that store. The
 * calls have to come in this order, and new content needs another layout before it can be painted.
 * Glyphs carry an ink role instead of a colour, so setColours takes effect at the next paint.
 * naturalWidth measures with the same QTextLayouts and then repeats the last layout.
 */
#include "reading/shapedtextlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <QTextCharFormat>

#include <cmath>
#include <limits>

namespace {

// A line of a run is as tall as its size times its line-height factor; the font's own
// ascent and descent are scaled to fill that height, so the baseline keeps its place
// within the line box.
void runMetrics(const QFont &font, double pixelSize, double lineHeight, double &ascent, double &descent)
{
    const QFontMetricsF fm(font);
    ascent = fm.ascent();
    descent = fm.descent();
    // A factor of zero, as brackets and footnote markers have, keeps the font's own height, with
    // its leading split evenly above and below.
    if (lineHeight <= 0) {
        ascent += fm.leading() / 2;
        descent += fm.leading() / 2;
        return;
    }
    const double natural = ascent + descent;
    if (natural <= 0)
        return;
    // An ascent of 18 and a descent of 6 at size 20 and line height 1.8 have to fill 36, so both
    // grow by 1.5, to 27 and 9.
    const double scale = pixelSize * lineHeight / natural;
    ascent *= scale;
    descent *= scale;
}

// Where the glyphs of a laid-out line really reach (stacked marks can rise above the
// line box), in layout coordinates.
QRectF inkBounds(const QTextLine &line)
{
    QRectF bounds;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs.at(i)).translated(positions.at(i));
            // A blank has an empty box, which must not stretch the bounds. A line of blanks alone
            // gives a null rectangle, which layout() tests with isValid().
            if (!glyph.isEmpty())
                bounds |= glyph;
        }
    }
    return bounds;
}

} // namespace

ShapedTextLayout::ShapedTextLayout() = default;
ShapedTextLayout::~ShapedTextLayout() = default;

void ShapedTextLayout::setContent(const QList<ShapedParagraph> &paragraphs, const ShapedTextStyle &style)
{
    m_blocks.clear();
    m_blocks.reserve(size_t(paragraphs.size()));
    m_width = 0;
    m_height = 0;
    // -1 marks the width as not measured yet, since 0 is a real result for empty content.
    m_naturalWidth = -1;
    m_layoutPasses = 0;
    m_colours = style;
    for (const ShapedParagraph &p : paragraphs) {
        Block block;
        block.spaceBelow = p.spaceBelow;
        if (p.kind == ShapedParagraph::Kind::Heading) {
            block.banner = std::make_unique<HeadingBannerLayout>();
            block.banner->setContent(p.heading, style);
            block.heading = p.heading;
            m_blocks.push_back(std::move(block));
            continue;
        }
        QString text;
        QList<QTextLayout::FormatRange> formats;
        for (const ShapedRun &run : p.runs) {
            const SpanStyle span = spanStyle(run.role, style.fontSetting);
            const double size = span.sizeFactor * style.fontSize;
            QTextCharFormat format;
            const QFont font = style.font(span.family, size, span.weight);
            format.setFont(font, QTextCharFormat::FontPropertiesAll);
            RunMetrics m;
            m.ink = span.ink;
            // Start and end are positions in the joined text, the way QTextLayout addresses
            // formats and glyph runs.
            m.start = text.size();
            text += run.text;
            m.end = text.size();
            // The exact size goes in here although the font rounds its own to whole pixels, so
            // line boxes follow the requested size.
            runMetrics(font, size, span.lineHeightFactor * style.lineHeight, m.ascent, m.descent);
            formats.append({int(m.start), int(m.end - m.start), format});
            block.runs.push_back(m);
        }
        block.text = std::make_unique<QTextLayout>(text, style.font(bodyFamily(style.fontSetting), style.fontSize));
        QTextOption option(p.alignment);
        // Fixed for the paragraph, so a line that begins with a digit or a Latin letter still runs
        // right to left.
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        block.text->setTextOption(option);
        block.text->setFormats(formats);
        // Keeps the layout data after endLayout(), when collectGlyphs and inkBounds still read it.
        block.text->setCacheEnabled(true);
        m_blocks.push_back(std::move(block));
    }
}

double ShapedTextLayout::layoutParagraph(Block &block, double width, double top) const
{
    QTextLayout &layout = *block.text;
    double y = top;
    if (layout.text().isEmpty())
        return y;
    size_t first = 0; // first run that may still reach the current line
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype from = line.textStart();
        // Counts at least one character, so a line of zero length can still meet a run.
        const qsizetype to = from + qMax(1, line.textLength());
        double ascent = 0;
        double descent = 0;
        // Lines come in text order, so a run that ended before this one is not needed again. A run
        // broken across lines stays, because its end lies beyond `from`.
        while (first < block.runs.size() && block.runs[first].end <= from)
            ++first;
        for (size_t k = first; k < block.runs.size() && block.runs[k].start < to; ++k) {
            ascent = qMax(ascent, block.runs[k].ascent);
            descent = qMax(descent, block.runs[k].descent);
        }
        // No run gave this line a height, so Qt's own metrics stand in and the next line does not
        // land on top of it.
        if (ascent + descent <= 0) {
            ascent = line.ascent();
            descent = line.descent();
        }
        // Qt places a line by its top, so the difference of the ascents is added to put the
        // baseline at y + ascent. With y 100, ascent 27 and a line ascent of 20, the top goes to
        // 107 and the baseline to 127.
        line.setPosition(QPointF(0, y + ascent - line.ascent()));
        y += ascent + descent;
    }
    layout.endLayout();
    collectGlyphs(block);
    return y;
}

void ShapedTextLayout::collectGlyphs(Block &block)
{
    block.glyphs.clear();
    for (const RunMetrics &run : block.runs) {
        // Fetched run by run, because a QGlyphRun does not tell which ink role its text had.
        const QList<QGlyphRun> runs = block.text->glyphRuns(int(run.start), int(run.end - run.start));
        for (const QGlyphRun &glyphs : runs)
            block.glyphs.push_back({glyphs, run.ink});
    }
}

void ShapedTextLayout::setColours(const ShapedTextStyle &style)
{
    m_colours.ink = style.ink;
    m_colours.muted = style.muted;
    m_colours.verse = style.verse;
    m_colours.ornament = style.ornament;
    for (Block &block : m_blocks) {
        if (block.banner)
            block.banner->setColours(style);
    }
}

double ShapedTextLayout::layout(double width)
{
    // Also keeps m_width above zero once a layout has run, which is how naturalWidth knows that
    // there are line breaks to restore.
    width = qMax(1.0, width);
    m_width = width;
    ++m_layoutPasses;
    double y = 0;
    for (Block &block : m_blocks) {
        block.top = y;
        // A banner returns its height, a paragraph its new bottom edge, because the lines of a
        // paragraph are placed in the coordinates of the whole block.
        if (block.banner)
            y += block.banner->layout(width);
        else
            y = layoutParagraph(block, width, y);
        y += block.spaceBelow;
    }
    // The item clips to its own rectangle, so make room where ink would cross its edges;
    // between lines it may overlap, as glyphs do in any text.
    double above = 0;
    double below = 0;
    if (!m_blocks.empty() && m_blocks.front().text && m_blocks.front().text->lineCount() > 0) {
        const QRectF ink = inkBounds(m_blocks.front().text->lineAt(0));
        if (ink.isValid())
            above = qMax(0.0, -ink.top());
    }
    if (!m_blocks.empty() && m_blocks.back().text && m_blocks.back().text->lineCount() > 0) {
        const QTextLayout &last = *m_blocks.back().text;
        const QRectF ink = inkBounds(last.lineAt(last.lineCount() - 1));
        if (ink.isValid())
            below = qMax(0.0, ink.bottom() - y);
    }
    // Rounded up to whole pixels: ink reaching 2.3 above the first line and 1.2 below the last
    // adds 3 and 2 to the height.
    m_inkInset = std::ceil(above);
    m_height = y + m_inkInset + std::ceil(below);
    return m_height;
}

double ShapedTextLayout::naturalWidth()
{
    if (m_naturalWidth >= 0)
        return m_naturalWidth;
    double widest = 0;
    for (Block &block : m_blocks) {
        if (block.banner) {
            widest = qMax(widest, block.banner->naturalWidth());
            continue;
        }
        QTextLayout &layout = *block.text;
        if (layout.text().isEmpty())
            continue;
        QTextOption option = layout.textOption();
        const QTextOption wrapping = option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::numeric_limits<float>::max() / 4);
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        // Without this the next layout would leave the paragraph unwrapped.
        layout.setTextOption(wrapping);
    }
    m_naturalWidth = std::ceil(widest);
    // Measuring replaced the line breaks of the last layout.
    if (m_width > 0)
        layout(m_width);
    return m_naturalWidth;
}

void ShapedTextLayout::paintGlyphs(QPainter *painter, const Block &block, QPointF origin) const
{
    // The glyphs were placed when the lines were broken; painting only picks colours.
    for (const InkedGlyphs &run : block.glyphs) {
        painter->setPen(m_colours.colour(run.ink));
        painter->drawGlyphRun(origin, run.glyphs);
    }
}

void ShapedTextLayout::paint(QPainter *painter, QPointF topLeft) const
{
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Lines already carry their y within the whole block, so a paragraph needs only the inset; a
    // banner was laid out without its position and gets block.top as well.
    for (const Block &block : m_blocks) {
        if (block.banner)
            block.banner->paint(painter, topLeft + QPointF(0, m_inkInset + block.top));
        else
            paintGlyphs(painter, block, topLeft + QPointF(0, m_inkInset));
    }
    painter->restore();
}

QString ShapedTextLayout::plainText() const
{
    QStringList lines;
    for (const Block &block : m_blocks) {
        lines.append(block.banner ? block.heading : block.text->text());
    }
    return lines.join(u'\n');
}
