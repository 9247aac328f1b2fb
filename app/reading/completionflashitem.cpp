/*
 * Paints a page-wide tint and a centred pill with a message, both faded by one opacity derived
 * from the animation value. Each setter schedules a repaint, and paint() then works out the
 * opacity, the layout and the shadow in turn. The blurred shadow is the costly part, so it is kept
 * as an image and rebuilt only when the pill's size changes.
 */
#include "reading/completionflashitem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

constexpr qreal kTintStrength = 0.42;
constexpr qreal kPillRadius = 30;
constexpr qreal kPadX = 22;
constexpr qreal kPadY = 10;
constexpr int kFontPixels = 19;
constexpr int kShadowBlur = 16;             // blur radius
constexpr qreal kShadowAlpha = 0x42 / 255.0;
constexpr qreal kCheckGap = 6;
constexpr char16_t kCheckMark = u'\u2713';
constexpr char16_t kCheckGlyph = u'\uE5CA'; // "check" in the Material Icons fonts

// Three box blurs approximate the Gaussian of the given blur radius.
void blurAlpha(std::vector<float> &a, int w, int h, int boxRadius)
{
    std::vector<float> tmp(a.size());
    // One pass averages along rows or columns, reading a and writing tmp. Writing in place would
    // feed averaged values back into the running sum.
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int len = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> float & { return horizontal ? a[size_t(l * w + i)] : a[size_t(i * w + l)]; };
            auto out = [&](int i) -> float & { return horizontal ? tmp[size_t(l * w + i)] : tmp[size_t(i * w + l)]; };
            // The sum starts as the window centred on pixel 0; positions outside the image count
            // as 0.
            float sum = 0;
            for (int i = -boxRadius; i <= boxRadius; ++i)
                sum += (i >= 0 && i < len) ? at(i) : 0.f;
            for (int i = 0; i < len; ++i) {
                out(i) = sum / float(2 * boxRadius + 1);
                // The window slides by adding one pixel and dropping one, so the cost does not
                // grow with the radius. With radius 5 and i = 7 the output covers pixels 2 to 12,
                // then 13 enters and 2 leaves.
                const int add = i + boxRadius + 1;
                const int drop = i - boxRadius;
                sum += (add < len ? at(add) : 0.f) - (drop >= 0 ? at(drop) : 0.f);
            }
        }
        // Hands the result back in a, where the next pass and finally the caller read it.
        a.swap(tmp);
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

} // namespace

CompletionFlashItem::CompletionFlashItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

qreal CompletionFlashItem::opacityAt(qreal value, bool reduced)
{
    if (value <= 0)
        return 0;
    // In the full form 0.1 gives 0.5, 0.2 gives 1 and 0.6 gives 0.5 again. The clamp catches
    // values above 1, which would turn negative here or exceed 1 in the reduced form.
    qreal o = reduced ? value : (value < 0.2 ? value / 0.2 : (1 - value) / 0.8);
    return std::clamp(o, 0.0, 1.0);
}

CompletionFlashItem::Layout CompletionFlashItem::layoutFor(const QString &message, const QFont &font,
                                                          const QFont &iconFont, const QSizeF &area)
{
    Layout layout;
    layout.text = message;
    const bool check = message.endsWith(QChar(kCheckMark));
    if (check) {
        // The check mark is a single UTF-16 unit, so one is chopped; trimming then removes the
        // space before it, and "Done ✓" leaves "Done".
        layout.text.chop(1);
        layout.text = layout.text.trimmed();
    }
    const QFontMetricsF metrics(font);
    const QFontMetricsF iconMetrics(iconFont);
    const qreal textWidth = metrics.horizontalAdvance(layout.text);
    const qreal checkWidth = check ? iconMetrics.horizontalAdvance(QChar(kCheckGlyph)) : 0;
    // A message that is only the check mark gets no gap, which keeps the glyph centred in the
    // pill.
    const qreal gap = check && !layout.text.isEmpty() ? kCheckGap : 0;
    const qreal lineHeight = std::max(metrics.height(), check ? iconMetrics.height() : 0.0);
    // Rounded up to whole pixels, so the integer size used for the shadow matches the pill. A text
    // 100 wide without a check gives 100 + 2 * 22 = 144.
    const QSizeF pillSize(std::ceil(textWidth + gap + checkWidth + 2 * kPadX), std::ceil(lineHeight + 2 * kPadY));
    layout.pill = QRectF(QPointF((area.width() - pillSize.width()) / 2, (area.height() - pillSize.height()) / 2),
                         pillSize);
    const qreal top = layout.pill.top() + kPadY;
    const qreal left = layout.pill.left() + kPadX;
    // checkBox stays empty here, and paint() relies on that to skip the glyph.
    if (!check) {
        layout.textBox = QRectF(left, top, textWidth, lineHeight);
        return layout;
    }
    // The check closes the sentence: on the right of left-to-right text, on the left
    // of right-to-left text.
    if (layout.text.isRightToLeft()) {
        layout.checkBox = QRectF(left, top, checkWidth, lineHeight);
        layout.textBox = QRectF(left + checkWidth + gap, top, textWidth, lineHeight);
    } else {
        layout.textBox = QRectF(left, top, textWidth, lineHeight);
        layout.checkBox = QRectF(left + textWidth + gap, top, checkWidth, lineHeight);
    }
    return layout;
}

