#include "core/uitext.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment; // tells apart one English text with two translations
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when done
};

const QString kArabic = QStringLiteral(NURALIN_SOURCE_DIR "/i18n/nuralin_ar.ts");

QList<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            current = Message{context, {}, {}, {}, {}};
        else if (xml.name() == u"source")
            current.source = xml.readElementText();
        else if (xml.name() == u"comment")
            current.comment = xml.readElementText();
        else if (xml.name() == u"translation") {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    return xml.hasError() ? QList<Message>() : messages;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void arabicIsFinished();
    void arabicIsCurrentWithTheSources();
    void compiledArabicMatchesTheCatalogue();
    void englishIsTheSource();
};

// A translator's file with a text left unfinished would show English inside the
// Arabic interface; an obsolete one is a text nobody reads.
void TestTranslations::arabicIsFinished()
{
    const QList<Message> messages = readCatalogue(kArabic);
    QVERIFY2(!messages.isEmpty(), "the Arabic catalogue could not be read");
    for (const Message &m : messages) {
        const QByteArray where = (m.context + u'/' + m.source).toUtf8();
        QVERIFY2(m.type.isEmpty(), where + " is " + m.type.toUtf8());
        QVERIFY2(!m.translation.trimmed().isEmpty(), where + " has no translation");
    }
}

// Every text the sources mark is in the catalogue and nothing else is: lupdate run
// on the sources leaves the committed file as it is.
void TestTranslations::arabicIsCurrentWithTheSources()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("nuralin_ar.ts"));
    QVERIFY(QFile::copy(kArabic, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = QString::fromLatin1(NURALIN_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    args << QStringLiteral("@" NURALIN_BINARY_DIR "/translation-sources.txt") << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(NURALIN_LUPDATE), args);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll());

    QFile committed(kArabic), updated(copy);
    QVERIFY(committed.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
    QVERIFY2(committed.readAll() == updated.readAll(),
             "i18n/nuralin_ar.ts is behind the sources: build the update_translations target "
             "and translate what it adds");
}

// The catalogue the build compiles into the program is the one in the tree.
void TestTranslations::compiledArabicMatchesTheCatalogue()
{
    QTranslator arabic; // texts told apart by a comment are the views' (qsTr), not uiText's
    QVERIFY(arabic.load(QStringLiteral(":/i18n/nuralin_ar.qm")));
    for (const Message &m : readCatalogue(kArabic)) {
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
        if (m.comment.isEmpty())
            QCOMPARE(uiText(UiLanguage::Ar, context.constData(), source.constData()), m.translation);
        else
            QCOMPARE(arabic.translate(context.constData(), source.constData(), comment.constData()), m.translation);
    }
}

void TestTranslations::englishIsTheSource()
{
    for (const Message &m : readCatalogue(kArabic)) {
        QCOMPARE(uiText(UiLanguage::En, m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                 m.source);
    }
    QCOMPARE(uiText(UiLanguage::Ar, "NoSuchContext", "Not translated"), QStringLiteral("Not translated"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
