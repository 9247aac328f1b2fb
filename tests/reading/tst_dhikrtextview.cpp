/*
 * Checks the text view and the heading banner by measuring real pixels. initTestCase() registers
 * the fonts once and builds a palette of four easily separated colours, and the tests lend both to
 * the views they create. A painting test sets fonts, palette, text and width, copies
 * implicitHeight() into the height and calls render(), which paints into an image of just that
 * size. inkOf() and anyInk() reduce the image to a pixel count and a bounding box, and the checks
 * are mostly limits on those two. The height has to be set last, since it follows from the text
 * and the width.
 */
#include "core/fonts.h"
#include "core/themepalette.h"
#include "reading/dhikrtextview.h"
#include "reading/headingbanner.h"
#include "shippedbook.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The renderer of shaped text, painted into images: where the ink lands for each
// alignment, which palette colour each kind of run takes, and how the height follows
// the text, the width, the size and the line height.
class TestDhikrTextView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() once before the other slots, and runs a slot once for each row
    // its _data() partner adds.
    void initTestCase();
    void paintsText();
    void alignment_data();
    void alignment();
    void runColours_data();
    void runColours();
    void newPaletteRecoloursWithoutShaping();
    void heightFollowsText();
    void heightFollowsWidthSizeAndLineHeight();
    void tallGlyphsAreNotClipped_data();
    void tallGlyphsAreNotClipped();
    void headingsAreBanners();
    void brokenMarkupStillRenders_data();
    void brokenMarkupStillRenders();
    void headingBannerItem();
    void shippedTextsFitTheirHeight_data();
    void shippedTextsFitTheirHeight();

private:
    // The tests lend out bare pointers to these two. Both are built in initTestCase() and live as
    // long as the test object, so they outlast the views, which are locals of the test functions.
    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<ThemePalette> m_palette;
};

