// The checks the book builder makes on the reference lines: a faulty refs.json, or one
// that no longer says what an overlay entry quotes, stops the build with a message that
// names the item.
#include "bookbuilder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Gives the book builder a refs.json with one entry spoiled and expects the build to fail. The
// real file is loaded once into m_refs; a row then removes or replaces one entry in a copy, writes
// the copy to a temporary directory, points the builder's references path at it and looks for the
// expected message among the builder's errors. The other paths keep their defaults, so the spoiled
// entry is what sets a row apart from an ordinary build.
const QString projectDir = QStringLiteral(NURALIN_SOURCE_DIR);

} // namespace

class TstReferenceOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faultStopsTheBuild_data();
    void faultStopsTheBuild();

private:
    QJsonObject m_refs;
};

void TstReferenceOverlay::initTestCase()
{
    QFile file(projectDir + QStringLiteral("/content/source/refs.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_refs = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(m_refs.size(), 267);
}

void TstReferenceOverlay::faultStopsTheBuild_data()
{
    // The item key and what refs.json holds for it instead ("" removes the item).
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("error");

    QTest::newRow("item missing") << "5" << "" << "item 5 has no Arabic reference line";
    QTest::newRow("no Arabic line") << "5" << R"j({"ar": []})j" << "item 5 has no Arabic reference line";
    QTest::newRow("English without Arabic")
        << "5" << R"j({"en": ["Abū Dāwud (#4031)"]})j" << "item 5 has no Arabic reference line";
    QTest::newRow("blank line") << "5" << R"j({"ar": ["أبو داود 4/ 41", "  "]})j"
                                << "refs.json: item 5: an empty or non-text \"ar\" line";
    QTest::newRow("blank English line") << "5" << R"j({"ar": ["أبو داود 4/ 41"], "en": [""]})j"
                                        << "refs.json: item 5: an empty or non-text \"en\" line";
    QTest::newRow("number for a line") << "5" << R"j({"ar": ["أبو داود 4/ 41", 7]})j"
                                       << "refs.json: item 5: an empty or non-text \"ar\" line";
    QTest::newRow("text for a list") << "5" << R"j({"ar": "أبو داود 4/ 41"})j"
                                     << "refs.json: item 5: \"ar\" is not a list";
    QTest::newRow("presentation form") << "5" << "{\"ar\": [\"أبو داود \uFEDF\uFEE4\"]}"
                                       << "refs.json: item 5 \"ar\" line: presentation form U+fedf";
    QTest::newRow("id outside the book") << "268" << R"j({"ar": ["مسلم 1/ 1"]})j"
                                         << "refs.json: \"268\" is not a book item id";
    QTest::newRow("not a number") << "x1" << R"j({"ar": ["مسلم 1/ 1"]})j"
                                  << "refs.json: \"x1\" is not a book item id";
    // A mend must find its wrong text exactly once. Here the page already reads 1626, so "مسلم 3/
    // 126" is found 0 times; the next row holds it twice and fails as well.
    QTest::newRow("mended page no longer in the source")
        << "183" << R"j({"ar": ["مسلم 3/ 1626"]})j" << "item 183: reference mend \"مسلم 3/ 126\" found 0 times";
    QTest::newRow("mended page twice")
        << "183" << R"j({"ar": ["مسلم 3/ 126", "مسلم 3/ 126"]})j" << "item 183: reference mend \"مسلم 3/ 126\" found 2 times";
    // The label is matched with its vowel marks: the bare عشر مرات: differs from the vowelled line
    // in the message, so it counts as not found.
    QTest::newRow("label reworded in the source")
        << "92" << R"j({"ar": ["عشر مرات:", "النسائي", "أو مرة واحدة عند الكسل", "أبو داود"]})j"
        << "item 92: reference line \"عَشرَ مَرَّاتٍ:\" found 0 times";
    // The single line given here is one that is moved out of the references, so nothing is left
    // for item 98 and it fails as if it had none.
    QTest::newRow("only the moved lines")
        << "98" << R"j({"ar": ["من صلى علي حين يُصبح عشرًا، وحين يُمسي عشرًا أدركتهُ شفاعتي يوم القيامة"]})j"
        << "item 98 has no Arabic reference line";
}

void TstReferenceOverlay::faultStopsTheBuild()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, error);

    QJsonObject refs = m_refs;
    if (entry.isEmpty()) {
        refs.remove(key);
    } else {
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(entry.toUtf8(), &parse);
        // A row whose JSON does not parse fails here, so a typing slip in the table is not taken
        // for the fault under test.
        QVERIFY2(doc.isObject(), qPrintable(parse.errorString()));
        refs.insert(key, doc.object());
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("refs.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(refs).toJson());
    // Closing writes out the buffered bytes, so the builder finds the whole file when it is given
    // the path below.
    file.close();

    BookBuilder::Paths paths = BookBuilder::defaultPaths(projectDir);
    paths.references = file.fileName();
    BookBuilder builder(paths);
    QVERIFY(!builder.build());
    QVERIFY(builder.output().isEmpty());
    const QStringList errors = builder.errors();
    // Compares the start of a message and accepts it anywhere in the list, so further errors or a
    // longer ending do not fail the row.
    const bool named = std::any_of(errors.cbegin(), errors.cend(), [&](const QString &e) { return e.startsWith(error); });
    QVERIFY2(named, qPrintable(errors.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstReferenceOverlay)
#include "tst_referenceoverlay.moc"