// Generates the property setters. An equal value returns early, so it causes neither a repaint nor
// a signal.
#define FLASH_SETTER(Type, setter, member, signal) \
    void CompletionFlashItem::setter(Type v)       \
    {                                              \
        if (member == v)                           \
            return;                                \
        member = v;                                \
        update();                                  \
        emit signal();                             \
    }

FLASH_SETTER(qreal, setValue, m_value, valueChanged)
FLASH_SETTER(bool, setReduced, m_reduced, reducedChanged)
FLASH_SETTER(const QString &, setMessage, m_message, messageChanged)
FLASH_SETTER(const QColor &, setTintColour, m_tint, tintColourChanged)
FLASH_SETTER(const QColor &, setPillColour, m_pill, pillColourChanged)
FLASH_SETTER(const QString &, setFontFamily, m_fontFamily, fontFamilyChanged)
FLASH_SETTER(const QColor &, setTextColour, m_text, textColourChanged)
FLASH_SETTER(const QString &, setIconFamily, m_iconFamily, iconFamilyChanged)

#undef FLASH_SETTER

const QImage &CompletionFlashItem::shadowFor(const QSize &pill)
{
    // The size is a sufficient key because the corner radius, blur and strength are constants and
    // the shadow is always black.
    if (pill == m_shadowPill && !m_shadow.isNull())
        return m_shadow;
    // Leaves 32 pixels on each side, so a 144 by 46 pill gets a 208 by 110 image. Three boxes of
    // radius 5 spread at most 15 pixels and are not cut off.
    const int margin = kShadowBlur * 2;
    const int w = pill.width() + 2 * margin;
    const int h = pill.height() + 2 * margin;
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The enclosing block ends this painter before the mask's pixels are read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(margin, margin, pill.width(), pill.height()), kPillRadius, kPillRadius);
    }
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Read line by line because QImage may pad its rows, whereas the float buffer is packed.
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            alpha[size_t(y * w + x)] = line[x] / 255.f;
    }
    // A blur radius r spreads like a Gaussian of sigma ≈ r / 2; three boxes of that
    // width come close to it.
    blurAlpha(alpha, w, h, std::max(1, kShadowBlur / 3));
    m_shadow = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The added 0.5 rounds to the nearest integer; a fully covered pixel ends at 66, which
            // is 0x42.
            const int a = std::clamp(int(alpha[size_t(y * w + x)] * kShadowAlpha * 255.f + 0.5f), 0, 255);
            // Black has the same value premultiplied or not, so the plain colour suits this image
            // format.
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    m_shadowPill = pill;
    return m_shadow;
}

void CompletionFlashItem::paint(QPainter *painter)
{
    const qreal o = opacityAt(m_value, m_reduced);
    if (o <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    QColor tint = m_tint;
    // The fade is folded into the tint's alpha because the painter's opacity is set only later,
    // for the pill. An opaque tint at half strength gets 0.42 * 0.5 = 0.21.
    tint.setAlphaF(tint.alphaF() * kTintStrength * o);
    painter->fillRect(QRectF(0, 0, width(), height()), tint);

    QFont font(m_fontFamily);
    font.setPixelSize(kFontPixels);
    font.setBold(true);
    QFont iconFont(m_iconFamily);
    iconFont.setPixelSize(kFontPixels + 3);
    const Layout layout = layoutFor(m_message, font, iconFont, size());
    const QRectF &pill = layout.pill;
    const QSizeF pillSize = pill.size();

    painter->save();
    painter->setOpacity(o);
    // The reference points at the cached image and holds until the next call of shadowFor.
    const QImage &shadow = shadowFor(pillSize.toSize());
    const qreal margin = kShadowBlur * 2;
    // Shifted by the margin so that the shape inside the image falls exactly under the pill.
    painter->drawImage(pill.topLeft() - QPointF(margin, margin), shadow);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_pill);
    painter->drawRoundedRect(pill, kPillRadius, kPillRadius);
    painter->setFont(font);
    painter->setPen(m_text);
    painter->drawText(layout.textBox, Qt::AlignCenter, layout.text);
    if (!layout.checkBox.isEmpty()) {
        painter->setFont(iconFont);
        painter->drawText(layout.checkBox, Qt::AlignCenter, QString(QChar(kCheckGlyph)));
    }
    painter->restore();
}