namespace {

// Distinct pure colours, so each palette member can be told apart in the pixels.
constexpr Argb kInk = 0xFF0000FF;      // blue
// Its green of 192 (0xC0) is still far from the 0 of the other three colours, so the tolerance of
// inkOf() cannot mix them up.
constexpr Argb kMuted = 0xFF00C000;    // green
constexpr Argb kVerse = 0xFFFF0000;    // red
constexpr Argb kOrnament = 0xFFFF00FF; // magenta

// What a scan found: how many pixels matched and the smallest rectangle round them. With no match
// bounds stays a null QRect, with top 0 and bottom -1, so a limit on bounds says little unless
// count is known to be above 0.
struct Ink
{
    int count = 0;
    QRect bounds;
};

// Paints the item at its current width and height, so both must be set first. Sizes are rounded up
// so that a fractional height such as 57.3 keeps its last partial row (58 rows), and are at least
// 1 because a QPainter cannot open an empty image. Ink beyond the edges is lost here.
QImage render(PaintedImageItem &item)
{
    QImage image(qMax(1, int(std::ceil(item.width()))), qMax(1, int(std::ceil(item.height()))),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the scans rely on alpha 0 meaning that nothing was
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    // Without premultiplication a half-transparent pixel keeps its full colour values, so inkOf()
    // can compare the channels directly with the palette.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Pixels close to a colour (antialiased edges are not counted).
Ink inkOf(const QImage &image, QRgb colour)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        // Reads the row as raw QRgb values, which is right only for 32-bit images such as those
        // render() returns.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Faint edge pixels are left out before their colour is looked at.
            if (qAlpha(p) < 160)
                continue;
            // Each channel may differ by up to 59. Two palette colours could both match one pixel
            // only if all their channels lay less than 120 apart, and the test colours differ by
            // at least 192 in some channel.
            if (qAbs(qRed(p) - qRed(colour)) < 60 && qAbs(qGreen(p) - qGreen(colour)) < 60
                && qAbs(qBlue(p) - qBlue(colour)) < 60) {
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Finds ink of any colour, with a lower alpha limit than inkOf(), so softer edge pixels count too.
// That makes it the stricter choice for checks on where the ink ends.
Ink anyInk(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 100) {
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

} // namespace

void TestDhikrTextView::initTestCase()
{
    // The path is joined at compile time from the source folder macro, so the test reads the fonts
    // from the source tree whatever folder it is started in.
    const QStringList families = registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));
    QVERIFY2(!families.isEmpty(), "the vendored fonts could not be registered");
    m_fonts = std::make_unique<Fonts>();
    // Registering files is not enough: the family names that Fonts picked must be the expected
    // ones, or the later tests would measure some other font.
    QVERIFY(m_fonts->families().amiri.contains(u"Amiri"));
    QVERIFY(m_fonts->families().scheherazade.contains(u"Scheherazade"));

    // Starts from a complete palette, so members not replaced below still hold usable colours.
    PaletteColours colours = resolvePalette(ReadingTheme::Day, Accent::Emerald, false);
    colours.text = kInk;
    colours.mutedText = kMuted;
    colours.verseText = kVerse;
    colours.ornament = kOrnament;
    m_palette = std::make_unique<ThemePalette>(colours);
}

void TestDhikrTextView::paintsText()
{
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setWidth(500);
    // Fonts and a width alone give no height: without text the view takes no room.
    QCOMPARE(view.implicitHeight(), 0.0);
    view.setText(u"سُبْحَانَ اللَّهِ وَبِحَمْدِهِ"_qs);
    QVERIFY(view.implicitHeight() > 24);
    view.setHeight(view.implicitHeight());

    const QImage image = render(view);
    const Ink ink = inkOf(image, kInk);
    QVERIFY2(ink.count > 200, qPrintable(QString::number(ink.count)));
    // Text without heading marks comes back from displayText() unchanged, vowel marks included.
    QCOMPARE(view.displayText(), u"سُبْحَانَ اللَّهِ وَبِحَمْدِهِ"_qs);
}

// The alignment is passed as an int, which is also what setAlignment() receives in the test.
void TestDhikrTextView::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("side"); // where a short line's ink must lie

    // Justified text does not stretch the last line of a paragraph. A short text is its own last
    // line, so it must stay together at the right, where Arabic starts.
    QTest::newRow("justify: a last line starts on the right") << int(Qt::AlignJustify) << u"right"_qs;
    QTest::newRow("right") << int(Qt::AlignRight) << u"right"_qs;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << u"centre"_qs;
    QTest::newRow("left") << int(Qt::AlignLeft) << u"left"_qs;
}

void TestDhikrTextView::alignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, side);

    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setAlignment(alignment);
    view.setText(u"الحمد لله"_qs);
    // Much wider than the two words need, so the ink can lie entirely in one half and its side is
    // clear.
    view.setWidth(800);
    view.setHeight(view.implicitHeight());

    const Ink ink = anyInk(render(view));
    QVERIFY(ink.count > 0);
    // Middle of the ink box, to be compared with 400, half the view's width.
    const double mid = (ink.bounds.left() + ink.bounds.right()) / 2.0;
    if (side == u"right") {
        // Right means two things: no ink in the left half, and the ink reaching to within 40
        // pixels of the right edge. The left case below mirrors this.
        QVERIFY2(ink.bounds.left() > 400, qPrintable(QString::number(ink.bounds.left())));
        QVERIFY(ink.bounds.right() > 760);
    } else if (side == u"left") {
        QVERIFY2(ink.bounds.right() < 400, qPrintable(QString::number(ink.bounds.right())));
        QVERIFY(ink.bounds.left() < 40);
    } else {
        QVERIFY2(qAbs(mid - 400) < 20, qPrintable(QString::number(mid)));
    }
}

