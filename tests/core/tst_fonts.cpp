/*
 * Checks how font family names and file names are matched to roles, and that the bundled fonts
 * register and are really the ones drawn. The role, mapping and file-name tests are tables of
 * plain strings. The others register files and ask QFontInfo which face Qt picked. Registered
 * fonts and the default font belong to the whole process and no test unregisters a font, so what
 * an earlier test loaded can still be there for a later one.
 */
#include "core/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// The table column holds an optional role, so that "no role" is a value a row can expect.
Q_DECLARE_METATYPE(std::optional<FontRole>)

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void roleOf_data();
    void roleOf();
    void mapping_data();
    void mapping();
    void vendoredFontsResolve();
    void interfaceWeightsHaveTheirOwnFaces();
    void unreadableFilesAreSkipped();
    void interfaceFiles_data();
    void interfaceFiles();
    void interfaceFaceAnswersForTheOthers();
};

void TestFonts::roleOf_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<std::optional<FontRole>>("role");

    const std::optional<FontRole> none;
    QTest::newRow("plex") << QStringLiteral("IBM Plex Sans Arabic") << std::optional(FontRole::Plex);
    // A weight after the family name still counts as the same face, as some font files declare a
    // family of their own per weight.
    QTest::newRow("plex weight name") << QStringLiteral("IBM Plex Sans Arabic SemiBold") << std::optional(FontRole::Plex);
    QTest::newRow("amiri") << QStringLiteral("Amiri") << std::optional(FontRole::Amiri);
    QTest::newRow("amiri lower case") << QStringLiteral("amiri") << std::optional(FontRole::Amiri);
    // This name also starts with Amiri and a space, so the longer family has to win over the rule
    // that accepts extra words.
    QTest::newRow("amiri quran") << QStringLiteral("Amiri Quran") << std::optional(FontRole::AmiriQuran);
    QTest::newRow("amiri quran upper case") << QStringLiteral("AMIRI QURAN") << std::optional(FontRole::AmiriQuran);
    QTest::newRow("scheherazade new") << QStringLiteral("Scheherazade New") << std::optional(FontRole::Scheherazade);
    QTest::newRow("icons round") << QStringLiteral("Material Icons Round") << std::optional(FontRole::IconsRound);
    QTest::newRow("icons outlined") << QStringLiteral("Material Icons Outlined") << std::optional(FontRole::IconsOutlined);
    // Qt adds the foundry in square brackets when it has to tell families of the same name apart.
    QTest::newRow("with foundry") << QStringLiteral("Amiri [Khaled Hosny]") << std::optional(FontRole::Amiri);
    // A name that is too short is refused as well: without New it is a different family.
    QTest::newRow("old scheherazade") << QStringLiteral("Scheherazade") << none;
    QTest::newRow("filled icons") << QStringLiteral("Material Icons") << none;
    // Starts with the letters of Amiri but goes on within the same word, so a plain prefix
    // comparison would be wrong.
    QTest::newRow("longer word") << QStringLiteral("Amiriyya") << none;
    QTest::newRow("unrelated") << QStringLiteral("DejaVu Sans") << none;
    QTest::newRow("empty") << QStringLiteral("") << none;
}

void TestFonts::roleOf()
{
    QFETCH(QString, family);
    QFETCH(std::optional<FontRole>, role);
    QCOMPARE(fontRoleOf(family), role);
}

