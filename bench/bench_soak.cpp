// Memory over a long session: every chapter of the shipped book opened in the reader
// and paged to its end, again and again for ten minutes (SOAK_SECONDS to change it),
// with 50 theme and language switches spread over the time, in an offscreen window with
// the software renderer. Prints the resident memory after the first chapter and at the
// end, and the growth between them.
#include "readerbench.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    prepareReaderBench();
    QGuiApplication app(argc, argv);
    ReaderBench bench;
    if (!bench.start())
        return 1;
    SettingsStore &settings = bench.settings;

    const auto &chapters = bench.book->chapters;
    const int switches = 50;
    const qint64 seconds = qEnvironmentVariableIsSet("SOAK_SECONDS") ? qEnvironmentVariableIntValue("SOAK_SECONDS") : 600;
    const ReadingTheme themes[] = {ReadingTheme::Night, ReadingTheme::Paper, ReadingTheme::Day};
    int switched = 0;
    const auto switchOnce = [&] {
        const int n = switched++;
        settings.update([&](Settings &s) {
            if (n % 2 == 0)
                s.theme = themes[(n / 2) % 3];
            else
                s.lang = s.lang == QLatin1String("en") ? QStringLiteral("ar") : QStringLiteral("en");
        });
        bench.frame();
    };
    long afterFirst = 0;
    int pages = 0;
    int chaptersRead = 0;
    int passes = 0;
    QElapsedTimer clock;
    clock.start();
    // A pass reads the whole book; passes repeat until the time is up. A switch falls
    // due every fiftieth of the time.
    while (passes == 0 || clock.elapsed() < seconds * 1000) {
        ++passes;
        for (qsizetype c = 0; c < chapters.size(); ++c) {
            QVariantList ids;
            for (const DhikrItem &item : chapters[c].items)
                ids.append(item.id);
            if (ids.isEmpty())
                continue;
            QQuickItem *reader = bench.open(ids, chapters[c].title);
            if (!reader) {
                std::fprintf(stderr, "the reader did not open chapter %lld\n", qlonglong(chapters[c].num));
                return 1;
            }
            bench.frame();
            for (int i = 1; i < ids.size(); ++i) {
                QMetaObject::invokeMethod(reader, "goToPage", Q_ARG(QVariant, i));
                bench.frame();
                ++pages;
            }
            if (switched < switches && clock.elapsed() >= switched * seconds * 1000 / switches)
                switchOnce();
            bench.close();
            bench.frame();
            ++chaptersRead;
            if (afterFirst == 0)
                afterFirst = residentKb();
        }
    }
    while (switched < switches) // a run too short for its switches
        switchOnce();
    const long atEnd = residentKb();
    std::printf("soak: %d passes over the book, %d chapters read to their end (%d page turns), %d theme and "
                "language switches, %.0f s\n",
                passes, chaptersRead, pages, switched, clock.elapsed() / 1000.0);
    std::printf("resident memory: %ld kB after the first chapter, %ld kB at the end, growth %.1f %% (target <= 10 %%)\n",
                afterFirst, atEnd, afterFirst > 0 ? 100.0 * (atEnd - afterFirst) / afterFirst : 0.0);
    return 0;
}