// A row names the colours that must appear and those that must not. A colour in neither list is
// not checked, as with muted in the verse number row.
void TestDhikrTextView::runColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emphasise");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("body in ink") << u"سبحان الله وبحمده"_qs << true << u"sch"_qs << QStringList{u"ink"_qs}
                                 << QStringList{u"muted"_qs, u"verse"_qs, u"ornament"_qs};
    // The whole text is one verse, so plain ink anywhere would mean that a part of it was not
    // taken as verse.
    QTest::newRow("verse and its brackets")
        << u"﴿ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ﴾"_qs << true << u"sch"_qs
        << QStringList{u"verse"_qs, u"ornament"_qs} << QStringList{u"ink"_qs, u"muted"_qs};
    QTest::newRow("sch: verse number in the ornament colour")
        << u"﴿ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ\u00A0۝٣﴾"_qs << true << u"sch"_qs
        << QStringList{u"verse"_qs, u"ornament"_qs} << QStringList{u"ink"_qs};
    QTest::newRow("narration muted, the quote in ink")
        << u"قال: «سبحان الله»"_qs << true << u"amiri"_qs << QStringList{u"ink"_qs, u"muted"_qs}
        << QStringList{u"verse"_qs};
    // Same text and font as the row above with only the flag changed, so the missing muted colour
    // is due to the flag alone.
    QTest::newRow("no emphasis: all ink")
        << u"قال: «سبحان الله»"_qs << false << u"amiri"_qs << QStringList{u"ink"_qs}
        << QStringList{u"muted"_qs};
    QTest::newRow("repeat note in the ornament colour")
        << u"سبحان الله (ثلاث مرات)"_qs << true << u"sch"_qs
        << QStringList{u"ink"_qs, u"ornament"_qs} << QStringList{u"verse"_qs};
}

void TestDhikrTextView::runColours()
{
    QFETCH(QString, text);
    QFETCH(bool, emphasise);
    QFETCH(QString, font);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setFontSetting(font);
    view.setEmphasiseQuotes(emphasise);
    // Larger than the 24 used elsewhere by default, so thin strokes and brackets have enough solid
    // pixels to be counted.
    view.setFontSize(32);
    view.setText(text);
    view.setWidth(900);
    view.setHeight(view.implicitHeight());
    const QImage image = render(view);

    // Keys must match the names used in the rows: value() gives 0, which is black, for an unknown
    // name.
    const QHash<QString, QRgb> colours{{u"ink"_qs, kInk}, {u"muted"_qs, kMuted}, {u"verse"_qs, kVerse},
                                       {u"ornament"_qs, kOrnament}};
    // A present colour needs more than 20 pixels, while an absent one below may not have a single
    // one.
    for (const QString &name : present)
        QVERIFY2(inkOf(image, colours.value(name)).count > 20, qPrintable(name + u" missing"_qs));
    for (const QString &name : absent)
        QVERIFY2(inkOf(image, colours.value(name)).count == 0, qPrintable(name + u" present"_qs));
}

void TestDhikrTextView::newPaletteRecoloursWithoutShaping()
{
    // Each member takes another's colour, so every run must change.
    PaletteColours swapped = m_palette->colours();
    // Text goes from blue to red, verses from red to green and ornaments from magenta to blue.
    swapped.text = kVerse;
    swapped.verseText = kMuted;
    swapped.ornament = kInk;
    // Declared before the views that point to it, so it is destroyed after them.
    ThemePalette next(swapped);

    const QString text = u"سبحان الله ﴿ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ﴾ (ثلاث مرات)"_qs;
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setFontSize(32);
    view.setText(text);
    view.setWidth(600);
    view.setHeight(view.implicitHeight());
    const QImage before = render(view);
    QVERIFY(inkOf(before, kInk).count > 20);
    // Taken after a paint, so work that is put off until painting is already in the counts.
    const int shaped = view.shapingPasses();
    const int laidOut = view.layoutPasses();

    view.setPalette(&next);
    // Both counts are compared before the next paint, so they show what setPalette() itself set
    // off.
    QCOMPARE(view.shapingPasses(), shaped);
    QCOMPARE(view.layoutPasses(), laidOut);
    const QImage after = render(view);
    QVERIFY(after != before);

    // The recoloured text is exactly what a view built with the new palette paints.
    DhikrTextView fresh;
    fresh.setFonts(m_fonts.get());
    fresh.setPalette(&next);
    fresh.setFontSize(32);
    fresh.setText(text);
    fresh.setWidth(600);
    fresh.setHeight(fresh.implicitHeight());
    // An exact comparison of size and pixels, which also shows that no colour of the old palette
    // was left behind.
    QCOMPARE(after, render(fresh));
}

