#pragma once

#include "reading/shapedtextstyle.h"

#include "core/fonts.h"
#include "core/themepalette.h"

#include <QPointer>
#include "core/paintedimageitem.h"
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>

#include <memory>


// Geometry and painting of a heading line: a rounded, softly tinted box with the
// heading between two ornaments. Always in Amiri, whatever the font setting.
class HeadingBannerLayout
{
public:
    void setContent(const QString &heading, const ShapedTextStyle &style);
    // New colours only: the laid-out heading stays as it is.
    void setColours(const ShapedTextStyle &style);
    // Lays the banner out for `width`; returns its height with the space above and below.
    double layout(double width);
    double height() const { return m_height; }
    // The width the banner needs without wrapping the heading.
    double naturalWidth() const;
    void paint(QPainter *painter, QPointF topLeft) const;

private:
    double m_fontSize = 24;
    double m_width = 0;
    double m_height = 0;
    double m_boxHeight = 0;
    double m_rowHeight = 0;
    double m_textWidth = 0;
    QColor m_ink;
    QColor m_ornament;
    QFont m_ornamentFont;
    std::unique_ptr<QTextLayout> m_text;
};

class HeadingBanner : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(ThemePalette *palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(Fonts *fonts READ fonts WRITE setFonts NOTIFY fontsChanged)

public:
    explicit HeadingBanner(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    ThemePalette *palette() const { return m_palette; }
    void setPalette(ThemePalette *palette);
    Fonts *fonts() const { return m_fonts; }
    void setFonts(Fonts *fonts);

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void fontSizeChanged();
    void paletteChanged();
    void fontsChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void classBegin() override;
    void componentComplete() override;

private:
    void rebuild();
    void relayout();

    QString m_text;
    qreal m_fontSize = 24;
    QPointer<ThemePalette> m_palette;
    QPointer<Fonts> m_fonts;
    HeadingBannerLayout m_layout;
    bool m_completed = true;
};