void TestFonts::mapping_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("amiri");
    QTest::addColumn<QString>("amiriQuran");
    QTest::addColumn<QString>("plex");
    QTest::addColumn<QString>("iconsRound");

    const QString fb = QStringLiteral("Fallback Sans");
    QTest::newRow("nothing registered") << QStringList{} << fb << fb << fb << fb;
    // The Quran face must not stand in for Amiri, although its name begins the same way.
    QTest::newRow("quran only: amiri falls back")
        << QStringList{"Amiri Quran"} << fb << QStringLiteral("Amiri Quran") << fb << fb;
    // The order of the list must not matter: Amiri is still found behind the longer name.
    QTest::newRow("quran listed first")
        << QStringList{"Amiri Quran", "Amiri"} << QStringLiteral("Amiri") << QStringLiteral("Amiri Quran") << fb << fb;
    // The weight name comes first in the list, yet the plain family is chosen.
    QTest::newRow("plain family beats weight name")
        << QStringList{"IBM Plex Sans Arabic SemiBold", "IBM Plex Sans Arabic"} << fb << fb
        << QStringLiteral("IBM Plex Sans Arabic") << fb;
    QTest::newRow("weight name when nothing else")
        << QStringList{"IBM Plex Sans Arabic Bold"} << fb << fb << QStringLiteral("IBM Plex Sans Arabic Bold") << fb;
    // Matching ignores case, but the name is handed back as the font declares it.
    QTest::newRow("declared spelling kept")
        << QStringList{"DejaVu Sans", "material icons round"} << fb << fb << fb
        << QStringLiteral("material icons round");
}

void TestFonts::mapping()
{
    QFETCH(QStringList, families);
    const FontFamilies f = mapFontFamilies(families, QStringLiteral("Fallback Sans"));
    // QTEST compares the value with the column of that name in the current row.
    QTEST(f.amiri, "amiri");
    QTEST(f.amiriQuran, "amiriQuran");
    QTEST(f.plex, "plex");
    QTEST(f.iconsRound, "iconsRound");
}

void TestFonts::vendoredFontsResolve()
{
    const QStringList declared = registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));
    for (const char *family : {"IBM Plex Sans Arabic", "Amiri", "Amiri Quran", "Scheherazade New",
                               "Material Icons Round", "Material Icons Outlined"})
        QVERIFY2(declared.contains(QLatin1String(family)), family);

    // Constructed after the registration, so the families it reports can come from the fonts just
    // loaded.
    const Fonts fonts;
    QCOMPARE(fonts.plex(), QStringLiteral("IBM Plex Sans Arabic"));
    QCOMPARE(fonts.amiri(), QStringLiteral("Amiri"));
    QCOMPARE(fonts.amiriQuran(), QStringLiteral("Amiri Quran"));
    QCOMPARE(fonts.scheherazade(), QStringLiteral("Scheherazade New"));
    QCOMPARE(fonts.iconsRound(), QStringLiteral("Material Icons Round"));
    QCOMPARE(fonts.iconsOutlined(), QStringLiteral("Material Icons Outlined"));
    // Each name selects that very font, not a substitute, in both weights used.
    for (const QString &family : {fonts.plex(), fonts.amiri(), fonts.scheherazade()}) {
        QFont regular(family);
        // QFont accepts a name that does not exist and quietly draws with another face. QFontInfo
        // tells which face was really matched, so the comparison is made on that.
        QCOMPARE(QFontInfo(regular).family(), family);
        QFont bold(family);
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), family);
        QVERIFY(QFontInfo(bold).bold());
    }
}

// Texts set at 500 and 600 draw in the face's Medium and SemiBold, not in the Regular or
// Bold beside them (which is what a missing file would give, silently).
void TestFonts::interfaceWeightsHaveTheirOwnFaces()
{
    // Registers just the interface files. That this set includes the plain family and its four
    // weights is what the checks below rely on.
    const QStringList declared =
            registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"), FontFiles::Interface);
    const QString family = mapFontFamilies(declared, {}).plex;
    QCOMPARE(family, QStringLiteral("IBM Plex Sans Arabic"));
    QStringList styles;
    // These are the weights 400, 500, 600 and 700. Qt's DemiBold is the 600 that the font itself
    // calls SemiBold.
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont font(family);
        font.setWeight(weight);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        styles.append(info.styleName());
    }
    // The styles are compared as one list in the order of the loop, so a weight that fell back
    // shows as a repeated neighbour.
    QCOMPARE(styles, QStringList({"Regular", "Medium", "SemiBold", "Bold"}));
}

