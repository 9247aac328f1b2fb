#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The drawing of the completion flash: a tint over the whole page and, in its centre,
// a pill with the message. A pure function of its properties; the QML side animates
// `value`. It never accepts input, so touches reach the page below.
class CompletionFlashItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QColor tintColour READ tintColour WRITE setTintColour NOTIFY tintColourChanged)
    Q_PROPERTY(QColor pillColour READ pillColour WRITE setPillColour NOTIFY pillColourChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    // The message's colour on the pill (the palette's colour on the accent).
    Q_PROPERTY(QColor textColour READ textColour WRITE setTextColour NOTIFY textColourChanged)
    // The icon font whose check glyph stands for a closing "✓": interface fonts draw
    // U+2713 in their own way, and in Arabic it reads as the digit ٧.
    Q_PROPERTY(QString iconFamily READ iconFamily WRITE setIconFamily NOTIFY iconFamilyChanged)

public:
    explicit CompletionFlashItem(QQuickItem *parent = nullptr);

    // Strength of the whole flash for an animation value: the reduced form fades
    // linearly with the value; the full form fades in over the first fifth and out
    // over the rest. Always within 0…1.
    static qreal opacityAt(qreal value, bool reduced);

    // Where the pill, its text and its check mark lie in an item of the given size: a
    // message ending in "✓" is drawn as the rest of the text with the icon font's
    // check at its end in the reading direction (left of right-to-left text).
    struct Layout
    {
        QString text;
        QRectF pill;
        QRectF textBox;
        QRectF checkBox; // empty without a check mark
    };
    static Layout layoutFor(const QString &message, const QFont &font, const QFont &iconFont, const QSizeF &area);

    qreal value() const { return m_value; }
    void setValue(qreal value);
    bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);
    QString message() const { return m_message; }
    void setMessage(const QString &message);
    QColor tintColour() const { return m_tint; }
    void setTintColour(const QColor &colour);
    QColor pillColour() const { return m_pill; }
    void setPillColour(const QColor &colour);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family);
    QColor textColour() const { return m_text; }
    void setTextColour(const QColor &colour);
    QString iconFamily() const { return m_iconFamily; }
    void setIconFamily(const QString &family);

    void paint(QPainter *painter) override;

signals:
    void valueChanged();
    void reducedChanged();
    void messageChanged();
    void tintColourChanged();
    void pillColourChanged();
    void fontFamilyChanged();
    void textColourChanged();
    void iconFamilyChanged();

private:
    const QImage &shadowFor(const QSize &pill);

    qreal m_value = 0;
    bool m_reduced = false;
    QString m_message;
    QColor m_tint;
    QColor m_pill;
    QString m_fontFamily;
    QColor m_text = Qt::white;
    QString m_iconFamily;
    QSize m_shadowPill;
    QImage m_shadow;
};
