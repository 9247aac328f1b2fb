#pragma once

#include <QColor>
#include <QFont>
#include "core/paintedimageitem.h"
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextLayout;

// A short wrapped text with a soft glow behind it (tile titles over painted scenes).
// The glow needs room beyond the letters, so the item is larger than its text by
// `extent` on every side: the text is laid out in width − 2 × extent and is
// `contentHeight` high. Lines advance by pixel size × lineHeight; lines beyond
// maximumLineCount are left out.
class GlowText : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor NOTIFY glowColorChanged)
    Q_PROPERTY(qreal glowBlur READ glowBlur WRITE setGlowBlur NOTIFY glowBlurChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY fontChanged)
    Q_PROPERTY(int maximumLineCount READ maximumLineCount WRITE setMaximumLineCount NOTIFY fontChanged)
    // Lines start at the right edge (right-to-left layouts).
    Q_PROPERTY(bool rightAligned READ rightAligned WRITE setRightAligned NOTIFY rightAlignedChanged)
    Q_PROPERTY(int extent READ extent NOTIFY glowBlurChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY contentHeightChanged)

public:
    explicit GlowText(QQuickItem *parent = nullptr);
    ~GlowText() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor glowColor() const { return m_glowColor; }
    void setGlowColor(const QColor &color);
    qreal glowBlur() const { return m_glowBlur; }
    void setGlowBlur(qreal blur);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal factor);
    int maximumLineCount() const { return m_maxLines; }
    void setMaximumLineCount(int count);
    bool rightAligned() const { return m_rightAligned; }
    void setRightAligned(bool right);
    int extent() const;
    qreal contentHeight() const { return m_contentHeight; }
    int lineCount() const { return m_lineCount; }

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void glowColorChanged();
    void glowBlurChanged();
    void rightAlignedChanged();
    void contentHeightChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();
    void drawLines(QPainter *painter, const QPointF &origin) const;

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_glowColor = Qt::transparent;
    qreal m_glowBlur = 0;
    qreal m_lineHeight = 1.0;
    int m_maxLines = 2;
    bool m_rightAligned = false;
    qreal m_contentHeight = 0;
    int m_lineCount = 0;
    QTextLayout *m_layout;
};