// No palette is set here or in the next test: measuring the height needs only the fonts.
void TestDhikrTextView::heightFollowsText()
{
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setWidth(400);
    const QString sentence = u"لا إله إلا الله وحده لا شريك له، له الملك وله الحمد وهو على كل شيء قدير. "_qs;
    double previous = 0;
    // Each text is three times as long as the one before, and the height must grow by more than
    // half. The first round compares with 0, so it only asks for some height.
    for (int n : {1, 3, 9}) {
        view.setText(sentence.repeated(n));
        QVERIFY2(view.implicitHeight() > previous * 1.5,
                 qPrintable(QString::number(n) + u": "_qs + QString::number(view.implicitHeight())));
        previous = view.implicitHeight();
    }
    // Lines, not paragraphs, set the height: one line per paragraph here.
    view.setText(u"أ\nب\nج"_qs);
    const double threeLines = view.implicitHeight();
    view.setText(u"أ"_qs);
    // Three lines against one; 2.5 rather than 3 leaves room for height that does not grow with
    // the number of lines.
    QVERIFY(threeLines > 2.5 * view.implicitHeight());
}

void TestDhikrTextView::heightFollowsWidthSizeAndLineHeight()
{
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setText(u"لا إله إلا الله وحده لا شريك له، له الملك وله الحمد وهو على كل شيء قدير"_qs.repeated(4));
    view.setWidth(800);
    const double wide = view.implicitHeight();
    view.setWidth(300);
    const double narrow = view.implicitHeight();
    // The width shrinks by a factor of about 2.7, so the text needs clearly more lines; 1.8 allows
    // for lines that were only partly filled.
    QVERIFY2(narrow > 1.8 * wide, qPrintable(QString::number(wide) + u" / "_qs + QString::number(narrow)));

    // One body line is as tall as its size times the line height.
    view.setText(u"ب\nس\nم\nن"_qs);
    view.setLineHeight(2.0);
    const double two = view.implicitHeight();
    // Four one-letter lines at the default size: 4 × 24 × 2.0 = 192, within 2 pixels for rounding.
    QVERIFY2(qAbs(two - 4 * 24 * 2.0) < 2, qPrintable(QString::number(two)));
    view.setLineHeight(3.0);
    QVERIFY2(qAbs(view.implicitHeight() - 4 * 24 * 3.0) < 2, qPrintable(QString::number(view.implicitHeight())));
    view.setFontSize(48);
    // The line height is a factor and not a length, so doubling the size doubles the height from
    // 288 to 4 × 48 × 3.0 = 576.
    QVERIFY2(qAbs(view.implicitHeight() - 4 * 48 * 3.0) < 2, qPrintable(QString::number(view.implicitHeight())));
}

void TestDhikrTextView::tallGlyphsAreNotClipped_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("lineHeight");
    // The tightest spacing the reading settings allow.
    QTest::newRow("amiri, tightest setting") << u"amiri"_qs << 1.6;
    QTest::newRow("amiri, default") << u"amiri"_qs << 1.9;
    // A factor of 1.0 gives a line no more than the font size, the least room for stacked marks of
    // the three rows.
    QTest::newRow("sch, tight") << u"sch"_qs << 1.0;
}

void TestDhikrTextView::tallGlyphsAreNotClipped()
{
    QFETCH(QString, font);
    QFETCH(double, lineHeight);

    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setFontSetting(font);
    view.setLineHeight(lineHeight);
    // Shadda with a vowel stacked on top; kasra and tanween below.
    view.setText(u"ثُمَّ يَنْفُثُ فِيهِمَا: أَشْهَدُ أَنَّ لَا إِلَٰهَ إِلَّا ٱللَّهُ بِسْمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"_qs);
    view.setWidth(1200);
    view.setHeight(view.implicitHeight());
    const QImage image = render(view);
    const Ink ink = anyInk(image);
    QVERIFY(ink.count > 0);
    // One empty row is required at each edge, since ink in the outermost row may have been cut off
    // there. In an image 50 rows high the ink must lie within rows 1 to 48.
    QVERIFY2(ink.bounds.top() > 0, "ink cut at the top edge");
    QVERIFY2(ink.bounds.bottom() < image.height() - 1, "ink cut at the bottom edge");
}

