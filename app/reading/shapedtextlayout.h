#pragma once

#include "reading/headingbanner.h"
#include "reading/shapedtextstyle.h"
#include "reading/shaping.h"

#include <QGlyphRun>
#include <QList>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// Shaped paragraphs laid out as a vertical block for a given width: runs as right-to-left
// paragraphs with per-run fonts, colours and line heights, headings as banners.
// Painting depends only on the content, the style and the width.
class ShapedTextLayout
{
public:
    ShapedTextLayout();
    ~ShapedTextLayout();
    ShapedTextLayout(const ShapedTextLayout &) = delete;
    ShapedTextLayout &operator=(const ShapedTextLayout &) = delete;

    void setContent(const QList<ShapedParagraph> &paragraphs, const ShapedTextStyle &style);
    // Takes the style's colours without shaping or breaking lines again: a theme fade
    // recolours the text on every step, and shaping a chapter's worth of Arabic each
    // time would cost far more than the fade itself.
    void setColours(const ShapedTextStyle &style);
    // Breaks lines for `width` and returns the height of the whole block, with room
    // for glyphs that reach above its first line or below its last.
    double layout(double width);
    double height() const { return m_height; }
    // The width of the widest paragraph laid out on one line.
    double naturalWidth();
    void paint(QPainter *painter, QPointF topLeft = {}) const;
    // The shown text, one paragraph per line (headings as they are read aloud).
    QString plainText() const;
    // How many times lines were broken since the content was set (for tests).
    int layoutPasses() const { return m_layoutPasses; }

private:
    struct RunMetrics
    {
        qsizetype start = 0; // in the paragraph's layout text
        qsizetype end = 0;
        double ascent = 0;   // after the run's line height is applied
        double descent = 0;
        InkRole ink = InkRole::Ink;
    };
    // Laid-out glyphs of one run, painted in its role's colour.
    struct InkedGlyphs
    {
        QGlyphRun glyphs;
        InkRole ink = InkRole::Ink;
    };
    struct Block
    {
        std::unique_ptr<QTextLayout> text; // a paragraph of runs
        std::vector<RunMetrics> runs;
        std::vector<InkedGlyphs> glyphs; // of the last line breaking
        std::unique_ptr<HeadingBannerLayout> banner; // or a heading
        QString heading;
        double top = 0;
        double spaceBelow = 0;
    };

    double layoutParagraph(Block &block, double width, double top) const;
    static void collectGlyphs(Block &block);
    void paintGlyphs(QPainter *painter, const Block &block, QPointF origin) const;

    std::vector<Block> m_blocks;
    double m_width = 0; // of the last layout(), 0 before any
    double m_height = 0;
    double m_inkInset = 0; // room added above the first line
    double m_naturalWidth = -1;
    int m_layoutPasses = 0;
    ShapedTextStyle m_colours; // only its colours are used
};
