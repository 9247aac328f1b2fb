/*
 * Shows a start failure as a small fixed-size window drawn by hand. The constructor stores the
 * message and look, and layOut then measures the texts once and sets the block rectangles, the
 * button and the window size. paintEvent draws into those rectangles without measuring again, so
 * fonts and wrap flags must be the same in both. The mouse handler tests against the same button
 * rectangle. A QGuiApplication must exist first, because the fonts come from it.
 */
#include "failurewindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int windowWidth = 560;
constexpr int margin = 24;
constexpr int gap = 10;

struct Colours
{
    QColor background, text, muted, accent, onAccent;
};

// The values are matched by position to background, text, muted, accent and onAccent, so their
// order must follow the struct.
Colours coloursFor(bool dark)
{
    if (dark)
        return {QColor(0x0F, 0x1A, 0x17), QColor(0xEC, 0xE8, 0xDD), QColor(0xA7, 0xB0, 0xAB),
                QColor(0xD4, 0xA8, 0x4A), QColor(0x0F, 0x1A, 0x17)};
    return {QColor(0xFB, 0xF8, 0xF1), QColor(0x1F, 0x2A, 0x27), QColor(0x5B, 0x66, 0x62),
            QColor(0x0E, 0x5C, 0x4A), QColor(0xFF, 0xFF, 0xFF)};
}

// Keeps the family of the application font. The size is in pixels, the unit of the margins and
// widths around it.
QFont sized(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

FailureWindow::FailureWindow(StartFailure::Message message, StartFailure::Look look)
    : m_message(std::move(message))
    , m_look(look)
{
    setTitle(m_message.title);
    setFlag(Qt::Dialog);
    // Comes last, since it reads m_message and m_look.
    layOut();
}

bool FailureWindow::canShow()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void FailureWindow::layOut()
{
    const Colours c = coloursFor(m_look.dark);
    // 560 less a margin of 24 on both sides leaves 512 for the text.
    const int width = windowWidth - 2 * margin;
    m_blocks = {
        {m_message.title, sized(20, QFont::Bold), c.text, false, {}},
        {m_message.reason, sized(15), c.text, false, {}},
        {m_message.place, sized(13), c.muted, true, {}},
        {m_message.detail, sized(12), c.muted, true, {}},
        {m_message.advice, sized(13), c.text, false, {}},
    };
    int y = margin;
    for (Block &block : m_blocks) {
        // An empty text takes no height and no gap; paintEvent skips the same blocks, whose
        // rectangles were never set.
        if (block.text.isEmpty())
            continue;
        const int flags = block.anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
        // The height of 10000 is only room to wrap in; the bounds that come back give the height
        // used.
        const QRect bounds = QFontMetrics(block.font).boundingRect(QRect(0, 0, width, 10000), flags, block.text);
        block.rect = QRect(margin, y, width, bounds.height());
        y += bounds.height() + gap;
    }
    const QFontMetrics button(sized(14, QFont::DemiBold));
    // Leaves 16 pixels on each side of the label but never goes below 96: a label of 50 gives 96,
    // one of 80 gives 112.
    const int buttonWidth = std::max(96, button.horizontalAdvance(m_message.close) + 32);
    const int buttonHeight = button.height() + 16;
    y += gap;
    // The button sits at the end of the reading direction, as dialogs place it.
    const int x = m_look.language == UiLanguage::Ar ? margin : windowWidth - margin - buttonWidth;
    m_button = QRect(x, y, buttonWidth, buttonHeight);
    resize(windowWidth, y + buttonHeight + margin);
    // Equal minimum and maximum sizes keep the user from resizing, so the layout never has to be
    // redone.
    setMinimumSize(size());
    setMaximumSize(size());
}

void FailureWindow::paintEvent(QPaintEvent *)
{
    const Colours c = coloursFor(m_look.dark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Covers the whole window, since a raster window's old content is not guaranteed to be there
    // when painting starts.
    painter.fillRect(QRect(QPoint(0, 0), size()), c.background);
    const bool rtl = m_look.language == UiLanguage::Ar;
    painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // Left is the start edge: the painter's direction turns it round in right to left.
    const int align = Qt::AlignLeft | Qt::AlignTop;
    for (const Block &block : std::as_const(m_blocks)) {
        if (block.text.isEmpty())
            continue;
        painter.setFont(block.font);
        painter.setPen(block.colour);
        painter.drawText(block.rect, align | (block.anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap), block.text);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.accent);
    // A radius of half the height makes the ends full half circles.
    painter.drawRoundedRect(m_button, m_button.height() / 2.0, m_button.height() / 2.0);
    painter.setFont(sized(14, QFont::DemiBold));
    // Sets a pen again after NoPen, without which the label would not be drawn.
    painter.setPen(c.onAccent);
    painter.drawText(m_button, Qt::AlignCenter, m_message.close);
}

// Other keys go on to the base class.
void FailureWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        return;
    default:
        QRasterWindow::keyPressEvent(event);
    }
}

// Acts on release of the left button; event->position() is relative to the window, as m_button is.
void FailureWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_button.contains(event->position().toPoint()))
        close();
}