void TestDhikrTextView::headingsAreBanners()
{
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setWidth(600);
    view.setText(u"نص الذكر"_qs);
    // The body line on its own, as the measure for what the heading adds.
    const double plain = view.implicitHeight();
    view.setText(u"⟨الدعاء الأول⟩\nنص الذكر"_qs);
    // The banner adds its margins (0.75 × size), padding (0.36 × size) and a row.
    QVERIFY2(view.implicitHeight() > plain + 1.1 * 24 + 10, qPrintable(QString::number(view.implicitHeight())));
    // The angle brackets only mark the heading and are not part of the text shown.
    QCOMPARE(view.displayText(), u"الدعاء الأول\nنص الذكر"_qs);

    view.setHeight(view.implicitHeight());
    const QImage image = render(view);
    // The heading is bold ink; the ornaments and border use the ornament colour, above the body.
    const Ink ornament = inkOf(image, kOrnament);
    QVERIFY(ornament.count > 50);
    QVERIFY(ornament.bounds.left() < 10 && ornament.bounds.right() > 590); // the border spans the width
    // Half of the size 24 is 12, less one pixel of slack for a softened edge.
    QVERIFY(ornament.bounds.top() >= 12 - 1);                              // after 0.5 × size of space
    const Ink ink = inkOf(image, kInk);
    QVERIFY(ink.count > 0);
    // Heading and body are both in the ink colour, so this box covers both, and only its lower end
    // tells where the body lies.
    QVERIFY(ink.bounds.bottom() > ornament.bounds.bottom()); // the body line lies below the banner
}

// Marks that are unpaired, empty or out of place. The view must still show something for them and
// not come out blank.
void TestDhikrTextView::brokenMarkupStillRenders_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed verse") << u"قال ﴿الحمد لله رب العالمين"_qs;
    QTest::newRow("stray closing quote") << u"سبحان الله» وبحمده"_qs;
    QTest::newRow("empty heading") << u"⟨⟩\nسبحان الله"_qs;
    QTest::newRow("lone marks") << u"۝ ۖ ⁽ ⁾ ( ) « ⟨ ⟩ ﴾"_qs;
    // 0xD800 is the first half of a surrogate pair; the letter after it is not a second half, so
    // the string is not valid UTF-16.
    QTest::newRow("broken UTF-16") << u"سبحان "_qs + QChar(0xD800) + u"الله"_qs;
}

void TestDhikrTextView::brokenMarkupStillRenders()
{
    QFETCH(QString, text);
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setWidth(300);
    view.setText(text);
    QVERIFY(view.implicitHeight() > 0);
    view.setHeight(view.implicitHeight());
    // Colours do not matter here, only that enough ink of any kind is left.
    QVERIFY(anyInk(render(view)).count > 100);
}

void TestDhikrTextView::headingBannerItem()
{
    HeadingBanner banner;
    banner.setFonts(m_fonts.get());
    banner.setPalette(m_palette.get());
    banner.setFontSize(20);
    banner.setText(u"أذكار الصباح"_qs);
    banner.setWidth(400);
    const double height = banner.implicitHeight();
    // Margins of 15, padding of 7.2 and at least 10 for the row itself: more than 32.2.
    QVERIFY(height > 0.75 * 20 + 0.36 * 20 + 10);
    banner.setHeight(height);

    const QImage image = render(banner);
    const Ink ornament = inkOf(image, kOrnament);
    const Ink ink = inkOf(image, kInk);
    QVERIFY(ornament.count > 50);
    QVERIFY(ink.count > 50);
    // The heading is centred between the ornaments.
    const double mid = (ink.bounds.left() + ink.bounds.right()) / 2.0;
    // Half the width of 400 is 200; a few pixels of slack allow for uneven space round the
    // letters.
    QVERIFY2(qAbs(mid - 200) < 12, qPrintable(QString::number(mid)));

    // A long heading wraps inside the box rather than running out of it.
    banner.setText(u"الدعاء عند الخروج من المنزل وعند الدخول إليه وعند لبس الثوب الجديد"_qs);
    QVERIFY(banner.implicitHeight() > height + 10);
}