void TestFonts::unreadableFilesAreSkipped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile junk(dir.filePath(QStringLiteral("Broken.ttf")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The extension promises a font but the contents are none, so the file gets as far as loading
    // and has to be dropped there. The text file beside it has no font extension.
    junk.write("not a font");
    junk.close();
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    QCOMPARE(registerFonts(dir.path()), QStringList());
    // A folder that does not exist gives an empty list too, just like one without usable fonts.
    QCOMPARE(registerFonts(dir.filePath(QStringLiteral("missing"))), QStringList());
}

void TestFonts::interfaceFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("interface");
    QTest::newRow("regular") << "IBMPlexSansArabic-Regular.ttf" << true;
    // The name may end at the dot, so a weight is not required.
    QTest::newRow("no weight") << "IBMPlexSansArabic.woff2" << true;
    QTest::newRow("any case") << "ibmplexsansarabic-bold.otf" << true;
    // The name runs on without a separator, which makes it another family, even though it starts
    // with the right letters.
    QTest::newRow("longer name") << "IBMPlexSansArabicCondensed-Bold.ttf" << false;
    QTest::newRow("another face") << "Amiri-Regular.ttf" << false;
    QTest::newRow("icons") << "MaterialIconsRound-Regular.woff2" << false;
    // Neither a dash nor a dot follows the name, so this does not count as a font file.
    QTest::newRow("no separator") << "IBMPlexSansArabic" << false;
}

void TestFonts::interfaceFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, interface);
    QCOMPARE(isInterfaceFontFile(file), interface);
}

// The interface face can be registered alone, before the others, and then answers for
// the default font and for the style's own families.
void TestFonts::interfaceFaceAnswersForTheOthers()
{
    const QString folder = QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts");
    const QStringList first = registerFonts(folder, FontFiles::Interface);
    // Medium and SemiBold also declare a family named with their weight.
    QVERIFY(first.contains(QStringLiteral("IBM Plex Sans Arabic")));
    // Whatever families the interface files declare, weight names included, must lead back to the
    // same role.
    for (const QString &family : first)
        QCOMPARE(fontRoleOf(family), std::optional(FontRole::Plex));
    const QString face = mapFontFamilies(first, {}).plex;
    QCOMPARE(face, QStringLiteral("IBM Plex Sans Arabic"));
    // The second call takes the files the first left out. The plain interface family must be
    // absent from its result, or the two sets would overlap.
    const QStringList rest = registerFonts(folder, FontFiles::Others);
    QVERIFY(!rest.isEmpty());
    QVERIFY(!rest.contains(QStringLiteral("IBM Plex Sans Arabic")));
    QVERIFY(rest.contains(QStringLiteral("Amiri")));

    // Kept for two uses: to check that the size survives the change, and to restore the default
    // font at the end.
    const QFont before = QGuiApplication::font();
    preferInterfaceFamily(face);
    QCOMPARE(QFontInfo(QFont()).family(), face);
    // Just the family is replaced; the size of the application font stays.
    QCOMPARE(QGuiApplication::font().pointSizeF(), before.pointSizeF());
    for (const QString &asked : {QStringLiteral("Roboto"), QStringLiteral("Noto")}) {
        // A substitute is used when the family asked for is not installed, so the check is left
        // out on a machine that has the real one.
        if (!QFontDatabase::hasFamily(asked))
            QCOMPARE(QFontInfo(QFont(asked)).family(), face);
    }
    // The default font and the substitutions hold for the whole process, so they are put back for
    // anything that runs later.
    QGuiApplication::setFont(before);
    QFont::removeSubstitutions(QStringLiteral("Roboto"));
    QFont::removeSubstitutions(QStringLiteral("Noto"));
}

// Starts a full application, unlike a test of plain strings, because fonts and the font database
// need a GUI application object.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
