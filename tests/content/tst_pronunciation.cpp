// The reading rules of the pronunciation, one row per rule, and well-known remembrances
// of the shipped book against how they are commonly said.
#include "pronunciation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Checks how vowelled Arabic is turned into Latin letters. Short phrases go through
// Pronunciation::read and are compared with the expected reading; texts it cannot read must give
// an error, a position and no text; and the committed book must already hold the expected
// readings, which are looked up there without calling the reader. Qt Test runs a _data slot first
// and then its partner once per row, so the two are tied together by column names and types.
class TstPronunciation : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void unplaceable_data();
    void unplaceable();
    void rootLetterIsNoConjunction();
    void wellKnownRemembrances_data();
    void wellKnownRemembrances();
};

void TstPronunciation::rules_data()
{
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("said");
    QTest::newRow("long vowels, ʿayn, emphatics") << "سُبْحَانَ رَبِّيَ الْعَظِيمِ" << "subḥāna rabbiya-l-ʿaẓīm";
    QTest::newRow("hamza inside a word, none at its start") << "أَسْأَلُكَ الْعَافِيَةَ" << "asʾaluka-l-ʿāfiyah";
    QTest::newRow("connecting alif after a vowel") << "رَبِّ اغْفِرْ لِي" << "rabbi-ghfir lī";
    QTest::newRow("connecting alif after and") << "وَاجْعَلْنِي" << "wa-jʿalnī";
    QTest::newRow("connecting alif after a closed syllable") << "قُمْ اللَّيْلَ" << "qumi-l-layl";
    QTest::newRow("min takes a before it") << "مِنْ الشَّيْطَانِ" << "mina-sh-shayṭān";
    // The two tanwin endings meet different neighbours: the first word stands before a consonant
    // and keeps "an", the second stands before a connecting alif and gains an i, giving
    // "maḥmūdani-lladhī".
    QTest::newRow("connecting alif after tanwin") << "مَقَاماً مَحْمُوداً الَّذِي"
                                                  << "maqāman maḥmūdani-lladhī";
    QTest::newRow("long vowel shortened before it") << "فِي السَّمَاءِ" << "fi-s-samāʾ";
    QTest::newRow("sun letters") << "الرَّحْمَنِ الرَّحِيمِ" << "ar-raḥmāni-r-raḥīm";
    QTest::newRow("moon letter") << "الْقَمَرُ" << "al-qamar";
    QTest::newRow("sun letter after a preposition") << "لِلنَّاسِ" << "li-n-nās";
    QTest::newRow("divine name at the start") << "اللَّهُ أَكْبَرُ" << "Allāhu akbar";
    QTest::newRow("divine name after i") << "بِسْمِ اللَّهِ" << "bismi-llāh";
    QTest::newRow("divine name after u") << "أَسْتَغْفِرُ اللَّهَ" << "astaghfiru-llāh";
    QTest::newRow("divine name after a") << "سُبْحَانَ اللَّهِ" << "subḥāna-llāh";
    QTest::newRow("divine name after li") << "الْحَمْدُ لِلَّهِ" << "al-ḥamdu li-llāh";
    QTest::newRow("shadda doubles") << "إِنِّي مِنَ التَّوَّابِينَ" << "innī mina-t-tawwābīn";
    QTest::newRow("tanwin in connection, un dropped at a pause") << "شَيْءٍ قَدِيرٌ" << "shayʾin qadīr";
    // The place in the phrase decides the ending: "ʿilman" keeps its n before another word, while
    // the same ending on the last word is paused on and becomes a long ā.
    QTest::newRow("pause after tanwin an") << "عِلْماً نَافِعاً" << "ʿilman nāfiʿā";
    QTest::newRow("ta marbuta connected and paused") << "الدَّعْوَةِ التَّامَّةِ" << "ad-daʿwati-t-tāmmah";
    QTest::newRow("pause at a comma") << "لَهُ الْمُلْكُ، وَلَهُ الْحَمْدُ" << "lahu-l-mulk, wa-lahu-l-ḥamd";
    QTest::newRow("alif maqsura") << "تَوَكَّلْتُ عَلَى اللَّهِ" << "tawakkaltu ʿala-llāh";
    QTest::newRow("the alif ordinary spelling leaves out") << "لاَ إِلَهَ إِلاَّ اللَّهُ" << "lā ilāha illa-llāh";
    QTest::newRow("marks on the alif belong to the letter before") << "نُوراً وَ نُوراً" << "nūran wa-nūrā";
    QTest::newRow("a repeat note is not said") << "سُبْحَانَ اللَّهِ (ثلاثَ مرَّاتٍ)" << "subḥāna-llāh";
    QTest::newRow("a verse number is not said") << "﴿قُلۡ هُوَ ٱللَّهُ أَحَدٌ\u00A0\u06DD١﴾" << "qul huwa-llāhu aḥad";
    QTest::newRow("Uthmani silent alif, waw as alif") << "﴿وَأَقِيمُواْ ٱلصَّلَوٰةَ﴾" << "wa-aqīmu-ṣ-ṣalāh";
    QTest::newRow("Uthmani dagger alif and small waw") << "﴿إِنَّهُۥ هُوَ ٱلرَّحۡمَٰنُ﴾" << "innahū huwa-r-raḥmān";
    QTest::newRow("Uthmani doubled letter after n") << "﴿مِّن رَّبِّهِمۡ﴾" << "mir rabbihim";
    QTest::newRow("Uthmani small meem") << "﴿مِنۢ بَعۡدِ﴾" << "mim baʿd";
}