// Ten rows from the shipped book, five items in two fonts, plus one made-up text in both fonts.
void TestDhikrTextView::shippedTextsFitTheirHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    // Long remembrances with verses, vowel marks stacked high and low, and notes.
    const std::shared_ptr<const BookContent> book = TestSupport::shippedBook();
    for (qint64 id : {70, 71, 92, 99, 110}) {
        const DhikrItem *item = book->itemsById.value(id);
        // Returns from this function when the id is not in the book, before the pointer is used
        // below.
        QVERIFY(item);
        for (const QString &font : {u"sch"_qs, u"amiri"_qs})
            QTest::addRow("item %lld, %s", id, qPrintable(font)) << item->text << font;
    }
    // Every kind of markup at once: a heading, a note mark, a count and verses with pause marks.
    for (const QString &font : {u"sch"_qs, u"amiri"_qs})
        QTest::addRow("markup, %s", qPrintable(font))
                << u"⟨الدعاء الأول⟩\nقال: «سبحان الله⁽١⁾» (ثلاث مرات)\n﴿بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ﴾\n﴿لَا رَيْبَ ۛ فِيهِ ۛ هُدًى ۝٢﴾"_qs
                << font;
}

void TestDhikrTextView::shippedTextsFitTheirHeight()
{
    QFETCH(QString, text);
    QFETCH(QString, font);
    DhikrTextView view;
    view.setFonts(m_fonts.get());
    view.setPalette(m_palette.get());
    view.setFontSetting(font);
    view.setText(text);
    view.setWidth(700);
    view.setHeight(view.implicitHeight());
    const QImage image = render(view);

    // A tool can look at what is checked here: NURALIN_TEXT_DUMP=<folder> keeps the images.
    if (const QString dump = qEnvironmentVariable("NURALIN_TEXT_DUMP"); !dump.isEmpty())
        image.save(dump + u'/' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + QStringLiteral(".png"));

    // Painted with room around it, no ink may fall outside the item: the scene graph
    // would cut it off there.
    const int margin = 40;
    // For an item 300 rows high this gives 380 rows, with the item in rows 40 to 339 and 40 spare
    // rows above and below to catch stray ink.
    QImage roomy(image.width(), image.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    roomy.fill(Qt::transparent);
    {
        QPainter painter(&roomy);
        // Moves the item's origin down by the margin, so ink above its top lands in the upper
        // spare rows.
        painter.translate(0, margin);
        view.paint(&painter);
    }
    const Ink outside = anyInk(roomy.convertToFormat(QImage::Format_ARGB32));
    // Also fails for a blank image, as an empty box has its top at 0.
    QVERIFY2(outside.bounds.top() >= margin, "ink cut at the top edge");
    QVERIFY2(outside.bounds.bottom() < margin + image.height(), "ink cut at the bottom edge");

    const Ink all = anyInk(image);
    // Not much empty space either: the height is the text's, not a guess.
    QVERIFY2(image.height() - all.bounds.bottom() < view.implicitHeight() / 4,
             qPrintable(QStringLiteral("%1 px below the ink of %2").arg(image.height() - all.bounds.bottom()).arg(image.height())));
    QVERIFY(inkOf(image, kInk).count > 200);
    // Verses take the verse colour, and only texts with verses show it.
    QCOMPARE(inkOf(image, kVerse).count > 50, text.contains(u'﴿'));
}

// Shaping and painting text need a GUI application object, which this macro creates before it runs
// the slots.
QTEST_MAIN(TestDhikrTextView)
#include "tst_dhikrtextview.moc"
