#include "core/fonts.h"
#include "core/icons.h"
#include "core/iconset.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

// Glyph indexes Qt's shaper produces for `text` in `family` (ligatures on, as in the
// views). Empty if any glyph came from another font.
QList<quint32> shape(const QString &text, const QString &family)
{
    QFont font(family);
    font.setPixelSize(48);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != family)
            return {};
        glyphs += run.glyphIndexes();
    }
    return glyphs;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCodeIsMapped_data();
    void everyCodeIsMapped();
    void glyphMatchesItsName_data();
    void glyphMatchesItsName();
    void iconSetForViews();
    void namesDrawWhatTheySay_data();
    void namesDrawWhatTheySay();

private:
    FontFamilies m_families;
};

void TestIcons::initTestCase()
{
    registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));
    m_families = installedFontFamilies();
    QCOMPARE(m_families.iconsRound, QStringLiteral("Material Icons Round"));
    QCOMPARE(m_families.iconsOutlined, QStringLiteral("Material Icons Outlined"));
}

void TestIcons::everyCodeIsMapped_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("mirrored");

    // The numbers screens use for icons; only the "next" chevron points in the reading direction.
    const quint32 codes[] = {0xF0008, 0xF2F3, 0xF0250, 0xF216, 0xF7EE, 0xF854, 0xF596, 0xF8B4,
                             0xF47C, 0xF00F7, 0xF0216, 0xF1C2, 0xF636, 0xF0245, 0xF59C, 0xF815,
                             0xF0235, 0xF635, 0xF738, 0xF737, 0xF7F5, 0xF826, 0xF66C, 0xF8F5,
                             0xF3B7, 0xF85A, 0xF7AD, 0xF5D1, 0xF021E, 0xF673};
    for (quint32 code : codes)
        QTest::addRow("0x%X", code) << code << (code == 0xF8F5);
}

void TestIcons::everyCodeIsMapped()
{
    QFETCH(quint32, code);
    QFETCH(bool, mirrored);
    const IconGlyph *icon = findIcon(code);
    QVERIFY(icon);
    QCOMPARE(icon->mirrored, mirrored);
}

void TestIcons::glyphMatchesItsName_data()
{
    QTest::addColumn<quint32>("code");
    for (const IconGlyph &icon : iconTable())
        QTest::addRow("0x%X %s", icon.code, icon.name) << icon.code;
}

// The fonts draw an icon both for its code point and for its name spelt out (a
// ligature), so the vendored font itself proves each code point is the named glyph.
void TestIcons::glyphMatchesItsName()
{
    QFETCH(quint32, code);
    const IconGlyph *icon = findIcon(code);
    QVERIFY(icon);
    const QString family = icon->style == IconStyle::Outlined ? m_families.iconsOutlined
                                                              : m_families.iconsRound;
    const QList<quint32> byName = shape(QString::fromLatin1(icon->name), family);
    QCOMPARE(byName.size(), 1);
    const QList<quint32> byCode = shape(QString::fromUcs4(&icon->glyph, 1), family);
    QCOMPARE(byCode, byName);
    QVERIFY(byCode.first() != 0); // not the missing-glyph box
}

void TestIcons::iconSetForViews()
{
    IconSet set;
    QCOMPARE(set.glyph(0xF636), QString(QChar(0xE5CA)));
    QCOMPARE(set.glyph(0xF0008), QString(QChar(0xEA46))); // above the BMP in, BMP glyph out
    QVERIFY(set.outlined(0xF216));
    QVERIFY(!set.outlined(0xF0008));
    QVERIFY(set.mirrored(0xF8F5));
    QVERIFY(!set.mirrored(0xF636));
    // Outside the numbering a code is the Round font's own code point.
    QCOMPARE(set.glyph(0xE002), QString(QChar(0xE002)));
    QVERIFY(!set.outlined(0xE002));
    QVERIFY(!set.mirrored(0xE002));
}

void TestIcons::namesDrawWhatTheySay_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("glyphName");
    QTest::addColumn<bool>("outlined");
    const QMetaEnum names = QMetaEnum::fromType<IconSet::Name>();
    for (int i = 0; i < names.keyCount(); ++i) {
        // ArrowBack is the glyph arrow_back; a trailing "Outlined" names the other font.
        QString key = QString::fromLatin1(names.key(i));
        const bool outlined = key.endsWith(QLatin1String("Outlined"));
        if (outlined)
            key.chop(8);
        QString glyphName;
        for (const QChar c : key) {
            if (c.isUpper() && !glyphName.isEmpty())
                glyphName += u'_';
            glyphName += c.toLower();
        }
        QTest::addRow("%s", names.key(i)) << quint32(names.value(i)) << glyphName << outlined;
    }
}

// A view that writes IconSet.Favorite gets the heart: the name is spelt through the
// font's own ligature and must draw what the number draws.
void TestIcons::namesDrawWhatTheySay()
{
    QFETCH(quint32, code);
    QFETCH(QString, glyphName);
    QFETCH(bool, outlined);
    IconSet set;
    QCOMPARE(set.outlined(code), outlined);
    const QString family = outlined ? m_families.iconsOutlined : m_families.iconsRound;
    const QList<quint32> byName = shape(glyphName, family);
    QCOMPARE(byName.size(), 1);
    QCOMPARE(shape(set.glyph(code), family), byName);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