void TstPronunciation::rules()
{
    QFETCH(QString, arabic);
    QFETCH(QString, said);
    // Notes are taken out before reading, so a row exercises both calls. unplaceable() gives
    // read() the raw string instead, and its positions count in that string.
    const Pronunciation::Result r = Pronunciation::read(Pronunciation::withoutNotes(arabic));
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QCOMPARE(r.text, said);
}

void TstPronunciation::unplaceable_data()
{
    QTest::addColumn<QString>("arabic");
    // The numbers in the rows are wrapped in qsizetype because Qt Test insists on the column's
    // exact type; a bare 6 would be an int.
    QTest::addColumn<qsizetype>("position");
    // Positions count UTF-16 units from 0, marks included: three letters with three marks fill 0
    // to 5, so the unknown sign stands at 6.
    QTest::newRow("a sign the reading does not know") << QStringLiteral("بِسْمِ\u06DCاللَّهِ") << qsizetype(6);
    QTest::newRow("a letter with no vowel at a word's start") << QStringLiteral("سُبْحَانَ ربَّ") << qsizetype(10);
    // The units are ي 0, its vowel 1, ك 2 and ن 3, so the position names the letter after the bare
    // ك, not the ك itself.
    QTest::newRow("two letters without a vowel") << QStringLiteral("يَكنْ") << qsizetype(3);
    QTest::newRow("a Latin letter") << QStringLiteral("بِسْمِ x") << qsizetype(7);
    // The first word fills 0 to 8 and the space is 9, so 10 is the connecting alif itself,
    // although the vowel at fault stands after the next letter.
    QTest::newRow("a vowel on the connecting alif's next letter") << QStringLiteral("فَاكْتُبْ اكَتَبَ") << qsizetype(10);
}

// No guess: the letter that cannot be placed is named by its position.
void TstPronunciation::unplaceable()
{
    QFETCH(QString, arabic);
    QFETCH(qsizetype, position);
    const Pronunciation::Result r = Pronunciation::read(arabic);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(r.position, position);
    QVERIFY(r.text.isEmpty());
}

void TstPronunciation::rootLetterIsNoConjunction()
{
    const QString arabic = QStringLiteral("وَعَدْتَهُ وَعَمِلَ");
    QCOMPARE(Pronunciation::read(arabic).text, QStringLiteral("wa-ʿadtahu wa-ʿamil"));
    Pronunciation::Options options;
    // The key is spelled without vowel marks while the text has them. Listing one word leaves the
    // other alone: وَعَمِلَ is still split as "wa-ʿamil".
    options.rootInitial.insert(QStringLiteral("وعدته"));
    QCOMPARE(Pronunciation::read(arabic, options).text, QStringLiteral("waʿadtahu wa-ʿamil"));
}

void TstPronunciation::wellKnownRemembrances_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("said");
    QTest::newRow("on waking") << 1 << "al-ḥamdu li-llāhi-lladhī aḥyānā baʿda mā amātanā, wa-ilayhi-n-nushūr";
    QTest::newRow("basmala") << 9 << "bismi-llāh";
    QTest::newRow("leaving the toilet") << 11 << "ghufrānak";
    QTest::newRow("after ablution") << 13
        << "ashhadu an lā ilāha illa-llāhu waḥdahu lā sharīka lahu wa-ashhadu anna muḥammadan ʿabduhu wa-rasūluh";
    QTest::newRow("the penitent") << 14 << "Allāhumma-jʿalnī mina-t-tawwābīna wa-jʿalnī mina-l-mutaṭahhirīn";
    QTest::newRow("leaving home") << 16 << "bismi-llāh, tawakkaltu ʿala-llāh, wa-lā ḥawla wa-lā quwwata illā bi-llāh";
    QTest::newRow("bowing") << 33 << "subḥāna rabbiya-l-ʿaẓīm";
    QTest::newRow("rising from bowing") << 38 << "samiʿa-llāhu liman ḥamidah";
    QTest::newRow("Allah suffices me") << 83
        << "ḥasbiya-llāhu lā ilāha illā huwa ʿalayhi tawakkaltu wa-huwa rabbu-l-ʿarshi-l-ʿaẓīm";
    QTest::newRow("glory and praise") << 91 << "subḥāna-llāhi wa-biḥamdih";
    QTest::newRow("forgiveness") << 96 << "astaghfiru-llāha wa-atūbu ilayh";
    QTest::newRow("Allah suffices us") << 128 << "ḥasbuna-llāhu wa-niʿma-l-wakīl";
    QTest::newRow("protecting children") << 146
        << "uʿīdhukumā bikalimāti-llāhi-t-tāmmati min kulli shayṭānin wa-hāmmah, wa-min kulli ʿaynin lāmmah";
    QTest::newRow("visiting the sick") << 147 << "lā baʾsa ṭahūrun in shāʾa-llāh";
}

// The committed book (which tst_shippedbook proves is what the sources build).
void TstPronunciation::wellKnownRemembrances()
{
    QFETCH(int, id);
    QFETCH(QString, said);
    // Built on the first row and kept for the rest, so the file is parsed once. If it cannot be
    // opened the object is empty, found stays empty and the comparison fails.
    static const QJsonObject book = [] {
        QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    QString found;
    // Looks through the chapters alone, not the extra sections. An id that is not there leaves
    // found empty, which matches no row.
    for (const QJsonValue &chapter : book.value(u"chapters").toArray())
        for (const QJsonValue &item : chapter.toObject().value(u"items").toArray())
            if (item.toObject().value(u"id").toInt() == id)
                found = item.toObject().value(u"translitEn").toString();
    QCOMPARE(found, said);
}

// Runs on QCoreApplication, so no display is needed. The .moc include after it has to stay, since
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstPronunciation)
#include "tst_pronunciation.moc"
