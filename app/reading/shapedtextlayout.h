#pragma once

#include "reading/headingbanner.h"
#include "reading/shapedtextstyle.h"
#include "reading/shaping.h"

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
    // Breaks lines for `width` and returns the height of the whole block, with room
    // for glyphs that reach above its first line or below its last.
    double layout(double width);
    double height() const { return m_height; }
    // The width of the widest paragraph laid out on one line.
    double naturalWidth();
    void paint(QPainter *painter, QPointF topLeft = {}) const;
    // The shown text, one paragraph per line (headings as they are read aloud).
    QString plainText() const;

private:
    struct RunMetrics
    {
        qsizetype start = 0; // in the paragraph's layout text
        qsizetype end = 0;
        double ascent = 0;   // after the run's line height is applied
        double descent = 0;
    };
    struct Block
    {
        std::unique_ptr<QTextLayout> text; // a paragraph of runs
        std::vector<RunMetrics> runs;
        std::unique_ptr<HeadingBannerLayout> banner; // or a heading
        QString heading;
        double top = 0;
        double spaceBelow = 0;
    };

    double layoutParagraph(Block &block, double width, double top) const;

    std::vector<Block> m_blocks;
    double m_width = 0; // of the last layout(), 0 before any
    double m_height = 0;
    double m_inkInset = 0; // room added above the first line
    double m_naturalWidth = -1;
};
