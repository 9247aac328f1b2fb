#pragma once

#include "reading/shapedtextlayout.h"

#include "core/fonts.h"
#include "core/themepalette.h"

#include <QPointer>
#include "core/paintedimageitem.h"
#include <QtQml/qqmlregistration.h>

#include <optional>


// Book text with its inline markup, shaped and drawn right to left. Stateless: every
// input change reshapes; the height follows the width (implicitHeight).
//
//   DhikrTextView {
//       Layout.fillWidth: true
//       text: item.text; fontSize: 24 * textScale; lineHeight: settings.lineHeight
//       alignment: Text.AlignJustify; fontSetting: settings.font
//       palette: AppRoot.palette; fonts: Fonts
//   }
class DhikrTextView : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // Qt alignment flags as QML's Text uses them (Text.AlignJustify, Text.AlignHCenter, …).
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool emphasiseQuotes READ emphasiseQuotes WRITE setEmphasiseQuotes NOTIFY emphasiseQuotesChanged)
    // The `font` setting: "amiri" or "sch".
    Q_PROPERTY(QString fontSetting READ fontSetting WRITE setFontSetting NOTIFY fontSettingChanged)
    Q_PROPERTY(ThemePalette *palette READ palette WRITE setPalette NOTIFY paletteChanged)
    // The installed families; without it the view reads the font database itself.
    Q_PROPERTY(Fonts *fonts READ fonts WRITE setFonts NOTIFY fontsChanged)
    // The text as shown, one paragraph per line: for screen readers and tests.
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)

public:
    explicit DhikrTextView(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal lineHeight);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool emphasiseQuotes() const { return m_emphasiseQuotes; }
    void setEmphasiseQuotes(bool on);
    QString fontSetting() const { return m_fontSetting; }
    void setFontSetting(const QString &font);
    ThemePalette *palette() const { return m_palette; }
    void setPalette(ThemePalette *palette);
    Fonts *fonts() const { return m_fonts; }
    void setFonts(Fonts *fonts);
    QString displayText() const { return m_displayText; }
    // How often the text was shaped and how often its lines were broken (tests, benchmarks).
    int shapingPasses() const { return m_shapingPasses; }
    int layoutPasses() const { return m_layout.layoutPasses(); }

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void fontSizeChanged();
    void lineHeightChanged();
    void alignmentChanged();
    void emphasiseQuotesChanged();
    void fontSettingChanged();
    void paletteChanged();
    void fontsChanged();
    void displayTextChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void classBegin() override;
    void componentComplete() override;

private:
    void rebuild();
    void relayout();
    FontFamilies families();

    QString m_text;
    qreal m_fontSize = 24;
    qreal m_lineHeight = 1.9;
    int m_alignment = Qt::AlignJustify;
    bool m_emphasiseQuotes = true;
    QString m_fontSetting = QStringLiteral("sch");
    QPointer<ThemePalette> m_palette;
    QPointer<Fonts> m_fonts;
    std::optional<FontFamilies> m_installedFamilies; // read once when no Fonts is given
    QString m_displayText;
    int m_shapingPasses = 0;
    ShapedTextLayout m_layout;
    bool m_completed = true;
};
